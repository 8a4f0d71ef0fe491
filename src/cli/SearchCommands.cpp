// quadlex-cli solve, count and generate: the searches without the window, for puzzle makers
// and for measuring them.
#include <algorithm>
#include <cstdlib>
#include <climits>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/common/Random.h"
#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/Daily.h"
#include "core/search/Generator.h"
#include "core/search/OneSolution.h"
#include "core/search/SearchMessages.h"
#include "core/search/SolutionCount.h"
#include "core/search/Solver.h"
#include "core/store/Places.h"
#include "core/store/PuzzleFile.h"
#include "core/store/PuzzleNames.h"

namespace quadlex::cli {

namespace {

bool ParseSize(const Options& o, int& n)
{
    const std::string* size = o.Value("--size");
    long long v = 0;
    if (size == nullptr || !ParseWholeNumber(*size, kMinGridSize, kMaxGridSize, v))
        return Refuse("--size must be 3, 4 or 5");
    n = static_cast<int>(v);
    return true;
}

using Clock = std::chrono::steady_clock;

// ---- solve ------------------------------------------------------------------------------------

// solve --puzzles FILE --name SECTION: the stored puzzle and, without --dict, its own word list,
// found as the program finds it.
bool StoredPuzzle(const Options& o, Dictionary& dic, SolveInput& input)
{
    const std::string* name = o.Value("--name");
    if (name == nullptr || o.Value("--grid") || o.Value("--letters") || o.Value("--size"))
        return Refuse("solve --puzzles FILE needs --name SECTION, and takes no --size, --grid or --letters");
    PuzzleRecord puzzle;
    if (!PuzzleFromFile(*o.Value("--puzzles"), *name, puzzle))
        return false;
    input.N = puzzle.Size;
    input.Grid = puzzle.GridLetters;
    input.Letters = puzzle.FillLetters;
    input.Unique = puzzle.Unique || o.Flag("--unique");
    return LoadPuzzleWords(o, dic, puzzle.Dictionary);
}

// solve (or count) --dict FILE --size N --grid GRID --letters POOL.
bool GivenPuzzle(const Options& o, const std::string& command, Dictionary& dic, SolveInput& input)
{
    const std::string* dict = o.Value("--dict");
    if (dict == nullptr || o.Value("--grid") == nullptr || o.Value("--letters") == nullptr || o.Value("--name"))
        return Refuse(command + " needs --dict FILE, --size N, --grid GRID and --letters POOL (see --help)");
    if (!ParseGivenGrid(o, input))
        return false;
    input.Unique = o.Flag("--unique");
    return LoadWordList(dic, *dict);
}

// Solves `input` with the words of `dic` and prints the grid (or "none": status 1), the tests
// and with --time the time the search took.
int RunSolve(const Options& o, Dictionary& dic, SolveInput& input)
{
    if (!PoolFillsGrid(input))
        return 2;
    std::int64_t tests = 0;
    const auto start = Clock::now();
    const std::optional<std::string> grid = SearchGrid(dic, input, tests);
    const auto spent = Clock::now() - start;
    std::cout << (grid ? *grid : "none") << '\n' << "tests=" << tests << '\n';
    if (o.Flag("--time"))
        PrintMs(spent);
    return grid ? 0 : 1;
}

// ---- count ------------------------------------------------------------------------------------

// Counts the grids of `input` up to --limit and prints "solutions=K" ("K+" when the limit
// stopped it), then with --time the time the count took. Status 1 when there is none, as
// solve's "none".
int RunCount(const Options& o, Dictionary& dic, SolveInput& input)
{
    long long limit = 0;
    if (const std::string* k = o.Value("--limit"); k && !ParseWholeNumber(*k, 1, LLONG_MAX, limit))
        return Fail("--limit must be a whole number from 1 up");
    if (!PoolFillsGrid(input))
        return 2;
    const CountRule rule = o.Flag("--checked") ? CountRule::Completion : CountRule::Solver;
    const std::vector<std::string> words = CountWords(dic, input.N, rule);
    int stop = 0;
    std::int64_t rows = 0;
    SearchHooks hooks{{}, stop, rows};
    const auto start = Clock::now();
    const CountResult count = CountSolutions(input, words, limit, hooks, rule);
    const auto spent = Clock::now() - start;
    std::cout << "solutions=" << count.Solutions << (count.LimitReached ? "+" : "") << '\n';
    if (o.Flag("--time"))
        PrintMs(spent);
    return count.Solutions > 0 ? 0 : 1;
}

// ---- generate ---------------------------------------------------------------------------------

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
    std::string dict;
    int n = 0;
    std::uint64_t seed = 0;
    long long count = 1;
    bool unique = false;
    bool oneSolution = false;   // hints added until the square is the puzzle's one grid
    std::optional<CivilDate> daily;   // the puzzle of that day
    bool time = false;
    std::optional<PuzzleBatch> out;   // with --out
    std::string outPath;
};

// The options, checked in order; the puzzle file is checked before any square is made.
bool ReadRequest(const Options& o, GenerateRequest& r)
{
    const std::string* dict = o.Value("--dict");
    if (dict == nullptr)
        return Refuse("generate needs --dict FILE and --size N (see --help)");
    r.dict = *dict;
    if (!ParseSize(o, r.n))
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
    r.unique = o.Flag("--unique") || r.daily.has_value();
    r.oneSolution = o.Flag("--one-solution") || r.daily.has_value();
    r.time = o.Flag("--time");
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
        std::optional<std::string> square;
        std::optional<OneSolutionStart> hints;
        if (r.daily) {
            if (std::optional<DailyPuzzle> day = MakeDailyPuzzle(*r.daily, r.n, words, checked, hooks, keepLooking)) {
                square = std::move(day->Square);
                hints = std::move(day->Start);
            }
        } else {
            square = GenerateQuadlex(r.n, r.unique, words, random, hooks, keepLooking);
            // Every square of the generator is a grid of the completion check's words, so only
            // a stop could leave it without hints, and nothing stops here.
            if (square && r.oneSolution)
                hints = OneSolutionHints(*square, checked, hooks);
        }
        spent += Clock::now() - start;
        if (!square) {
            std::cout << "none\n";
            if (r.time)
                PrintMs(spent);
            const int status = store();
            return status != 0 ? status : 1;
        }
        std::cout << *square << (hints ? " " + hints->Grid : "") << '\n';
        PuzzleRecord puzzle;
        if (r.daily)
            puzzle.Name = DailyName(*r.daily);
        puzzle.Size = r.n;
        puzzle.Dictionary = dictionary;
        puzzle.Unique = r.unique;
        if (hints)
            MakePuzzleOfSquare(puzzle, *square, hints->Grid);
        else
            MakePuzzleOfSquare(puzzle, *square);
        if (r.out && !r.out->Add(std::move(puzzle), error)) {
            std::cout << std::flush;
            return Fail(r.outPath + ": " + error);
        }
    }
    if (const int status = store(); status != 0)
        return status;
    if (r.time)
        PrintMs(spent);
    return 0;
}

}  // namespace

