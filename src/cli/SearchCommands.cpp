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
#include "common/Random.h"
#include "dictionary/UDict.h"
#include "puzzle/PuzzleFile.h"
#include "search/Generator.h"
#include "search/Solver.h"

namespace quadlex::cli {

namespace {

// "--name VALUE" options and "--flag" switches; false (message printed) for anything else.
struct Options {
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::string> flags;

    const std::string* Value(const std::string& name) const
    {
        for (const auto& [n, v] : values)
            if (n == name)
                return &v;
        return nullptr;
    }
    bool Flag(const std::string& name) const
    {
        return std::find(flags.begin(), flags.end(), name) != flags.end();
    }
};

bool ParseOptions(const Args& args, const std::vector<std::string>& valueNames,
                  const std::vector<std::string>& flagNames, Options& out)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (std::find(flagNames.begin(), flagNames.end(), a) != flagNames.end()) {
            out.flags.push_back(a);
            continue;
        }
        if (std::find(valueNames.begin(), valueNames.end(), a) == valueNames.end()) {
            Fail(a.rfind("--", 0) == 0 ? "unknown option '" + a + "' (see --help)"
                                       : "unexpected argument '" + a + "' (see --help)");
            return false;
        }
        if (i + 1 >= args.size()) {
            Fail(a + " needs a value");
            return false;
        }
        out.values.emplace_back(a, args[++i]);
    }
    return true;
}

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
    if (size == nullptr || !ParseNumber(*size, 3, 5, v)) {
        Fail("--size must be 3, 4 or 5");
        return false;
    }
    n = static_cast<int>(v);
    return true;
}


std::string Upper(std::string s)
{
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return s;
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
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Fail("no such file: " + path);
        return false;
    }
    IniFile file(path);
    const std::vector<std::string> names = file.SectionNames();
    const auto same = [&name](const std::string& s) {
        return s.size() == name.size() && Upper(s) == Upper(name);
    };
    if (std::none_of(names.begin(), names.end(), same)) {
        Fail("no puzzle named '" + name + "' in " + path);
        return false;
    }
    const std::string reason = ReadPuzzleSection(file, name, puzzle);
    if (!reason.empty()) {
        Fail(DisplayText(PuzzleLoadError(name, reason)));
        return false;
    }
    PlayState state;
    state.CurrentCase = puzzle;
    state.CurrentCase.FillLetters = Upper(puzzle.FillLetters);
    RestartPuzzle(state);
    puzzle = state.CurrentCase;
    return true;
}

}  // namespace

int Solve(const Args& args)
{
    Options o;
    if (!ParseOptions(args, {"--dict", "--size", "--grid", "--letters", "--puzzles", "--name"},
                      {"--unique", "--time"}, o))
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
        prompter.Messages.clear();
        if (dict != nullptr)
            dic.LoadDicFile(*dict);
        else if (puzzle.Dictionary == 1)
            dic.LoadLargeDic();
        else
            dic.LoadMediumDic();
        if (!prompter.Messages.empty())
            return 2;
    } else {
        const std::string* grid = o.Value("--grid");
        const std::string* letters = o.Value("--letters");
        if (dict == nullptr || grid == nullptr || letters == nullptr || o.Value("--name"))
            return Fail("solve needs --dict FILE, --size N, --grid GRID and --letters POOL (see --help)");
        if (!ParseSize(o, input.N))
            return 2;
        input.Grid = Upper(*grid);
        input.Letters = Upper(*letters);
        const auto cells = static_cast<std::size_t>(input.N * input.N);
        if (input.Grid.size() != cells ||
            !std::all_of(input.Grid.begin(), input.Grid.end(), [](char ch) { return ch == '.' || IsUpperLetter(ch); }))
            return Fail("--grid must be " + std::to_string(cells) + " characters, '.' or a letter each");
        if (!std::all_of(input.Letters.begin(), input.Letters.end(), IsUpperLetter))
            return Fail("--letters may hold only letters");
        SortLetters(input.Letters);
        input.Unique = o.Flag("--unique");
        if (!LoadDictionary(dic, prompter, *dict))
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

int Generate(const Args& args)
{
    Options o;
    if (!ParseOptions(args, {"--dict", "--size", "--seed", "--count", "--out"}, {"--unique", "--time"}, o))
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

    CliPrompter prompter;
    TDic dic(prompter);
    if (!LoadDictionary(dic, prompter, *dict))
        return 2;
    const std::vector<std::string> words = dic.WholeWordsOfLength(n);
    std::optional<IniFile> out;
    if (const std::string* path = o.Value("--out"))
        out.emplace(*path);
    // The puzzle file names the list by its choice in the program: the Large list is Full.Dic.
    const int dictionary = std::filesystem::path(*dict).filename() == "Full.Dic" ? 1 : 0;

    Random random(seed);
    // Nobody can answer the keep-looking question: the prompter prints it and it counts as No.
    const KeepLookingFn keepLooking = [&prompter](std::int64_t tries) {
        return prompter.ask("No solution after trying " + std::to_string(tries) + " start words.  Keep looking?",
                            Buttons::YesNo) == Answer::Yes;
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
            return 1;
        }
        std::cout << *square << '\n';
        if (out) {
            TCaserec puzzle;
            puzzle.Name = "GenCase" + std::to_string(k);
            puzzle.Size = n;
            puzzle.Solution = *square;
            puzzle.GridLetters.assign(square->size(), '.');
            puzzle.GridLetters[0] = (*square)[0];
            puzzle.InitialGrid = puzzle.GridLetters;
            puzzle.HintCount = 1;
            puzzle.FillLetters = square->substr(1);
            SortLetters(puzzle.FillLetters);
            puzzle.Dictionary = dictionary;
            puzzle.Unique = unique;
            std::string error;
            if (!WritePuzzleSection(*out, puzzle.Name, puzzle, n, error))
                return Fail(out->Path() + ": " + error);
        }
    }
    if (o.Flag("--time"))
        PrintMs(spent);
    return 0;
}

}  // namespace quadlex::cli
