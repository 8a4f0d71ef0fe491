// The solver and generator engines: the same results as the step-by-step reference in
// tests/support/LiteralSearch.h on many random puzzles, and the rules a reader can check on a
// few words.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LiteralSearch.h"
#include "ScriptedPrompter.h"
#include "StopAtPump.h"
#include "core/dictionary/Dictionary.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Generator.h"
#include "core/search/Solver.h"

namespace quadlex {
namespace {

using testing::LiteralGenerator;
using testing::LiteralSolver;

// The shipped lists' words of one length, loaded once per run.
const std::vector<std::string>& ShippedWords(const std::string& file, int n)
{
    static std::map<std::pair<std::string, int>, std::vector<std::string>> cache;
    auto& words = cache[{file, n}];
    if (words.empty()) {
        testing::ScriptedPrompter prompter;
        Dictionary dic(prompter, QUADLEX_SOURCE_DIR "/data/");
        dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/" + file);
        words = dic.WholeWordsOfLength(n);
    }
    return words;
}

std::vector<std::string> EveryNth(const std::vector<std::string>& words, int stride)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < words.size(); i += static_cast<std::size_t>(stride))
        out.push_back(words[i]);
    return out;
}

struct Outcome {
    std::optional<std::string> grid;
    std::int64_t tests = 0;
};

Outcome Fast(const SolveInput& in, const std::vector<std::string>& words)
{
    int stop = 0;
    Outcome o;
    SearchHooks hooks{{}, stop, o.tests};
    o.grid = SolveQuadlex(in, words, hooks);
    return o;
}

Outcome Literal(const SolveInput& in, const std::vector<std::string>& words)
{
    int stop = 0;
    Outcome o;
    SearchHooks hooks{{}, stop, o.tests};
    LiteralSolver solver(in, hooks);
    o.grid = solver.Solve(words);
    return o;
}

SolveInput Puzzle(int n, const std::string& grid, const std::string& letters, bool unique)
{
    SolveInput in;
    in.N = n;
    in.Grid = grid;
    in.Placed = grid;
    in.Letters = letters;
    SortLetters(in.Letters);
    in.Unique = unique;
    return in;
}

// ---------------------------------------------------------------------------------------------
// Random puzzles against the reference.

struct SolverCase {
    const char* name;
    const char* list;
    int n;
    int stride;    // every stride-th word of the list, to keep the reference quick at 5x5
    int puzzles;
    const char* hints = "01235";   // hint counts, taken in turn
};

// Shown by the case's name, not as the bytes of the struct.
void PrintTo(const SolverCase& c, std::ostream* out) { *out << c.name; }

