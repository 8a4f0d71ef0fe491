// quadlex-cli solve and count: a puzzle's first grid and the number of its grids, without the
// window, for puzzle makers and for measuring them.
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
#include "cli/Options.h"
#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/SearchMessages.h"
#include "core/search/SolutionCount.h"
#include "core/search/Solver.h"
#include "core/store/PuzzleFile.h"

namespace quadlex::cli {

namespace {

using Clock = std::chrono::steady_clock;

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

// solve (or count) [--dict FILE] --size N --grid GRID --letters POOL.
bool GivenPuzzle(const Options& o, const std::string& command, Dictionary& dic, SolveInput& input)
{
    if (o.Value("--grid") == nullptr || o.Value("--letters") == nullptr || o.Value("--name"))
        return Refuse(command + " needs --size N, --grid GRID and --letters POOL (see --help)");
    if (!ParseGivenGrid(o, input))
        return false;
    input.Unique = o.Flag("--unique");
    return LoadCommandWords(o, dic);
}

// Solves `input` with the words of `dic` and prints the grid (or "none": status 1), the tests
// and with --time the time the search took.
int RunSolve(const Options& o, Dictionary& dic, SolveInput& input)
{
    if (!PoolFillsGrid(input))
        return 2;
    const std::vector<std::string> words = dic.WholeWordsOfLength(input.N);
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    const auto start = Clock::now();
    const std::optional<std::string> grid = SolveQuadlex(input, words, hooks);
    const auto spent = Clock::now() - start;
    if (o.Flag("--json")) {
        JsonLine line;
        line.TextOrNull("grid", grid).Number("tests", tests);
        std::cout << (o.Flag("--time") ? line.Ms(spent) : line).Line();
    } else {
        std::cout << (grid ? *grid : "none") << '\n' << "tests=" << tests << '\n';
        if (o.Flag("--time"))
            PrintMs(spent);
    }
    return grid ? 0 : 1;
}

// Counts the grids of `input` up to --limit and prints "solutions=K" ("K+" when the limit
// stopped it), then with --time the time the count took. Status 1 when there is none, as
// solve's "none".
int RunCount(const Options& o, Dictionary& dic, SolveInput& input)
{
    long long limit = 0;
    if (const std::string* k = o.Value("--limit"); k && !ParseWholeNumber(*k, 1, LLONG_MAX, limit))
        return Fail("--limit must be a whole number from 1 up");
    int threads = 1;
    if (!ParseThreads(o, threads) || !PoolFillsGrid(input))
        return 2;
    const CountRule rule = o.Flag("--checked") ? CountRule::Completion : CountRule::Solver;
    const std::vector<std::string> words = CountWords(dic, input.N, rule);
    int stop = 0;
    std::int64_t rows = 0;
    SearchHooks hooks{{}, stop, rows};
    const auto start = Clock::now();
    const CountResult count = CountSolutions(input, words, limit, hooks, rule, {}, threads);
    const auto spent = Clock::now() - start;
    if (o.Flag("--json")) {
        JsonLine line;
        line.Number("solutions", count.Solutions).Flag("limit_reached", count.LimitReached);
        std::cout << (o.Flag("--time") ? line.Ms(spent) : line).Line();
    } else {
        std::cout << "solutions=" << count.Solutions << (count.LimitReached ? "+" : "") << '\n';
        if (o.Flag("--time"))
            PrintMs(spent);
    }
    return count.Solutions > 0 ? 0 : 1;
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

bool ParseGivenGrid(const Options& o, SolveInput& input)
{
    if (!ParseSize(o, input.N))
        return false;
    input.Grid = UpperCase(*o.Value("--grid"));
    input.Letters = UpperCase(*o.Value("--letters"));
    const auto cells = static_cast<std::size_t>(input.N * input.N);
    if (input.Grid.size() != cells ||
        !IsGridText(input.Grid))
        return Refuse("--grid must be " + std::to_string(cells) + " characters, '.' or a letter each");
    if (!AllPuzzleLetters(input.Letters))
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

namespace {

// The puzzle of the command line (a stored one with --puzzles, where the command takes it) and
// its word list, then `run` on them.
int WithPuzzle(const Options& o, const std::string& command, int (*run)(const Options&, Dictionary&, SolveInput&))
{
    if (!NoArguments(o))
        return 2;
    CliPrompter prompter;
    // A stored puzzle's own list is found where the window finds it: beside the program, or
    // where it is installed.
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    SolveInput input;
    const bool ready =
        o.Value("--puzzles") != nullptr ? StoredPuzzle(o, dic, input) : GivenPuzzle(o, command, dic, input);
    return ready ? run(o, dic, input) : 2;
}

}  // namespace

int Solve(const Options& o) { return WithPuzzle(o, "solve", RunSolve); }

int Count(const Options& o) { return WithPuzzle(o, "count", RunCount); }

}  // namespace quadlex::cli
