/*
 * Keeps the solve records in one INI file: figures for each kind of puzzle, and the streak and
 * solved days of the daily. Reads pass their numbers through WholeNumber, so a damaged value falls
 * back to a default instead of failing the whole read. RecordSolve and RecordDailySolve both hand
 * UpdateStatistics a plan that rereads the figures from the file as it stands under the lock,
 * applies Add or AddDay to them and returns the keys to write. Nothing is remembered between
 * calls; callers get the outcome through an output parameter, which RecordMessage can then put
 * into words.
 */
#include "core/play/Statistics.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>
#include <climits>

#include "core/common/Text.h"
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
constexpr const char* kWithoutHints = "WithoutHints";
constexpr const char* kBestScore = "BestScore";
constexpr const char* kFastest = "FastestMs";

// Both bounds are inclusive. Text that ParseWhole rejects and a number outside the bounds give the
// same nullopt, and callers rely on the bounds when they narrow the result to int.
std::optional<std::int64_t> WholeNumber(const IniFile& ini, const std::string& section, const char* key,
                                        std::int64_t low, std::int64_t high)
{
    const std::string text = ini.ReadString(section, key, "");
    std::int64_t v = 0;
    if (!ParseWhole(text, v) || v < low || v > high)
        return std::nullopt;
    return v;
}

KindRecord ReadKind(const IniFile& ini, int size, int dictionary)
{
    const std::string section = KindName(size, dictionary);
    KindRecord r;
    r.Solved = static_cast<int>(WholeNumber(ini, section, kSolved, 0, INT_MAX).value_or(0));
    // The count without hints can't exceed the solved count, so Solved must be read first. With
    // Solved=3, a WithoutHints of 5 is dropped to 0, not cut to 3.
    r.WithoutHints = static_cast<int>(WholeNumber(ini, section, kWithoutHints, 0, r.Solved).value_or(0));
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
    // Compared with the new total, so the count stays within Solved even when Solved has stopped
    // at INT_MAX; ReadKind would discard a larger one. From 12 solved and 9 without hints, a solve
    // without hints gives 13 and 10.
    if (solve.Hints == 0 && before.WithoutHints < c.After.Solved)
        c.After.WithoutHints = before.WithoutHints + 1;
    // Only a strictly better score counts: against a best of 28, another 28 changes nothing and 30
    // sets the flag. Without an earlier best the flag stays false, though the score is still
    // stored below.
    c.BestScoreFell = before.BestScore && solve.Score > *before.BestScore;
    if (!before.BestScore || solve.Score > *before.BestScore)
        c.After.BestScore = solve.Score;
    // A negative time is stored as 0, since ReadKind takes a negative FastestMs for no record.
    const std::int64_t ms = std::max<std::int64_t>(0, solve.Ms);
    c.FastestFell = before.FastestMs && ms < *before.FastestMs;
    if (!before.FastestMs || ms < *before.FastestMs)
        c.After.FastestMs = ms;
    return c;
}

constexpr const char* kDaily = "Daily";
constexpr const char* kStreak = "Streak";
constexpr const char* kStreakDay = "StreakDay";
constexpr const char* kLongest = "Longest";
constexpr const char* kDaysSolved = "DaysSolved";
constexpr std::size_t kDayDigits = 92;   // 368 bits, one for each day of a year

std::string DaysKey(const CivilDate& d) { return "Days" + std::to_string(d.Year); }

// The hex digit and the bit of `d` in its year's key.
std::pair<std::size_t, int> DayBit(const CivilDate& d)
{
    // The index counts from 0 on 1 January, four days to a digit, starting from the last digit. 1
    // February has index 31, so it is bit 8 of digit 91 - 7 = 84; index 365, the last day of a
    // leap year, still fits, in digit 0.
    const auto index = static_cast<std::size_t>(DayNumber(d) - DayNumber({d.Year, 1, 1}));
    return {kDayDigits - 1 - index / 4, 1 << (index % 4)};
}

