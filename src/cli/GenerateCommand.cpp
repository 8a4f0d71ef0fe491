// quadlex-cli generate: new squares, with or without the hints that leave them one solution,
// the puzzle of the day, and the puzzles stored in a puzzle file.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/LevelCommands.h"
#include "cli/Options.h"
#include "core/common/Random.h"
#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/WordNet.h"
#include "core/search/Daily.h"
#include "core/search/Generator.h"
#include "core/search/OneSolution.h"
#include "core/search/SearchMessages.h"
#include "core/search/SolutionCount.h"
#include "core/store/PuzzleFile.h"
#include "core/store/PuzzleNames.h"

namespace quadlex::cli {

namespace {

using Clock = std::chrono::steady_clock;

// The generated puzzles on their way into the puzzle file: stored in a few writes that grow
// with the batch (every write copies the whole file, so one per puzzle is quadratic), each
// under the file's lock and named after the sections the file holds at that moment, so two runs
// into one file keep all their puzzles. A puzzle is named as the window names it: GenCase, or the
// day's name, or the first free one after it (core/store/PuzzleNames).
class PuzzleBatch {
public:
    explicit PuzzleBatch(const std::string& path) : m_file(path) {}
    const IniFile& File() const { return m_file; }

    bool Add(PuzzleRecord puzzle, std::string& error)
    {
        m_pending.push_back(std::move(puzzle));
        return m_pending.size() < std::max<std::size_t>(1000, m_written) || Flush(error);
    }
    bool Flush(std::string& error)
    {
        if (m_pending.empty())
            return true;
        const bool ok = m_file.Update(
            [this](const IniFile& now) {
                std::vector<IniSectionWrite> writes;
                FreeNames names(now.SectionNames());
                for (PuzzleRecord& p : m_pending) {
                    p.Name = names.Take(p.Name.empty() ? "GenCase" : p.Name);
                    writes.push_back({p.Name, PuzzleSectionEntries(p, p.Size)});
                }
                return writes;
            },
            error);
        if (ok) {
            m_written += m_pending.size();
            m_pending.clear();
        }
        return ok;
    }

private:
    IniFile m_file;
    std::vector<PuzzleRecord> m_pending;
    std::size_t m_written = 0;
};

// What generate is asked for.
struct GenerateRequest {
    int n = 0;
    int threads = 1;   // for the one-solution hints
    std::uint64_t seed = 0;
    long long count = 1;
    bool unique = false;
    bool oneSolution = false;   // hints added until the square is the puzzle's one grid
    std::optional<CivilDate> daily;   // the puzzle of that day
    std::optional<EverydaySource> dailySource;   // the list's levels, for the daily's schedule
    Difficulty level = Difficulty::None;
    bool everyday = false;
    bool clued = false;
    std::unique_ptr<PuzzleMaker> maker;   // for --level, --everyday and --clued
    bool time = false;
    bool json = false;
    std::optional<PuzzleBatch> out;   // with --out
    std::string outPath;
};

// The options, checked in order; the puzzle file is checked before any square is made.
bool ReadRequest(const Options& o, GenerateRequest& r)
{
    if (!ParseSize(o, r.n) || !ParseThreads(o, r.threads))
        return false;
    r.seed = Random::clockSeed();
    if (const std::string* s = o.Value("--seed")) {
        long long v = 0;
        if (!ParseWholeNumber(*s, 0, INT64_MAX, v))
            return Refuse("--seed must be a whole number from 0 up");
        r.seed = static_cast<std::uint64_t>(v);
    }
    if (const std::string* k = o.Value("--count"); k && !ParseWholeNumber(*k, 1, 1000000, r.count))
        return Refuse("--count must be a whole number from 1 to 1000000");
    if (o.Flag("--daily") || o.Value("--daily")) {
        if (o.Value("--seed") || o.Value("--count"))
            return Refuse("--daily makes the one puzzle of the day: no --seed or --count with it");
        const std::string* date = o.Value("--daily");
        r.daily = date ? ParseDate(*date) : std::optional<CivilDate>(LocalToday());
        if (!r.daily)
            return Refuse("--daily needs a real day as YYYY-MM-DD, not '" + Shorten(*date) + "'");
    }
    if (!ReadLevelOption(o, r.level))
        return false;
    r.everyday = o.Flag("--everyday");
    r.clued = o.Flag("--clued");
    if (r.daily && (r.level != Difficulty::None || r.everyday || r.clued))
        return Refuse("--daily makes the one puzzle of the day: no --level, --everyday or --clued with it");
    r.unique = o.Flag("--unique") || r.daily.has_value();
    r.oneSolution = o.Flag("--one-solution") || r.daily.has_value();
    r.time = o.Flag("--time");
    r.json = o.Flag("--json");
    if (const std::string* path = o.Value("--out")) {
        if (path->empty())
            return Refuse("--out must not be empty");
        r.outPath = *path;
        r.out.emplace(*path);
        if (!r.out->File().ReadError().empty())
            return Refuse("cannot read " + *path + ": " + r.out->File().ReadError());
    }
    return true;
}

// A square and its starting grid, or "none" for no square.
void PrintSquare(const GenerateRequest& r, const std::optional<std::string>& square,
                 const std::optional<OneSolutionStart>& hints)
{
    if (r.json) {
        JsonLine line;
        line.TextOrNull("square", square);
        if (hints)
            line.Text("start", hints->Grid);
        std::cout << line.Line();
    } else {
        std::cout << (square ? *square : "none") << (hints ? " " + hints->Grid : "") << '\n';
    }
}

void PrintTime(const GenerateRequest& r, Clock::duration spent)
{
    if (r.time && r.json)
        std::cout << JsonLine().Ms(spent).Line();
    else if (r.time)
        PrintMs(spent);
}

// One square of the run with its hints and level; no square when the generator gave up.
struct MadeSquare {
    std::optional<std::string> square;
    std::optional<OneSolutionStart> hints;
    Difficulty level = Difficulty::None;
};

MadeSquare NextSquare(GenerateRequest& r, const std::vector<std::string>& words, const std::vector<std::string>& checked,
                      Random& random, SearchHooks& hooks, const KeepLookingFn& keepLooking)
{
    MadeSquare made;
    if (r.daily) {
        if (std::optional<DailyPuzzle> day =
                MakeDaily(*r.daily, r.n, words, checked, r.dailySource, hooks, keepLooking, r.threads)) {
            made.square = std::move(day->Square);
            made.hints = std::move(day->Start);
            made.level = day->Level;
        }
    } else if (r.maker) {
        if (std::optional<MadePuzzle> puzzle = r.maker->Next(random, hooks, keepLooking)) {
            made.square = std::move(puzzle->Square);
            if (r.oneSolution || puzzle->Level != Difficulty::None)
                made.hints = OneSolutionStart{std::move(puzzle->Start), {}};
            made.level = puzzle->Level;
        }
    } else {
        made.square = GenerateQuadlex(r.n, r.unique, words, random, hooks, keepLooking);
        // Every square of the generator is a grid of the completion check's words, so only a
        // stop could leave it without hints, and nothing stops here.
        if (made.square && r.oneSolution)
            made.hints = OneSolutionHints(*made.square, checked, hooks, r.threads);
    }
    return made;
}

// The puzzle a made square is stored as with --out.
PuzzleRecord PuzzleOf(const GenerateRequest& r, int dictionary, const MadeSquare& made)
{
    PuzzleRecord puzzle;
    if (r.daily)
        puzzle.Name = DailyName(*r.daily);
    puzzle.Size = r.n;
    puzzle.Dictionary = dictionary;
    puzzle.Unique = r.unique;
    puzzle.Level = made.level;
    if (made.hints)
        MakePuzzleOfSquare(puzzle, *made.square, made.hints->Grid);
    else
        MakePuzzleOfSquare(puzzle, *made.square);
    return puzzle;
}

// Makes the squares one by one, printing each and with --out storing it as a puzzle; with
// --one-solution the starting grid follows each square and the puzzle has its hints. 1 when
// the generator gives up (what was made before is kept), 2 when the puzzle file can't be
// written. `checked`: the completion check's words, for --one-solution.
int MakeSquares(GenerateRequest& r, const std::vector<std::string>& words, const std::vector<std::string>& checked,
                int dictionary, Prompter& prompter)
{
    Random random(r.seed);
    // Nobody can answer the keep-looking question: the prompter prints it and it counts as No.
    const KeepLookingFn keepLooking = [&prompter](std::int64_t tries) {
        return prompter.ask(KeepLookingQuestion(tries), Buttons::YesNo) == Answer::Yes;
    };
    std::string error;
    const auto store = [&] { return r.out && !r.out->Flush(error) ? Fail(r.outPath + ": " + error) : 0; };
    Clock::duration spent{};
    for (long long k = 1; k <= r.count; ++k) {
        int stop = 0;
        std::int64_t tries = 0;
        SearchHooks hooks{{}, stop, tries};
        const auto start = Clock::now();
        const MadeSquare made = NextSquare(r, words, checked, random, hooks, keepLooking);
        spent += Clock::now() - start;
        PrintSquare(r, made.square, made.hints);
        if (!made.square) {
            PrintTime(r, spent);
            const int status = store();
            return status != 0 ? status : 1;
        }
        if (r.out && !r.out->Add(PuzzleOf(r, dictionary, made), error)) {
            std::cout << std::flush;
            return Fail(r.outPath + ": " + error);
        }
    }
    if (const int status = store(); status != 0)
        return status;
    PrintTime(r, spent);
    return 0;
}

}  // namespace

int Generate(const Options& o)
{
    // "--daily 2026-12-24": the date would otherwise be an unexplained stray argument.
    if (o.Flag("--daily") && !o.rest.empty() && ParseDate(o.rest[0]))
        return Fail("a date goes with --daily as --daily=" + o.rest[0]);
    GenerateRequest request;
    if (!NoArguments(o) || !ReadRequest(o, request))
        return 2;
    CliPrompter prompter;
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    if (!LoadCommandWords(o, dic))
        return 2;
    // The puzzle file names the list by its choice in the program.
    const int dictionary = DictionaryIndexOf(o);
    const WordNet wordnet;
    if (request.clued && !wordnet.Available())
        return Fail("--clued needs the WordNet data, not found in " + QuotedPath(wordnet.Folder()) +
                    " (install it with: apt install wordnet-base, or set WNSEARCHDIR)");
    if (!LevelMaker(dic, WordListPath(dic),
                    {request.n, request.unique, request.oneSolution, request.level, request.everyday, request.threads,
                     request.clued},
                    request.maker, &wordnet))
        return 2;
    // The daily of a list with levels follows its schedule; a list without them (standard input
    // too) has the generator's draw.
    if (request.daily && WordListPath(dic) != kStandardInput) {
        EverydaySource source;
        std::string error;
        switch (ReadEverydaySource(WordListPath(dic), request.n, source, error)) {
        case ReadOutcome::Read: request.dailySource = std::move(source); break;
        case ReadOutcome::Missing: break;
        case ReadOutcome::Failed: return Fail(error);
        }
    }
    // A puzzle maker took the words it needs; the generator and the hints take theirs here.
    if (request.maker)
        return MakeSquares(request, {}, {}, dictionary, prompter);
    const std::vector<std::string> checked =
        request.oneSolution ? CountWords(dic, request.n, CountRule::Completion) : std::vector<std::string>{};
    return MakeSquares(request, dic.WholeWordsOfLength(request.n), checked, dictionary, prompter);
}

}  // namespace quadlex::cli