class SolverMatchesReference : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SolverMatchesReference, SameFirstGridAndTestCount)
{
    const SolverCase& sc = GetParam();
    const std::vector<std::string> words = EveryNth(ShippedWords(sc.list, sc.n), sc.stride);
    ASSERT_GT(words.size(), 100u);
    Random random(static_cast<std::uint64_t>(sc.n * 1000 + sc.stride));
    const int cells = sc.n * sc.n;
    const std::string hintChoices = sc.hints;
    int solved = 0, unsolved = 0;
    for (int i = 0; i < sc.puzzles; ++i) {
        int stop = 0;
        std::int64_t tries = 0;
        SearchHooks hooks{{}, stop, tries};
        const auto square = GenerateQuadlex(sc.n, false, words, random, hooks, {});
        ASSERT_TRUE(square) << "puzzle " << i;
        std::string grid(static_cast<std::size_t>(cells), '.');
        const int hints = hintChoices[static_cast<std::size_t>(i) % hintChoices.size()] - '0';
        for (int h = 0; h < hints; ++h) {
            const auto p = static_cast<std::size_t>(random.below(cells));
            grid[p] = (*square)[p];
        }
        std::string letters;
        for (int p = 0; p < cells; ++p)
            if (grid[static_cast<std::size_t>(p)] == '.')
                letters += (*square)[static_cast<std::size_t>(p)];
        // Every third puzzle has one pool letter replaced, which mostly leaves no solution.
        if (i % 3 == 2 && !letters.empty())
            letters[static_cast<std::size_t>(random.below(static_cast<int>(letters.size())))] =
                static_cast<char>('A' + random.below(26));
        const SolveInput in = Puzzle(sc.n, grid, letters, random.below(2) == 1);

        const Outcome fast = Fast(in, words);
        const Outcome literal = Literal(in, words);
        ASSERT_EQ(fast.grid, literal.grid) << "grid " << grid << " letters " << in.Letters
                                           << (in.Unique ? " unique" : "");
        ASSERT_EQ(fast.tests, literal.tests) << "grid " << grid << " letters " << in.Letters;
        (fast.grid ? solved : unsolved)++;
    }
    // The set must hold both kinds for the comparison to mean anything.
    EXPECT_GT(solved, 0);
    EXPECT_GT(unsolved, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SolverMatchesReference,
    ::testing::Values(SolverCase{"Medium3", "General.Dic", 3, 1, 60}, SolverCase{"Large3", "Full.Dic", 3, 1, 60},
                      SolverCase{"Medium4", "General.Dic", 4, 1, 40}, SolverCase{"Large4", "Full.Dic", 4, 2, 30},
                      SolverCase{"Medium5", "General.Dic", 5, 2, 30}, SolverCase{"Large5", "Full.Dic", 5, 4, 30},
                      // The whole list: search trees of thousands of row words.
                      SolverCase{"Medium5Whole", "General.Dic", 5, 1, 6, "12"}),
    [](const auto& param) { return std::string(param.param.name); });

struct GeneratorCase {
    const char* name;
    const char* list;
    int n;
    int stride;
    bool unique;
    int seeds;
};

void PrintTo(const GeneratorCase& c, std::ostream* out) { *out << c.name; }

class GeneratorMatchesReference : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratorMatchesReference, SameSquareTriesAndRandomDraws)
{
    const GeneratorCase& gc = GetParam();
    const std::vector<std::string> words = EveryNth(ShippedWords(gc.list, gc.n), gc.stride);
    for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(gc.seeds); ++seed) {
        Random fastRandom(seed), literalRandom(seed);
        int fastStop = 0, literalStop = 0;
        std::int64_t fastTries = 0, literalTries = 0;
        SearchHooks fastHooks{{}, fastStop, fastTries};
        SearchHooks literalHooks{{}, literalStop, literalTries};
        // Both give up at the same question, so a list without a square ends too.
        const auto yes = [](std::int64_t tries) { return tries < 32; };
        const auto fast = GenerateQuadlex(gc.n, gc.unique, words, fastRandom, fastHooks, yes);
        LiteralGenerator literal(gc.n, gc.unique, literalRandom, literalHooks, yes);
        ASSERT_EQ(fast, literal.Generate(words)) << "seed " << seed;
        ASSERT_EQ(fastTries, literalTries) << "seed " << seed;
        // The same number of random draws: the next one agrees.
        ASSERT_EQ(fastRandom.below(1 << 30), literalRandom.below(1 << 30)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, GeneratorMatchesReference,
    ::testing::Values(GeneratorCase{"Medium3Unique", "General.Dic", 3, 1, true, 40},
                      GeneratorCase{"Large3", "Full.Dic", 3, 1, false, 40},
                      GeneratorCase{"Medium4Unique", "General.Dic", 4, 1, true, 15},
                      GeneratorCase{"Large4", "Full.Dic", 4, 2, false, 10},
                      GeneratorCase{"Medium5", "General.Dic", 5, 3, false, 3}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// Solver rules on a few words.

// TUB ERA ANY across, TEA URN BAY down, and its transpose.
const std::vector<std::string> kTub{"ANY", "BAY", "ERA", "TEA", "TUB", "URN"};

TEST(Solver, FirstGridInRowCandidateOrder)
{
    struct Row {
        const char* name;
        const char* grid;
        const char* letters;
        const char* found;
        std::int64_t tests;
    };
    const Row rows[] = {
        // Row 0 tries ANY, BAY and ERA (each leaves a column no word begins with), then TEA;
        // row 1 then takes URN and row 2 BAY: three accepted row words.
        {"no hints", ".........", "TUBERAANY", "TEAURNBAY", 3},
        // The hint B leaves TUB as row 0's only candidate.
        {"hint in row 0", "..B......", "TUERAANY", "TUBERAANY", 3},
    };
    for (const Row& r : rows) {
        const Outcome o = Fast(Puzzle(3, r.grid, r.letters, true), kTub);
        EXPECT_EQ(o.grid, r.found) << r.name;
        EXPECT_EQ(o.tests, r.tests) << r.name;
    }
}

TEST(Solver, HintInEveryColumn)
{
    const std::vector<std::string>& words = ShippedWords("General.Dic", 3);
    const Outcome o = Fast(Puzzle(3, "TUBERAAN.", "Y", true), words);
    EXPECT_EQ(o.grid, "TUBERAANY");
    EXPECT_EQ(o.tests, 3);   // one word per row, each accepted once
}

TEST(Solver, NoFirstRowWord)
{
    const Outcome o = Fast(Puzzle(3, ".........", "QQQQQQQQQ", false), kTub);
    EXPECT_FALSE(o.grid);
    EXPECT_EQ(o.tests, 0);
}

TEST(Solver, UniqueRejectsRepeatedWords)
{
    struct Row {
        const char* name;
        std::vector<std::string> words;
        const char* letters;
        const char* plain;    // the grid found without the rule ("" none)
        const char* unique;   // with it
    };
    const Row rows[] = {
        {"all distinct", kTub, "TUBERAANY", "TEAURNBAY", "TEAURNBAY"},
        // BAT ARE TEN is its own transpose: every row word is also a column word.
        {"rows equal columns", {"ARE", "BAT", "TEN"}, "BATARETEN", "BATARETEN", ""},
        // AA/BB has the columns AB, AB; the next grid, AB/AB, two equal rows.
        {"equal columns, then equal rows", {"AA", "AB", "BB"}, "AABB", "AABB", ""},
    };
    for (const Row& r : rows) {
        const int n = static_cast<int>(r.words[0].size());
        const std::string empty(static_cast<std::size_t>(n * n), '.');
        EXPECT_EQ(Fast(Puzzle(n, empty, r.letters, false), r.words).grid.value_or(""), r.plain) << r.name;
        const Outcome unique = Fast(Puzzle(n, empty, r.letters, true), r.words);
        EXPECT_EQ(unique.grid.value_or(""), r.unique) << r.name;
        EXPECT_EQ(unique.tests, Literal(Puzzle(n, empty, r.letters, true), r.words).tests) << r.name;
    }
}

TEST(Solver, PoolLettersUsedOnce)
{
    // One A: AAB can't be spelled, ABB takes the A, and the rows below can't use ABB again.
    const Outcome o = Fast(Puzzle(3, ".........", "ABBBBBBBB", false), {"AAB", "ABB", "BBB"});
    EXPECT_EQ(o.grid, "ABBBBBBBB");
    EXPECT_EQ(o.tests, 3);
}

TEST(Solver, ListNotFromTheDictionary)
{
    // Out of order, a repeat, and words the search can't use (another length, lower case, a
    // non-letter): the same as the clean list.
    const std::vector<std::string> messy{"URN", "TUB", "TEA", "tub", "ERA", "BAY", "TUB", "ANY", "AN", "T-B"};
    for (const char* letters : {"TUBERAANY", "TUERAANY"}) {
        const SolveInput in = Puzzle(3, std::string(letters).size() == 9 ? "........." : "..B......", letters, false);
        const Outcome clean = Fast(in, kTub);
        const Outcome o = Fast(in, messy);
        EXPECT_EQ(o.grid, clean.grid) << letters;
        EXPECT_EQ(o.tests, clean.tests) << letters;
    }
    Random a(9), b(9);
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    EXPECT_EQ(GenerateQuadlex(3, true, messy, a, hooks, {}), GenerateQuadlex(3, true, kTub, b, hooks, {}));
}

TEST(Solver, StopEndsTheSearchAtThePump)
{
    const std::vector<std::string>& words = ShippedWords("General.Dic", 5);
    // No hints and a letter no word uses fully: a long search without a solution.
    const SolveInput in = Puzzle(5, std::string(25, '.'), "AAEEEEIILLNNORRSSSSTTTTTX", false);
    testing::StopAtPump at(3);
    EXPECT_FALSE(SolveQuadlex(in, words, at.Hooks));
    EXPECT_EQ(at.Pumps, 3);   // nothing runs after the pump that stopped it
    EXPECT_GT(at.Tests, 0);
}

TEST(Solver, RefusesInputsOfTheWrongShape)
{
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    SolveInput in = Puzzle(3, "........", "TUBERAANY", false);   // 8 cells
    EXPECT_FALSE(SolveQuadlex(in, kTub, hooks));
    in = Puzzle(6, std::string(36, '.'), "TUBERAANY", false);
    EXPECT_FALSE(SolveQuadlex(in, kTub, hooks));
    EXPECT_EQ(tests, 0);
}

TEST(Solver, LetterPoolGathersColumnByColumn)
{
    // Fill letters first, then the placed letters down each column, then sorted.
    EXPECT_EQ(GatherLetterPool(3, "ZA", "B.C.D...E"), "ABCDEZ");
    EXPECT_EQ(GatherLetterPool(3, "", ".........").size(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Generator rules.

TEST(Generator, ListWithoutWordsOfTheSizeEndsAtOnce)
{
    Random random(5), untouched(5);
    int stop = 0;
    std::int64_t tries = 0;
    int asked = 0;
    SearchHooks hooks{{}, stop, tries};
    EXPECT_FALSE(GenerateQuadlex(3, false, {"ABCD", "EFGH"}, random, hooks, [&](std::int64_t) {
        ++asked;
        return true;
    }));
    EXPECT_EQ(tries, 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(random.below(1 << 30), untouched.below(1 << 30));   // no draw was made
}

TEST(Generator, KeepLookingAfterEvery16Tries)
{
    // ABC alone can't make a square (no word starts with B or C): every try fails.
    Random random(1);
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    std::vector<std::int64_t> asked;
    const auto square = GenerateQuadlex(3, false, {"ABC"}, random, hooks, [&](std::int64_t t) {
        asked.push_back(t);
        return asked.size() < 3;
    });
    EXPECT_FALSE(square);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{16, 32, 48}));
    EXPECT_EQ(tries, 48);
    EXPECT_EQ(stop, 1);
}

TEST(Generator, StopDuringA16thTryStillAsks)
{
    Random random(1);
    int stop = 0;
    std::int64_t tries = 0;
    // The pump after each try sees the count before that try is added.
    SearchHooks hooks{[&] {
                          if (tries == 15)
                              stop = 1;
                      },
                      stop, tries, std::chrono::nanoseconds(0)};
    std::vector<std::int64_t> asked;
    EXPECT_FALSE(GenerateQuadlex(3, false, {"ABC"}, random, hooks, [&](std::int64_t t) {
        asked.push_back(t);
        return true;
    }));
    EXPECT_EQ(asked, (std::vector<std::int64_t>{16}));
    EXPECT_EQ(tries, 16);
}

TEST(Generator, UniqueRule)
{
    // The only square is BAT ARE TEN, whose rows are its columns.
    const std::vector<std::string> words{"ARE", "BAT", "TEN"};
    Random random(3);
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    EXPECT_EQ(GenerateQuadlex(3, false, words, random, hooks, {}), "BATARETEN");
    EXPECT_EQ(tries, 1);

    tries = 0;
    EXPECT_FALSE(GenerateQuadlex(3, true, words, random, hooks, [](std::int64_t) { return false; }));
    EXPECT_EQ(tries, 16);
}

TEST(Generator, SquaresAreWordsAndDistinct)
{
    testing::ScriptedPrompter prompter;
    Dictionary dic(prompter, QUADLEX_SOURCE_DIR "/data/");
    dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/Full.Dic");
    for (int n = 3; n <= 5; ++n) {
        const std::vector<std::string> words = dic.WholeWordsOfLength(n);
        Random random(static_cast<std::uint64_t>(n));
        for (int k = 0; k < 5; ++k) {
            int stop = 0;
            std::int64_t tries = 0;
            SearchHooks hooks{{}, stop, tries};
            const auto square = GenerateQuadlex(n, true, words, random, hooks, [](std::int64_t) { return true; });
            ASSERT_TRUE(square);
            ASSERT_TRUE(AllWordsDistinct(n, *square)) << *square;
            for (int i = 0; i < n; ++i) {
                std::string row = square->substr(static_cast<std::size_t>(i * n), static_cast<std::size_t>(n));
                std::string col;
                for (int r = 0; r < n; ++r)
                    col += (*square)[static_cast<std::size_t>(r * n + i)];
                EXPECT_TRUE(dic.IsValidWord(row)) << row;
                EXPECT_TRUE(dic.IsValidWord(col)) << col;
            }
        }
    }
}

TEST(Generator, AllWordsDistinct)
{
    struct Row {
        const char* grid;
        bool distinct;
    };
    const Row rows[] = {
        {"TUBERAANY", true},
        {"BATARETEN", false},   // rows equal columns
        {"ABCABCXYZ", false},   // two equal rows
        {"AAXBBYCCZ", false},   // two equal columns
        {"ABCDEFGHI", true},
        {"ABCBXYCYZ", false},   // a row word equal to a column word
    };
    for (const Row& r : rows)
        EXPECT_EQ(AllWordsDistinct(3, r.grid), r.distinct) << r.grid;
}

}  // namespace
}  // namespace quadlex
