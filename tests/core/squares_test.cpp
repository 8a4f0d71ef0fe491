// Every square of a list against a plain count of the test's own (every choice of N row words,
// kept when its columns are words too), and the counts split over threads against one thread:
// the same numbers, the same grids in the same order, the stop flag and the pump on the calling
// thread only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestWords.h"
#include "StopAtPump.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Generator.h"
#include "core/search/OneSolution.h"
#include "core/search/SolutionCount.h"
#include "core/search/Squares.h"

namespace quadlex {
namespace {

using testing::AllWordsOfAB;

// Every grid whose rows are words of `words` and whose columns are too, in ascending order.
std::vector<std::string> PlainSquares(int n, const std::vector<std::string>& words, bool unique)
{
    const std::set<std::string> known(words.begin(), words.end());
    std::vector<std::string> squares;
    std::vector<std::size_t> pick(static_cast<std::size_t>(n), 0);
    for (;;) {
        std::string grid;
        for (std::size_t r : pick)
            grid += words[r];
        bool columns = true;
        for (int c = 0; c < n && columns; ++c) {
            std::string column;
            for (int r = 0; r < n; ++r)
                column += grid[static_cast<std::size_t>(r * n + c)];
            columns = known.count(column) == 1;
        }
        if (columns && (!unique || AllWordsDistinct(n, grid)))
            squares.push_back(grid);
        std::size_t k = pick.size();
        while (k > 0 && ++pick[k - 1] == words.size())
            pick[--k] = 0;
        if (k == 0)
            break;
    }
    std::sort(squares.begin(), squares.end());
    return squares;
}

struct Listed {
    CountResult result;
    std::vector<std::string> grids;
    std::int64_t tests = 0;
};

Listed Squares(int n, const std::vector<std::string>& words, bool unique, int threads, bool list)
{
    int stop = 0;
    Listed out;
    SearchHooks hooks{{}, stop, out.tests};
    const GridFoundFn found = [&out](std::string_view g) { out.grids.emplace_back(g); };
    out.result = CountSquares(n, words, unique, hooks, threads, list ? found : GridFoundFn{});
    return out;
}

struct TinyList {
    const char* name;
    int n;
    std::vector<std::string> words;
};

void PrintTo(const TinyList& t, std::ostream* out) { *out << t.name; }

class SquaresOfTinyLists : public ::testing::TestWithParam<TinyList> {};

// Counted and listed, unique or not, on one thread and on several: what the plain count finds.
TEST_P(SquaresOfTinyLists, AsThePlainCountFindsThem)
{
    const TinyList& t = GetParam();
    for (bool unique : {false, true}) {
        const std::vector<std::string> plain = PlainSquares(t.n, t.words, unique);
        for (int threads : {1, 2, 5}) {
            const std::string what = (unique ? "unique, " : "") + std::to_string(threads) + " threads";
            const Listed listed = Squares(t.n, t.words, unique, threads, true);
            EXPECT_EQ(listed.grids, plain) << what;
            EXPECT_EQ(listed.result.Solutions, static_cast<std::int64_t>(plain.size())) << what;
            const Listed counted = Squares(t.n, t.words, unique, threads, false);
            EXPECT_EQ(counted.result.Solutions, static_cast<std::int64_t>(plain.size())) << what;
            EXPECT_FALSE(counted.result.Stopped || counted.result.LimitReached) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SquaresOfTinyLists,
    ::testing::Values(
        // TUB ERA ANY and its transpose TEA URN BAY: two grids.
        TinyList{"TransposedPair", 3, {"ANY", "BAY", "ERA", "TEA", "TUB", "URN"}},
        // CAT ARE TEA is its own transpose: one grid, and none with unique words.
        TinyList{"SymmetricSquare", 3, {"ARE", "CAT", "TEA"}},
        // The twelve Latin squares of A, B, C, four of them symmetric.
        TinyList{"LatinSquares", 3, {"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"}},
        TinyList{"NoSquare", 3, {"ABC", "DEF", "XYZ"}},
        TinyList{"RepeatedWords", 3, {"ABA", "BAB"}},
        // Every grid of A and B is a square: 2^16, more than one part holds.
        TinyList{"EveryGridOfAB", 4, AllWordsOfAB(4)},
        TinyList{"Size2", 2, {"AB", "BA", "BB", "CA"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CountSquares, WordsOfOtherLengthsAndOrderAreIgnored)
{
    const Listed l =
        Squares(3, {"TUB", "ERA", "ANY", "TEA", "URN", "BAY", "TUBS", "A1B", "ANY", "bat"}, false, 3, true);
    EXPECT_EQ(l.grids, (std::vector<std::string>{"TEAURNBAY", "TUBERAANY"}));
    EXPECT_EQ(Squares(3, {}, false, 4, false).result.Solutions, 0);
    EXPECT_EQ(Squares(6, AllWordsOfAB(6), false, 1, false).result.Solutions, 0);
}

// ---------------------------------------------------------------------------------------------
// The shipped lists: threads against one thread.

using testing::Shipped;
using testing::ShippedWords;

TEST(CountSquares, ThreadsGiveWhatOneThreadGives)
{
    for (const char* file : {"General.Dic", "Full.Dic"}) {
        const std::vector<std::string>& words = Shipped(file, 3).solver;
        const Listed one = Squares(3, words, false, 1, true);
        ASSERT_GT(one.grids.size(), 1000u) << file;
        EXPECT_TRUE(std::is_sorted(one.grids.begin(), one.grids.end())) << file;
        for (int threads : {2, 7}) {
            const Listed many = Squares(3, words, false, threads, true);
            EXPECT_EQ(many.grids, one.grids) << file << " on " << threads;
            EXPECT_EQ(many.tests, one.tests) << file << " on " << threads;
            const Listed counted = Squares(3, words, true, threads, false);
            EXPECT_EQ(counted.result.Solutions, Squares(3, words, true, 1, false).result.Solutions) << file;
        }
    }
}

SolveInput NoHintPuzzle(const std::string& square)
{
    SolveInput in;
    in.N = 5;
    in.Grid = in.Placed = std::string(25, '.');
    in.Letters = square;
    SortLetters(in.Letters);
    return in;
}

Listed CountOf(const SolveInput& in, const std::vector<std::string>& words, std::int64_t limit, int threads,
               bool list)
{
    int stop = 0;
    Listed out;
    SearchHooks hooks{{}, stop, out.tests};
    const GridFoundFn found = [&out](std::string_view g) { out.grids.emplace_back(g); };
    out.result = CountSolutions(in, words, limit, hooks, CountRule::Completion, list ? found : GridFoundFn{}, threads);
    return out;
}

// A puzzle's grids, listed or counted, to the end or to a limit, and the hints that come of
// them: the same on any number of threads.
TEST(CountSolutions, ThreadsGiveWhatOneThreadGives)
{
    const ShippedWords& lists = Shipped("Full.Dic", 5);
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Random random(seed);
        int stop = 0;
        std::int64_t tries = 0;
        SearchHooks hooks{{}, stop, tries};
        const std::string square =
            GenerateQuadlex(5, true, lists.solver, random, hooks, [](std::int64_t) { return true; }).value();
        const SolveInput in = NoHintPuzzle(square);
        const Listed one = CountOf(in, lists.completion, 0, 1, true);
        ASSERT_GE(one.grids.size(), 2u) << square;   // the square and its transpose at least
        const std::int64_t limit = static_cast<std::int64_t>(one.grids.size()) / 2;
        const Listed oneLimited = CountOf(in, lists.completion, limit, 1, true);
        for (int threads : {3, 12}) {
            const Listed many = CountOf(in, lists.completion, 0, threads, true);
            EXPECT_EQ(many.grids, one.grids) << square;
            EXPECT_EQ(many.tests, one.tests) << square;
            EXPECT_EQ(CountOf(in, lists.completion, 0, threads, false).result.Solutions, one.result.Solutions);
            const Listed limited = CountOf(in, lists.completion, limit, threads, true);
            EXPECT_EQ(limited.grids, oneLimited.grids) << square;
            EXPECT_TRUE(limited.result.LimitReached);
            const Listed counted = CountOf(in, lists.completion, limit, threads, false);
            EXPECT_EQ(counted.result.Solutions, limit);
            EXPECT_TRUE(counted.result.LimitReached);
            SearchHooks hintHooks{{}, stop, tries};
            const auto hintsOne = OneSolutionHints(square, lists.completion, hintHooks, 1);
            const auto hintsMany = OneSolutionHints(square, lists.completion, hintHooks, threads);
            ASSERT_TRUE(hintsOne && hintsMany);
            EXPECT_EQ(hintsMany->Hints, hintsOne->Hints) << square;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The driver: the stop flag, and the caller's pump and grids on the caller's thread only.

// The flag raised while the tree is cut, and while the workers walk its parts (listed or
// counted): the count ends, nothing of the caller's runs after the pump that raised it, and
// every pump and every grid handed over is on the calling thread.
TEST(SplitCount, TheStopFlagEndsItAtThePump)
{
    const std::vector<std::string>& words = Shipped("Full.Dic", 5).solver;
    for (bool whileWalking : {false, true})
        for (bool list : {false, true}) {
            const std::string what = std::string(whileWalking ? "walking" : "cutting") + (list ? ", listed" : "");
            CountProgress progress;
            int stop = 0, pumps = 0, pumpsAfterStop = 0;
            std::int64_t tests = 0, listed = 0;
            const std::thread::id caller = std::this_thread::get_id();
            bool elsewhere = false;
            SearchHooks hooks{[&] {
                                  elsewhere = elsewhere || std::this_thread::get_id() != caller;
                                  pumpsAfterStop += stop;
                                  // While cutting, Parts is still 0.
                                  if ((progress.Parts > 0) == whileWalking && ++pumps == 2)
                                      stop = 1;
                              },
                              stop, tests, std::chrono::nanoseconds(0)};
            const GridFoundFn found = [&](std::string_view) {
                elsewhere = elsewhere || std::this_thread::get_id() != caller;
                ++listed;
            };
            const CountResult r = CountSquares(5, words, false, hooks, 4, list ? found : GridFoundFn{}, &progress);
            EXPECT_TRUE(r.Stopped) << what;
            EXPECT_FALSE(r.LimitReached) << what;
            EXPECT_EQ(pumps, 2) << what;
            EXPECT_EQ(pumpsAfterStop, 0) << what;
            EXPECT_LT(r.Solutions, 5463044) << what;
            EXPECT_FALSE(elsewhere) << what;
            EXPECT_EQ(list ? r.Solutions : 0, listed) << what;
        }
    // Raised before the count starts: nothing is counted, nothing pumped.
    testing::StopAtPump before(1);
    before.Stop = 1;
    const CountResult r = CountSquares(5, words, false, before.Hooks, 4);
    EXPECT_TRUE(r.Stopped);
    EXPECT_EQ(r.Solutions, 0);
    EXPECT_EQ(before.Pumps, 0);
}

}  // namespace
}  // namespace quadlex
