// quadlex-cli solve and generate: the two searches without the window, for puzzle makers and
// for measuring them.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "common/Text.h"
#include "common/Random.h"
#include "common/Sizes.h"
#include "dictionary/UDict.h"
#include "puzzle/PuzzleFile.h"
#include "search/Generator.h"
#include "search/Solver.h"

namespace quadlex::cli {

namespace {

bool ParseNumber(const std::string& text, long long low, long long high, long long& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && out >= low && out <= high;
}

bool ParseSize(const Options& o, int& n)
{
    const std::string* size = o.Value("--size");
    long long v = 0;
    if (size == nullptr || !ParseNumber(*size, kMinGridSize, kMaxGridSize, v)) {
        Fail("--size must be 3, 4 or 5");
        return false;
    }
    n = static_cast<int>(v);
    return true;
}

bool IsUpperLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

using Clock = std::chrono::steady_clock;

void PrintMs(Clock::duration spent)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "ms=%.3f", std::chrono::duration<double, std::milli>(spent).count());
    std::cout << buf << '\n';
}

// The puzzle as the solve button sees it after its restart, from a puzzle file.
bool PuzzleFromFile(const std::string& path, const std::string& name, TCaserec& puzzle)
{
    IniFile file(path);
    if (!file.ReadError().empty()) {
        Fail("cannot read " + path + ": " + file.ReadError());
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Fail("no such file: " + path);
        return false;
    }
    const std::vector<std::string> names = file.SectionNames();
    const auto same = [&name](const std::string& s) { return SameIniName(s, name); };
    if (std::none_of(names.begin(), names.end(), same)) {
        Fail("no puzzle named '" + Shorten(name) + "' in " + path);
        return false;
    }
    const std::string reason = ReadPuzzleSection(file, name, puzzle);
    if (!reason.empty()) {
        Fail(DisplayText(PuzzleLoadError(name, reason)));
        return false;
    }
    PlayState state;
    state.CurrentCase = puzzle;
    state.CurrentCase.FillLetters = UpperCase(puzzle.FillLetters);
    RestartPuzzle(state);
    puzzle = state.CurrentCase;
    return true;
}

}  // namespace

int Solve(const Args& args)
{
    Options o;
    if (!ParseOptions(args, {"--dict", "--size", "--grid", "--letters", "--puzzles", "--name"},
                      {"--unique", "--time"}, o) ||
        !NoArguments(o))
        return 2;
    CliPrompter prompter;
    TDic dic(prompter);

    SolveInput input;
    const std::string* puzzles = o.Value("--puzzles");
    const std::string* dict = o.Value("--dict");
    if (puzzles != nullptr) {
        const std::string* name = o.Value("--name");
        if (name == nullptr || o.Value("--grid") || o.Value("--letters") || o.Value("--size"))
            return Fail("solve --puzzles FILE needs --name SECTION, and takes no --size, --grid or --letters");
        TCaserec puzzle;
        if (!PuzzleFromFile(*puzzles, *name, puzzle))
            return 2;
        input.N = puzzle.Size;
        input.Grid = puzzle.GridLetters;
        input.Letters = puzzle.FillLetters;
        input.Unique = puzzle.Unique || o.Flag("--unique");
        // Without --dict the puzzle's own word list, found as the program finds it.
        const DicLoadResult loaded = dict != nullptr           ? dic.LoadDicFile(*dict)
                                     : puzzle.Dictionary == 1 ? dic.LoadLargeDic()
                                                              : dic.LoadMediumDic();
        if (!loaded.ok)
            return 2;
    } else {
        const std::string* grid = o.Value("--grid");
        const std::string* letters = o.Value("--letters");
        if (dict == nullptr || grid == nullptr || letters == nullptr || o.Value("--name"))
            return Fail("solve needs --dict FILE, --size N, --grid GRID and --letters POOL (see --help)");
        if (!ParseSize(o, input.N))
            return 2;
        input.Grid = UpperCase(*grid);
        input.Letters = UpperCase(*letters);
        const auto cells = static_cast<std::size_t>(input.N * input.N);
        if (input.Grid.size() != cells ||
            !std::all_of(input.Grid.begin(), input.Grid.end(), [](char ch) { return ch == '.' || IsUpperLetter(ch); }))
            return Fail("--grid must be " + std::to_string(cells) + " characters, '.' or a letter each");
        if (!std::all_of(input.Letters.begin(), input.Letters.end(), IsUpperLetter))
            return Fail("--letters may hold only letters");
        SortLetters(input.Letters);
        input.Unique = o.Flag("--unique");
        if (!dic.LoadDicFile(*dict).ok)
            return 2;
    }

    const int n = input.N;
    const auto cells = static_cast<std::size_t>(n * n);
    input.Placed = input.Grid;
    if (GatherLetterPool(n, input.Letters, input.Placed).size() != cells)
        return Fail("There must be " + std::to_string(cells) + " letters in grid + letters area");

    const std::vector<std::string> words = dic.WholeWordsOfLength(n);
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    const auto start = Clock::now();
    const std::optional<std::string> grid = SolveQuadlex(input, words, hooks);
    const auto spent = Clock::now() - start;
    std::cout << (grid ? *grid : "none") << '\n' << "tests=" << tests << '\n';
    if (o.Flag("--time"))
        PrintMs(spent);
    return 0;
}