// The puzzle as the solve button sees it after its restart, from a puzzle file.
bool PuzzleFromFile(const std::string& path, const std::string& name, PuzzleRecord& puzzle)
{
    IniFile file(path);
    if (!PuzzleFileReadable(file))
        return false;
    const std::vector<std::string> names = file.SectionNames();
    const auto same = [&name](const std::string& s) { return SameIniName(s, name); };
    if (std::none_of(names.begin(), names.end(), same))
        return Refuse("no puzzle named '" + Shorten(name) + "' in " + path);
    const Message reason = ReadPuzzleSection(file, name, puzzle);
    if (!reason.empty())
        return Refuse(DisplayText(PuzzleLoadError(name, reason).Filled()));
    PlayState state;
    state.CurrentCase = puzzle;
    state.CurrentCase.FillLetters = UpperCase(puzzle.FillLetters);
    RestartPuzzle(state);
    puzzle = state.CurrentCase;
    return true;
}

Places ProgramPlaces()
{
    return ResolvePlaces(XdgCandidates(ExecutableDir(), [](const char* name) { return std::getenv(name); }),
                         SystemProbe());
}

bool LoadPuzzleWords(const Options& o, Dictionary& dic, int dictionary)
{
    if (const std::string* dict = o.Value("--dict"))
        return LoadWordList(dic, *dict);
    return (dictionary == 1 ? dic.LoadLargeDic() : dic.LoadMediumDic()).ok;
}

