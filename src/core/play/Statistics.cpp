#include "core/play/Statistics.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "core/common/Sizes.h"
#include "core/play/PlayClock.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/store/AtomicFile.h"
#include "core/store/FileIO.h"
#include "core/store/IniFile.h"
#include "core/store/Places.h"

namespace quadlex {

namespace {

constexpr const char* kSolved = "Solved";
constexpr const char* kBestScore = "BestScore";
constexpr const char* kFastest = "FastestMs";

std::optional<std::int64_t> WholeNumber(const IniFile& ini, const std::string& section, const char* key,
                                        std::int64_t low, std::int64_t high)
{
    const std::string text = ini.ReadString(section, key, "");
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        return std::nullopt;
    return v;
}

KindRecord ReadKind(const IniFile& ini, int size, int dictionary)
{
    const std::string section = KindName(size, dictionary);
    KindRecord r;
    r.Solved = static_cast<int>(WholeNumber(ini, section, kSolved, 0, INT_MAX).value_or(0));
    if (const auto best = WholeNumber(ini, section, kBestScore, INT_MIN, INT_MAX))
        r.BestScore = static_cast<int>(*best);
    r.FastestMs = WholeNumber(ini, section, kFastest, 0, INT64_MAX);
    return r;
}

RecordChange Add(const KindRecord& before, const SolveFigures& solve)
{
    RecordChange c;
    c.Before = before;
    c.After = before;
    c.After.Solved = before.Solved < INT_MAX ? before.Solved + 1 : before.Solved;
    c.BestScoreFell = before.BestScore && solve.Score > *before.BestScore;
    if (!before.BestScore || solve.Score > *before.BestScore)
        c.After.BestScore = solve.Score;
    const std::int64_t ms = std::max<std::int64_t>(0, solve.Ms);
    c.FastestFell = before.FastestMs && ms < *before.FastestMs;
    if (!before.FastestMs || ms < *before.FastestMs)
        c.After.FastestMs = ms;
    return c;
}

// A file that was read but is no INI text: replaced by an empty one, which the update then fills.
bool ClearIfNoIniText(const IniFile& ini, std::string& error)
{
    if (ini.ReadError().empty())
        return true;
    std::string contents;
    if (ReadRegularFile(ini.Path(), kMaxIniFileSize, contents, error) != ReadOutcome::Read) {
        error = ini.ReadError();
        return false;
    }
    return AtomicWriteFile(ini.Path(), "", error);
}

}  // namespace

std::string KindName(int size, int dictionary)
{
    return std::to_string(size) + "x" + std::to_string(size) + " " + DictionaryName(dictionary);
}

Message KindText(int size, int dictionary)
{
    switch (dictionary) {
    case 0: return Message("%1x%1 Medium").Arg(size);
    case 1: return Message("%1x%1 Large").Arg(size);
    default: return Message("%1x%1 %2").Arg(size).Arg(DictionaryName(dictionary));
    }
}

bool HasRecords(int size, int dictionary)
{
    return IsPlayableSize(size) && (dictionary == 0 || dictionary == 1);
}

const KindRecord& Statistics::Of(int size, int dictionary) const
{
    return Kinds.at(static_cast<std::size_t>(size - kMinGridSize)).at(static_cast<std::size_t>(dictionary));
}

Statistics ReadStatistics(const std::string& path)
{
    const IniFile ini(path);
    Statistics s;
    for (int size = kMinGridSize; size <= kMaxGridSize; ++size)
        for (int dictionary = 0; dictionary < 2; ++dictionary)
            s.Kinds[static_cast<std::size_t>(size - kMinGridSize)][static_cast<std::size_t>(dictionary)] =
                ReadKind(ini, size, dictionary);
    return s;
}

bool RecordSolve(const Places& places, const SolveFigures& solve, RecordChange& change, std::string& error)
{
    const std::string& path = places.statisticsIni;
    if (!MakeFolderFor(places, path, error))
        return false;
    {
        const IniFile before(path);
        if (!ClearIfNoIniText(before, error))
            return false;
    }
    IniFile ini(path);
    const std::string section = KindName(solve.Size, solve.Dictionary);
    return ini.Update(
        [&](const IniFile& now) {
            change = Add(ReadKind(now, solve.Size, solve.Dictionary), solve);
            const KindRecord& r = change.After;
            return std::vector<IniSectionWrite>{{section,
                                                 {{kSolved, std::to_string(r.Solved)},
                                                  {kBestScore, std::to_string(r.BestScore.value_or(0))},
                                                  {kFastest, std::to_string(r.FastestMs.value_or(0))}}}};
        },
        error);
}

Message RecordMessage(const SolveFigures& solve, const RecordChange& change)
{
    const Message kind = KindText(solve.Size, solve.Dictionary);
    if (change.FastestFell && change.BestScoreFell)
        return Message("New record: fastest %1 puzzle, %2\rNew record: best score for a %1 puzzle, %3")
            .Arg(kind)
            .Arg(FormatPlayTime(*change.After.FastestMs))
            .Arg(*change.After.BestScore);
    if (change.FastestFell)
        return Message("New record: fastest %1 puzzle, %2").Arg(kind).Arg(FormatPlayTime(*change.After.FastestMs));
    if (change.BestScoreFell)
        return Message("New record: best score for a %1 puzzle, %2").Arg(kind).Arg(*change.After.BestScore);
    return {};
}

}  // namespace quadlex