namespace {

// The puzzle the generator makes of a square: one hint top left, the other letters in the pool.
TCaserec PuzzleOfSquare(const std::string& square, int n, int dictionary, bool unique)
{
    TCaserec puzzle;
    puzzle.Size = n;
    puzzle.Solution = square;
    puzzle.GridLetters.assign(square.size(), '.');
    puzzle.GridLetters[0] = square[0];
    puzzle.InitialGrid = puzzle.GridLetters;
    puzzle.HintCount = 1;
    puzzle.FillLetters = square.substr(1);
    SortLetters(puzzle.FillLetters);
    puzzle.Dictionary = dictionary;
    puzzle.Unique = unique;
    return puzzle;
}

// The number of "GenCase<n>" sections, the highest n that `file` holds (0 for none).
long long LastGenCase(const IniFile& file)
{
    const std::string prefix = "GenCase";
    long long last = 0;
    for (const std::string& name : file.SectionNames()) {
        if (name.size() <= prefix.size() || name.size() > prefix.size() + 15 ||
            !SameIniName(name.substr(0, prefix.size()), prefix))
            continue;
        long long n = 0;
        const char* first = name.data() + prefix.size();
        const char* last_ = name.data() + name.size();
        const auto [end, ec] = std::from_chars(first, last_, n);
        if (ec == std::errc() && end == last_ && *first != '+' && *first != '-')
            last = std::max(last, n);
    }
    return last;
}

// The generated puzzles on their way into the puzzle file: stored in a few writes that grow
// with the batch (every write copies the whole file, so one per puzzle is quadratic), each
// under the file's lock and numbered after the GenCase sections the file holds at that moment,
// so two runs into one file keep all their puzzles.
class PuzzleBatch {
public:
    explicit PuzzleBatch(const std::string& path) : m_file(path) {}
    const IniFile& File() const { return m_file; }

    bool Add(TCaserec puzzle, std::string& error)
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
                long long next = LastGenCase(now);
                for (TCaserec& p : m_pending) {
                    p.Name = "GenCase" + std::to_string(++next);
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
    std::vector<TCaserec> m_pending;
    std::size_t m_written = 0;
};

}  // namespace

int Generate(const Args& args)
{
    Options o;
    if (!ParseOptions(args, {"--dict", "--size", "--seed", "--count", "--out"}, {"--unique", "--time"}, o) ||
        !NoArguments(o))
        return 2;
    const std::string* dict = o.Value("--dict");
    if (dict == nullptr)
        return Fail("generate needs --dict FILE and --size N (see --help)");
    int n = 0;
    if (!ParseSize(o, n))
        return 2;
    std::uint64_t seed = Random::clockSeed();
    if (const std::string* s = o.Value("--seed")) {
        long long v = 0;
        if (!ParseNumber(*s, 0, INT64_MAX, v))
            return Fail("--seed must be a whole number from 0 up");
        seed = static_cast<std::uint64_t>(v);
    }
    long long count = 1;
    if (const std::string* k = o.Value("--count"); k && !ParseNumber(*k, 1, 1000000, count))
        return Fail("--count must be a whole number from 1 to 1000000");
    const bool unique = o.Flag("--unique");
    // The puzzle file is checked before any square is made.
    std::optional<PuzzleBatch> out;
    if (const std::string* path = o.Value("--out")) {
        if (path->empty())
            return Fail("--out must not be empty");
        out.emplace(*path);
        if (!out->File().ReadError().empty())
            return Fail("cannot read " + *path + ": " + out->File().ReadError());
    }

    CliPrompter prompter;
    TDic dic(prompter);
    if (!dic.LoadDicFile(*dict).ok)
        return 2;
    const std::vector<std::string> words = dic.WholeWordsOfLength(n);
    // The puzzle file names the list by its choice in the program: the Large list is Full.Dic.
    const int dictionary = std::filesystem::path(*dict).filename() == "Full.Dic" ? 1 : 0;

    Random random(seed);
    // Nobody can answer the keep-looking question: the prompter prints it and it counts as No.
    const KeepLookingFn keepLooking = [&prompter](std::int64_t tries) {
        return prompter.ask("No solution after trying " + std::to_string(tries) + " start words.  Keep looking?",
                            Buttons::YesNo) == Answer::Yes;
    };
    std::string error;
    const auto store = [&] {
        return out && !out->Flush(error) ? Fail(*o.Value("--out") + ": " + error) : 0;
    };
    Clock::duration spent{};
    for (long long k = 1; k <= count; ++k) {
        int stop = 0;
        std::int64_t tries = 0;
        SearchHooks hooks{{}, stop, tries};
        const auto start = Clock::now();
        const std::optional<std::string> square = GenerateQuadlex(n, unique, words, random, hooks, keepLooking);
        spent += Clock::now() - start;
        if (!square) {
            std::cout << "none\n";
            if (o.Flag("--time"))
                PrintMs(spent);
            // What was made before is kept.
            const int status = store();
            return status != 0 ? status : 1;
        }
        std::cout << *square << '\n';
        if (out && !out->Add(PuzzleOfSquare(*square, n, dictionary, unique), error)) {
            std::cout << std::flush;
            return Fail(*o.Value("--out") + ": " + error);
        }
    }
    if (const int status = store(); status != 0)
        return status;
    if (o.Flag("--time"))
        PrintMs(spent);
    return 0;
}

}  // namespace quadlex::cli
