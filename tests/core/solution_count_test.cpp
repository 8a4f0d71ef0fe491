// Counting the solutions of a puzzle by either rule, and the hints that leave a generated square
// the one solution: grids listed by hand on a few words, the reference search run to its end on
// the shipped lists, and generated puzzles counted again by the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "LiteralSearch.h"
#include "ScriptedPrompter.h"
#include "TestWords.h"
#include "StopAtPump.h"
#include "core/dictionary/Dictionary.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Generator.h"
#include "core/search/OneSolution.h"
#include "core/search/SolutionCount.h"

namespace quadlex {
namespace {

using testing::AllWordsOfAB;

using testing::LiteralSolver;

SolveInput Puzzle(int n, const std::string& grid, std::string letters, bool unique)
{
    SolveInput in;
    in.N = n;
    in.Grid = grid;
    in.Placed = grid;
    SortLetters(letters);
    in.Letters = letters;
    in.Unique = unique;
    return in;
}

// The puzzle of a square with the letters of `hints` (cells r*N+c) on the grid.
SolveInput PuzzleOfSquare(int n, const std::string& square, const std::vector<int>& hints)
{
    std::string grid(square.size(), '.'), letters;
    for (int p : hints)
        grid[static_cast<std::size_t>(p)] = square[static_cast<std::size_t>(p)];
    for (std::size_t p = 0; p < square.size(); ++p)
        if (grid[p] == '.')
            letters += square[p];
    return Puzzle(n, grid, letters, false);
}

struct Listed {
    CountResult result;
    std::vector<std::string> grids;
};

Listed Count(const SolveInput& in, const std::vector<std::string>& words, CountRule rule, std::int64_t limit = 0)
{
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    Listed out;
    out.result = CountSolutions(in, words, limit, hooks, rule, [&out](std::string_view g) { out.grids.emplace_back(g); });
    return out;
}

std::vector<std::string> ReferenceGrids(const SolveInput& in, const std::vector<std::string>& words,
                                        std::size_t limit = SIZE_MAX)
{
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    LiteralSolver solver(in, hooks);
    return solver.Grids(words, limit);
}

std::vector<std::string> Sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// ---------------------------------------------------------------------------------------------
// Grids listed by hand.

// TUB ERA ANY across, TEA URN BAY down: a square and its transpose.
const std::vector<std::string> kTub{"ANY", "BAY", "ERA", "TEA", "TUB", "URN"};
// CAT ARE TEA both ways: a symmetric square, every word twice.
const std::vector<std::string> kCat{"ARE", "CAT", "TEA"};
// Every order of A, B, C: the grids are the Latin squares. With A top left: ABC CAB BCA and
// ACB BAC CBA have six different words; ABC BCA CAB and ACB CBA BAC are symmetric.
const std::vector<std::string> kLatin{"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"};
// ABA BAB ABA: rows and columns repeat.
const std::vector<std::string> kAba{"ABA", "BAB"};

struct HandCase {
    const char* name;
    const std::vector<std::string>* words;
    const char* grid;
    const char* letters;
    bool unique;
    std::vector<std::string> solverGrids;       // sorted
    std::vector<std::string> completionGrids;   // sorted
};

void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }

class CountByHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(CountByHand, EveryGridOnceByEitherRule)
{
    const HandCase& hc = GetParam();
    const SolveInput in = Puzzle(3, hc.grid, hc.letters, hc.unique);
    const Listed solver = Count(in, *hc.words, CountRule::Solver);
    const Listed completion = Count(in, *hc.words, CountRule::Completion);
    EXPECT_EQ(Sorted(solver.grids), hc.solverGrids);
    EXPECT_EQ(solver.result.Solutions, static_cast<std::int64_t>(hc.solverGrids.size()));
    EXPECT_EQ(Sorted(completion.grids), hc.completionGrids);
    EXPECT_EQ(completion.result.Solutions, static_cast<std::int64_t>(hc.completionGrids.size()));
    EXPECT_FALSE(solver.result.LimitReached || solver.result.Stopped);
    EXPECT_FALSE(completion.result.LimitReached || completion.result.Stopped);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, CountByHand,
    ::testing::Values(
        HandCase{"TransposedPair", &kTub, "T........", "UBERAANY", false, {"TEAURNBAY", "TUBERAANY"},
                 {"TEAURNBAY", "TUBERAANY"}},
        HandCase{"TransposedPairUnique", &kTub, "T........", "UBERAANY", true, {"TEAURNBAY", "TUBERAANY"},
                 {"TEAURNBAY", "TUBERAANY"}},
        HandCase{"HintOffTheDiagonalPicksOne", &kTub, ".U.......", "TBERAANY", false, {"TUBERAANY"},
                 {"TUBERAANY"}},
        HandCase{"SymmetricSquare", &kCat, "C........", "ATAREETA", false, {"CATARETEA"}, {"CATARETEA"}},
        // The solver's Unique rule refuses a square whose rows are its columns; a player's grid
        // passes.
        HandCase{"SymmetricSquareUnique", &kCat, "C........", "ATAREETA", true, {}, {"CATARETEA"}},
        HandCase{"RepeatedWords", &kAba, "A........", "AAAABBBB", false, {"ABABABABA"}, {"ABABABABA"}},
        HandCase{"RepeatedWordsUnique", &kAba, "A........", "AAAABBBB", true, {}, {"ABABABABA"}},
        HandCase{"LatinSquares", &kLatin, "A........", "AABBBCCC", false,
                 {"ABCBCACAB", "ABCCABBCA", "ACBBACCBA", "ACBCBABAC"},
                 {"ABCBCACAB", "ABCCABBCA", "ACBBACCBA", "ACBCBABAC"}},
        HandCase{"LatinSquaresUnique", &kLatin, "A........", "AABBBCCC", true, {"ABCCABBCA", "ACBBACCBA"},
                 {"ABCBCACAB", "ABCCABBCA", "ACBBACCBA", "ACBCBABAC"}},
        HandCase{"NoHint", &kLatin, ".........", "AAABBBCCC", false,
                 {"ABCBCACAB", "ABCCABBCA", "ACBBACCBA", "ACBCBABAC", "BACACBCBA", "BACCBAACB", "BCAABCCAB",
                  "BCACABABC", "CABABCBCA", "CABBCAABC", "CBAACBBAC", "CBABACACB"},
                 {"ABCBCACAB", "ABCCABBCA", "ACBBACCBA", "ACBCBABAC", "BACACBCBA", "BACCBAACB", "BCAABCCAB",
                  "BCACABABC", "CABABCBCA", "CABBCAABC", "CBAACBBAC", "CBABACACB"}},
        // The hints bind: a pool letter where the grid has one does not count.
        HandCase{"HintsInEveryRow", &kLatin, "A...A...A", "BBBCCC", false, {"ABCCABBCA", "ACBBACCBA"},
                 {"ABCCABBCA", "ACBBACCBA"}},
        HandCase{"PoolShortOfALetter", &kTub, "T........", "UBERAANN", false, {}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// The rules differ in their word lists too: a marked word is the completion check's only.
TEST(CountWords, AMarkedWordCountsForTheCompletionCheckOnly)
{
    testing::ScriptedPrompter prompter;
    Dictionary dic(prompter, "/nonexistent/");
    dic.LoadDicBuffer("abc\nacb\nbac\nbca\ncab\ncba\n");
    dic.MarkWordsA({"cba"});
    const std::vector<std::string> solverWords = CountWords(dic, 3, CountRule::Solver);
    const std::vector<std::string> completionWords = CountWords(dic, 3, CountRule::Completion);
    EXPECT_EQ(solverWords, (std::vector<std::string>{"ABC", "ACB", "BAC", "BCA", "CAB"}));
    EXPECT_EQ(completionWords, kLatin);
    EXPECT_TRUE(CountWords(dic, 4, CountRule::Completion).empty());

    // Three of the four Latin squares with A top left have CBA as a row or a column.
    const SolveInput in = Puzzle(3, "A........", "AABBBCCC", false);
    EXPECT_EQ(Count(in, solverWords, CountRule::Solver).grids, (std::vector<std::string>{"ABCBCACAB"}));
    EXPECT_EQ(Count(in, completionWords, CountRule::Completion).result.Solutions, 4);
}

TEST(CountSolutions, LimitStopsTheCount)
{
    const SolveInput in = Puzzle(3, ".........", "AAABBBCCC", false);   // twelve Latin squares
    struct Row {
        std::int64_t limit, solutions;
        bool limitReached;
    };
    for (const Row& row : {Row{1, 1, true}, Row{2, 2, true}, Row{11, 11, true}, Row{12, 12, true},
                           Row{13, 12, false}, Row{0, 12, false}, Row{-1, 12, false}}) {
        const Listed l = Count(in, kLatin, CountRule::Completion, row.limit);
        EXPECT_EQ(l.result.Solutions, row.solutions) << "limit " << row.limit;
        EXPECT_EQ(l.result.LimitReached, row.limitReached) << "limit " << row.limit;
        EXPECT_EQ(l.grids.size(), static_cast<std::size_t>(row.solutions)) << "limit " << row.limit;
        EXPECT_FALSE(l.result.Stopped);
    }
}

TEST(CountSolutions, RefusesInputsOfTheWrongShape)
{
    for (const SolveInput& in : {Puzzle(3, "........", "TUBERAANY", false),
                                 Puzzle(6, std::string(36, '.'), "TUBERAANY", false)}) {
        const Listed l = Count(in, kTub, CountRule::Completion);
        EXPECT_EQ(l.result.Solutions, 0);
        EXPECT_TRUE(l.grids.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// The shipped lists.

using testing::Shipped;
using ShippedLists = testing::ShippedWords;

std::string GeneratedSquare(int n, const std::vector<std::string>& words, bool unique, std::uint64_t seed)
{
    Random random(seed);
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    return GenerateQuadlex(n, unique, words, random, hooks, [](std::int64_t) { return true; }).value();
}

TEST(CountSolutions, StopEndsTheCountAtThePump)
{
    const std::vector<std::string>& words = Shipped("General.Dic", 5).solver;
    const SolveInput in = Puzzle(5, std::string(25, '.'), "AAEEEEIILLNNORRSSSSTTTTTX", false);
    testing::StopAtPump at(3);
    const CountResult r = CountSolutions(in, words, 0, at.Hooks, CountRule::Solver);
    EXPECT_TRUE(r.Stopped);
    EXPECT_FALSE(r.LimitReached);
    EXPECT_EQ(at.Pumps, 3);   // nothing runs after the pump that stopped it
    EXPECT_GT(at.Tests, 0);

    // A flag raised before the count starts: nothing is counted.
    at.Pumps = 0;
    const CountResult before = CountSolutions(Puzzle(3, "T........", "UBERAANY", false), kTub, 0, at.Hooks,
                                              CountRule::Completion);
    EXPECT_TRUE(before.Stopped);
    EXPECT_EQ(before.Solutions, 0);
}

struct ReferenceCase {
    const char* name;
    const char* list;
    int n;
    int stride;    // every stride-th word, to keep the reference quick
    int puzzles;
};

void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }

class CountMatchesReference : public ::testing::TestWithParam<ReferenceCase> {};

// The solver's rule lists exactly the grids the reference solver accepts when it runs on to the
// end; with the completion check's list and no Unique flag the same holds for the completion
// check's rule.
TEST_P(CountMatchesReference, SameGrids)
{
    const ReferenceCase& rc = GetParam();
    const ShippedLists& full = Shipped(rc.list, rc.n);
    // Every stride-th unmarked word, and every marked one for the completion check.
    std::vector<std::string> solverWords;
    for (std::size_t i = 0; i < full.solver.size(); i += static_cast<std::size_t>(rc.stride))
        solverWords.push_back(full.solver[i]);
    std::vector<std::string> completionWords = solverWords;
    std::set_difference(full.completion.begin(), full.completion.end(), full.solver.begin(), full.solver.end(),
                        std::back_inserter(completionWords));
    std::sort(completionWords.begin(), completionWords.end());
    ASSERT_GT(completionWords.size(), solverWords.size());
    Random random(static_cast<std::uint64_t>(rc.n * 100 + rc.stride));
    const int cells = rc.n * rc.n;
    std::int64_t most = 0;
    for (int i = 0; i < rc.puzzles; ++i) {
        const std::string square = GeneratedSquare(rc.n, solverWords, true, static_cast<std::uint64_t>(i + 1));
        std::vector<int> hints;
        for (int h = random.below(3); h > 0; --h)
            hints.push_back(random.below(cells));
        SolveInput in = PuzzleOfSquare(rc.n, square, hints);
        in.Unique = random.below(2) == 1;
        const auto reference = Sorted(ReferenceGrids(in, solverWords));
        const Listed solver = Count(in, solverWords, CountRule::Solver);
        ASSERT_EQ(Sorted(solver.grids), reference) << "grid " << in.Grid << " letters " << in.Letters;
        ASSERT_EQ(solver.result.Solutions, static_cast<std::int64_t>(reference.size()));

        SolveInput repeats = in;
        repeats.Unique = false;
        const Listed completion = Count(in, completionWords, CountRule::Completion);
        ASSERT_EQ(Sorted(completion.grids), Sorted(ReferenceGrids(repeats, completionWords)))
            << "grid " << in.Grid << " letters " << in.Letters;
        most = std::max(most, completion.result.Solutions);
    }
    EXPECT_GT(most, 1);   // the set must hold puzzles with several solutions to mean anything
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CountMatchesReference,
    ::testing::Values(ReferenceCase{"Medium3", "General.Dic", 3, 1, 40}, ReferenceCase{"Large3", "Full.Dic", 3, 1, 40},
                      ReferenceCase{"Medium4", "General.Dic", 4, 1, 20}, ReferenceCase{"Large4", "Full.Dic", 4, 2, 20},
                      ReferenceCase{"Large5", "Full.Dic", 5, 4, 10}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// One solution.

std::optional<OneSolutionStart> Hints(const std::string& square, const std::vector<std::string>& words)
{
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    return OneSolutionHints(square, words, hooks);
}

TEST(OneSolutionHints, ByHand)
{
    struct Row {
        const char* name;
        std::vector<std::string> words;
        const char* square;
        std::vector<int> hints;
        const char* grid;
    };
    const Row rows[] = {
        // The transpose differs in every cell off the diagonal: the first of those is enough.
        {"TransposedPair", kTub, "TUBERAANY", {0, 1}, "TU......."},
        {"SymmetricSquare", kCat, "CATARETEA", {0}, "C........"},
        // Cell (2, 1) rules out all three other Latin squares at once.
        {"LatinSquare", kLatin, "ABCCABBCA", {0, 5}, "A....B..."},
        // ABC BED CFE and its transpose ABC BEF CDE differ from the symmetric square in the four
        // cells at the bottom right, two on the diagonal: the first one off it is taken.
        {"OffTheDiagonalFirst", {"ABC", "BDE", "BED", "BEF", "CDE", "CEF", "CFE"}, "ABCBDECEF", {0, 5}, "A....E..."},
        // Only the centre rules out all three: it beats the cells off the diagonal.
        {"SymmetricLatinSquare", kLatin, "ABCBCACAB", {0, 4}, "A...C...."},
    };
    for (const Row& row : rows) {
        const auto start = Hints(row.square, row.words);
        ASSERT_TRUE(start) << row.name;
        EXPECT_EQ(start->Hints, row.hints) << row.name;
        EXPECT_EQ(start->Grid, row.grid) << row.name;
        EXPECT_EQ(ReferenceGrids(PuzzleOfSquare(3, row.square, start->Hints), row.words),
                  std::vector<std::string>{row.square})
            << row.name;
    }
}

// The greedy choice would take cell 3 first (it rules out four grids) and then need 1 and 2 as
// well; 1 and 2 alone rule out all six.
TEST(OneSolutionHints, FewerThanTheGreedyChoice)
{
    const std::vector<std::uint32_t> differences{0b1010, 0b1010, 0b0010, 0b1100, 0b1100, 0b0100};
    EXPECT_EQ(FewestHintCells(3, differences), (std::vector<int>{1, 2}));
    EXPECT_EQ(FewestHintCells(3, {0b1000, 0b1010}), std::vector<int>{3});
    EXPECT_TRUE(FewestHintCells(3, {}).empty());
}

TEST(OneSolutionHints, MoreGridsThanAreListedAtOnce)
{
    const std::vector<std::string> words = AllWordsOfAB(4);
    const std::string square = "ABABBABAABABBABA";
    ASSERT_GT(ReferenceGrids(PuzzleOfSquare(4, square, {0}), words).size(), 5000u);
    const auto start = Hints(square, words);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->Hints.front(), 0);
    EXPECT_EQ(ReferenceGrids(PuzzleOfSquare(4, square, start->Hints), words), std::vector<std::string>{square});
}

TEST(OneSolutionHints, NothingWhenStoppedOrNotASquareOfTheList)
{
    EXPECT_FALSE(Hints("TUBERAANX", kTub));
    EXPECT_FALSE(Hints("TUBERAAN", kTub));
    EXPECT_FALSE(Hints("", kTub));
    int stop = 1;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    EXPECT_FALSE(OneSolutionHints("TUBERAANY", kTub, hooks));
}

// Generated squares: the reference finds the square and nothing else, and (where the reference
// is quick enough) one hint fewer in any cell leaves more than one grid.
TEST(OneSolutionHints, GeneratedPuzzlesHaveOneSolution)
{
    struct Row {
        const char* list;
        int n;
        bool unique;
        int seeds;
        bool checkFewest;
    };
    for (const Row& row : {Row{"General.Dic", 3, true, 12, true}, Row{"Full.Dic", 3, false, 12, true},
                           Row{"General.Dic", 4, true, 8, true}, Row{"Full.Dic", 4, false, 8, true},
                           Row{"General.Dic", 5, true, 3, false}, Row{"Full.Dic", 5, true, 3, false}}) {
        const ShippedLists& lists = Shipped(row.list, row.n);
        for (int seed = 1; seed <= row.seeds; ++seed) {
            const std::string square = GeneratedSquare(row.n, lists.solver, row.unique, static_cast<std::uint64_t>(seed));
            const auto start = Hints(square, lists.completion);
            ASSERT_TRUE(start) << square;
            ASSERT_EQ(start->Hints.front(), 0) << square;
            const std::vector<std::string> grids =
                ReferenceGrids(PuzzleOfSquare(row.n, square, start->Hints), lists.completion, 2);
            ASSERT_EQ(grids, std::vector<std::string>{square}) << row.list << " " << square;
            if (!row.checkFewest || start->Hints.size() > 3)
                continue;
            // Hint sets one smaller that keep the top-left hint: at most one cell besides it.
            std::vector<std::vector<int>> fewer;
            if (start->Hints.size() == 2)
                fewer.push_back({0});
            else if (start->Hints.size() == 3)
                for (int p = 1; p < row.n * row.n; ++p)
                    fewer.push_back({0, p});
            for (const auto& hints : fewer)
                EXPECT_GT(ReferenceGrids(PuzzleOfSquare(row.n, square, hints), lists.completion, 2).size(), 1u)
                    << square << " with " << hints.size() << " hints";
        }
    }
}

}  // namespace
}  // namespace quadlex