int HexValue(char c)
{
    const std::string_view digits = "0123456789abcdef";
    const std::size_t at = digits.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

DailyRecord ReadDaily(const IniFile& ini)
{
    DailyRecord r;
    r.Streak = static_cast<int>(WholeNumber(ini, kDaily, kStreak, 0, INT_MAX).value_or(0));
    r.StreakDay = ParseDate(ini.ReadString(kDaily, kStreakDay, ""));
    r.Longest = static_cast<int>(WholeNumber(ini, kDaily, kLongest, 0, INT_MAX).value_or(0));
    r.DaysSolved = static_cast<int>(WholeNumber(ini, kDaily, kDaysSolved, 0, INT_MAX).value_or(0));
    // A streak without the day it reached can be neither continued nor judged as current.
    if (!r.StreakDay)
        r.Streak = 0;
    r.Longest = std::max(r.Longest, r.Streak);
    return r;
}

// What the daily of `day` solved on `today` makes of `r`; false when the day was solved before.
bool AddDay(DailyRecord& r, std::string& days, const CivilDate& day, const CivilDate& today)
{
    // DayBit's digit index is valid only for a string of exactly 92 digits, so a new year's key,
    // or one of another length or with other characters (capital A to F included), starts again
    // from zeros.
    if (days.size() != kDayDigits || days.find_first_not_of("0123456789abcdef") != std::string::npos)
        days.assign(kDayDigits, '0');
    const auto [digit, bit] = DayBit(day);
    const int value = HexValue(days[digit]);
    if (value & bit)
        return false;
    days[digit] = "0123456789abcdef"[value | bit];
    r.DaysSolved = r.DaysSolved < INT_MAX ? r.DaysSolved + 1 : r.DaysSolved;
    if (day == today) {
        // Day numbers are compared, not the bits in `days`, so a streak runs on from 31 December
        // to 1 January although the two days lie in different keys. A missed day starts the streak
        // again at 1.
        const bool continues = r.StreakDay && DayNumber(*r.StreakDay) == DayNumber(day) - 1;
        r.Streak = continues && r.Streak < INT_MAX ? r.Streak + 1 : 1;
        r.StreakDay = day;
        r.Longest = std::max(r.Longest, r.Streak);
    }
    return true;
}

// A file that was read but is no INI text: replaced by an empty one, which the update then fills.
bool ClearIfNoIniText(const IniFile& ini, std::string& error)
{
    if (ini.ReadError().empty())
        return true;
    std::string contents;
    // This second read tells the two kinds of read error apart. If the bytes can be read, their
    // content was the problem and the file may be emptied; otherwise the file stays untouched and
    // the first error is reported.
    if (ReadRegularFile(ini.Path(), kMaxIniFileSize, contents, error) != ReadOutcome::Read) {
        error = ini.ReadError();
        return false;
    }
    return AtomicWriteFile(ini.Path(), "", error);
}

}  // namespace

// This text is the key under which a kind's records are stored, so it is not translated; a change
// to it would leave the existing records unread.
std::string KindName(int size, int dictionary)
{
    return std::to_string(size) + "x" + std::to_string(size) + " " + DictionaryName(dictionary);
}

Message KindText(int size, int dictionary)
{
    switch (dictionary) {
    case 0: return Message::Tr("%1x%1 Medium").Arg(size);
    case 1: return Message::Tr("%1x%1 Large").Arg(size);
    default: return Message::Tr("%1x%1 %2").Arg(size).Arg(DictionaryName(dictionary));
    }
}

bool HasRecords(int size, int dictionary)
{
    return IsPlayableSize(size) && (dictionary == 0 || dictionary == 1);
}

// Sizes start at kMinGridSize, so row 0 is the smallest grid. Callers check HasRecords first: at()
// throws std::out_of_range for another kind, also for a smaller size, whose negative offset
// becomes a huge index.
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

namespace {

// One update of the file under its lock, in its folder, made first when it is missing.
bool UpdateStatistics(const Places& places, const IniFile::WritePlan& plan, std::string& error)
{
    const std::string& path = places.statisticsIni;
    if (!MakeFolderFor(places, path, error))
        return false;
    auto ini = std::make_unique<IniFile>(path);
    // Update refuses to write through an object that holds a read error, so an emptied file needs
    // a new IniFile before the plan can run.
    if (!ini->ReadError().empty()) {
        if (!ClearIfNoIniText(*ini, error))
            return false;
        ini = std::make_unique<IniFile>(path);   // read again: the file is now empty
    }
    return ini->Update(plan, error);
}

}  // namespace