bool ParseGivenGrid(const Options& o, SolveInput& input)
{
    if (!ParseSize(o, input.N))
        return false;
    input.Grid = UpperCase(*o.Value("--grid"));
    input.Letters = UpperCase(*o.Value("--letters"));
    const auto cells = static_cast<std::size_t>(input.N * input.N);
    if (input.Grid.size() != cells ||
        !std::all_of(input.Grid.begin(), input.Grid.end(), [](char ch) { return ch == '.' || IsPuzzleLetter(ch); }))
        return Refuse("--grid must be " + std::to_string(cells) + " characters, '.' or a letter each");
    if (!std::all_of(input.Letters.begin(), input.Letters.end(), IsPuzzleLetter))
        return Refuse("--letters may hold only letters");
    SortLetters(input.Letters);
    return true;
}

bool PoolFillsGrid(SolveInput& input)
{
    const auto cells = static_cast<std::size_t>(input.N * input.N);
    input.Placed = input.Grid;
    return GatherLetterPool(input.N, input.Letters, input.Placed).size() == cells ||
           Refuse(PoolSizeMessage(cells).Filled());
}

std::optional<std::string> SearchGrid(Dictionary& dic, const SolveInput& input, std::int64_t& tests)
{
    const std::vector<std::string> words = dic.WholeWordsOfLength(input.N);
    int stop = 0;
    SearchHooks hooks{{}, stop, tests};
    return SolveQuadlex(input, words, hooks);
}

int Solve(const Options& o)
{
    if (!NoArguments(o))
        return 2;
    CliPrompter prompter;
    // A stored puzzle's own list is found where the window finds it: beside the program, or
    // where it is installed.
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    SolveInput input;
    const bool ready =
        o.Value("--puzzles") != nullptr ? StoredPuzzle(o, dic, input) : GivenPuzzle(o, "solve", dic, input);
    return ready ? RunSolve(o, dic, input) : 2;
}

int Count(const Options& o)
{
    if (!NoArguments(o))
        return 2;
    CliPrompter prompter;
    Dictionary dic(prompter);
    SolveInput input;
    return GivenPuzzle(o, "count", dic, input) ? RunCount(o, dic, input) : 2;
}

int Generate(const Options& o)
{
    // "--daily 2026-12-24": the date would otherwise be an unexplained stray argument.
    if (o.Flag("--daily") && !o.rest.empty() && ParseDate(o.rest[0]))
        return Fail("a date goes with --daily as --daily=" + o.rest[0]);
    GenerateRequest request;
    if (!NoArguments(o) || !ReadRequest(o, request))
        return 2;
    CliPrompter prompter;
    Dictionary dic(prompter);
    if (!LoadWordList(dic, request.dict))
        return 2;
    // The puzzle file names the list by its choice in the program: the Large list is Full.Dic.
    const int dictionary = std::filesystem::path(request.dict).filename() == "Full.Dic" ? 1 : 0;
    const std::vector<std::string> checked =
        request.oneSolution ? CountWords(dic, request.n, CountRule::Completion) : std::vector<std::string>{};
    return MakeSquares(request, dic.WholeWordsOfLength(request.n), checked, dictionary, prompter);
}

}  // namespace quadlex::cli