bool RecordSolve(const Places& places, const SolveFigures& solve, RecordChange& change, std::string& error)
{
    const std::string section = KindName(solve.Size, solve.Dictionary);
    return UpdateStatistics(
        places,
        [&](const IniFile& now) {
            // Set while the plan runs, before anything is written: when RecordSolve returns false,
            // `change` may describe a solve that was not kept.
            change = Add(ReadKind(now, solve.Size, solve.Dictionary), solve);
            const KindRecord& r = change.After;
            return std::vector<IniSectionWrite>{{section,
                                                 {{kSolved, std::to_string(r.Solved)},
                                                  {kWithoutHints, std::to_string(r.WithoutHints)},
                                                  {kBestScore, std::to_string(r.BestScore.value_or(0))},
                                                  {kFastest, std::to_string(r.FastestMs.value_or(0))}}}};
        },
        error);
}

DailyRecord ReadDailyRecord(const std::string& path) { return ReadDaily(IniFile(path)); }

int StreakOn(const DailyRecord& record, const CivilDate& today)
{
    if (!record.StreakDay)
        return 0;
    // A gap of 1 keeps the streak, because today's daily can still be solved. A streak of 4 that
    // reached 25 December still shows 4 on the 26th and 0 on the 27th; a day before StreakDay also
    // gives 0.
    const long gap = DayNumber(today) - DayNumber(*record.StreakDay);
    return gap == 0 || gap == 1 ? record.Streak : 0;
}

bool RecordDailySolve(const Places& places, const CivilDate& day, const CivilDate& today, DailyRecord& after,
                      std::string& error)
{
    return UpdateStatistics(
        places,
        [&](const IniFile& now) {
            after = ReadDaily(now);
            std::string days = now.ReadString(kDaily, DaysKey(day), "");
            // An empty plan makes the update succeed without touching the file, and `after` then
            // holds the records as they were read.
            if (!AddDay(after, days, day, today))
                return std::vector<IniSectionWrite>{};
            return std::vector<IniSectionWrite>{{kDaily,
                                                 {{kStreak, std::to_string(after.Streak)},
                                                  {kStreakDay, after.StreakDay ? DateText(*after.StreakDay) : ""},
                                                  {kLongest, std::to_string(after.Longest)},
                                                  {kDaysSolved, std::to_string(after.DaysSolved)},
                                                  {DaysKey(day), days}}}};
        },
        error);
}

Message ShareText(const CivilDate& day, int size, std::int64_t ms, int hints, int streak)
{
    // One whole text for each wording, so that a catalog can give each its own.
    Message share = streak > 0
                        ? (hints == 1 ? Message::Tr("Quadlex %1 \u00b7 %2\u00d7%2 \u00b7 %3 \u00b7 %4 hint \u00b7 streak %5")
                                      : Message::Tr("Quadlex %1 \u00b7 %2\u00d7%2 \u00b7 %3 \u00b7 %4 hints \u00b7 streak %5"))
                        : (hints == 1 ? Message::Tr("Quadlex %1 \u00b7 %2\u00d7%2 \u00b7 %3 \u00b7 %4 hint")
                                      : Message::Tr("Quadlex %1 \u00b7 %2\u00d7%2 \u00b7 %3 \u00b7 %4 hints"));
    share.Arg(DateText(day)).Arg(size).Arg(FormatPlayTime(ms)).Arg(hints);
    // Only the wordings with a streak have a %5 to fill.
    if (streak > 0)
        share.Arg(streak);
    return share;
}

Message RecordMessage(const SolveFigures& solve, const RecordChange& change)
{
    const Message kind = KindText(solve.Size, solve.Dictionary);
    // Tested first, since either single case below would also match and leave out the other
    // record. The values can be dereferenced because Add sets them whenever it raises a flag.
    if (change.FastestFell && change.BestScoreFell)
        return Message::Tr("New record: fastest %1 puzzle, %2\rNew record: best score for a %1 puzzle, %3")
            .Arg(kind)
            .Arg(FormatPlayTime(*change.After.FastestMs))
            .Arg(*change.After.BestScore);
    if (change.FastestFell)
        return Message::Tr("New record: fastest %1 puzzle, %2").Arg(kind).Arg(FormatPlayTime(*change.After.FastestMs));
    if (change.BestScoreFell)
        return Message::Tr("New record: best score for a %1 puzzle, %2").Arg(kind).Arg(*change.After.BestScore);
    return {};
}

}  // namespace quadlex
