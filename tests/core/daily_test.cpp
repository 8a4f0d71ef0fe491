// The puzzle of the day: the bounded draw it relies on, the date, the seed, and the puzzles.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "TestWords.h"
#include "core/common/Random.h"
#include "core/search/Daily.h"
#include "core/search/SolutionCount.h"

namespace quadlex {
namespace {

// The words a source gives, one per call.
struct Words {
    std::vector<std::uint64_t> words;
    std::size_t next = 0;
    std::uint64_t operator()() { return words.at(next++); }
};

TEST(DrawBelow, TakesTheFirstWordAtOrAboveTheThresholdModuloTheBound)
{
    const std::uint64_t max = UINT64_MAX;
    struct Case {
        const char* name;
        int bound;
        std::vector<std::uint64_t> words;
        int drawn;
        std::size_t used;
    } cases[] = {
        // 2^64 mod 10 = 6: the words 0 to 5 would give 0 to 5 once more than the others.
        {"below the threshold drawn again", 10, {0, 5, 6, 17}, 6, 3},
        {"the threshold itself is kept", 10, {6}, 6, 1},
        {"the largest word", 10, {max}, 5, 1},
        {"a power of two never redraws", 8, {0, 9}, 0, 1},
        {"bound 1", 1, {12345}, 0, 1},
        // 2^64 mod 3 = 1.
        {"bound 3", 3, {0, 0, 4}, 1, 3},
    };
    for (const Case& c : cases) {
        Words source{c.words};
        EXPECT_EQ(DrawBelow(source, c.bound), c.drawn) << c.name;
        EXPECT_EQ(source.next, c.used) << c.name;
    }
}

TEST(RandomBelow, IsTheEnginesOwnOutputModuloTheBound)
{
    // mt19937_64's output is fixed by the standard, so these draws are the same everywhere.
    for (std::uint64_t seed : {0u, 1u, 5489u, 20261224u}) {
        Random random(seed);
        std::mt19937_64 engine(seed);
        for (int bound : {1, 2, 7, 1000, 2147483647}) {
            const std::uint64_t x = engine();
            ASSERT_GE(x, (0 - static_cast<std::uint64_t>(bound)) % static_cast<std::uint64_t>(bound));
            EXPECT_EQ(random.below(bound), static_cast<int>(x % static_cast<std::uint64_t>(bound)))
                << "seed " << seed << " bound " << bound;
        }
    }
}

TEST(DailyDate, ParsesOnlyRealDaysWrittenInFull)
{
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"2026-12-24", true},  {"2024-02-29", true},  {"2000-02-29", true},  {"0001-01-01", true},
        {"9999-12-31", true},  {"2025-02-29", false}, {"1900-02-29", false}, {"2026-04-31", false},
        {"2026-13-01", false}, {"2026-00-10", false}, {"2026-12-00", false}, {"0000-01-01", false},
        {"2026-1-01", false},  {"2026-12-24x", false}, {"", false},          {"2026/12/24", false},
        {"+026-12-24", false}, {"2026-1a-01", false}, {" 2026-12-2", false},
    };
    for (const auto& c : cases) {
        const std::optional<CivilDate> d = ParseDate(c.text);
        EXPECT_EQ(d.has_value(), c.ok) << c.text;
        if (d) {
            EXPECT_EQ(DateText(*d), c.text);
        }
    }
    EXPECT_EQ(ParseDate("2026-12-24"), (CivilDate{2026, 12, 24}));
    EXPECT_EQ(DailyName({2026, 3, 7}), "Daily 2026-03-07");
}

TEST(DailySeed, IsFnv1aOfTheDateAndSize)
{
    // The published FNV-1a test vectors, then the seed of one day worked out by hand.
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
    EXPECT_EQ(DailySeed({2026, 12, 24}, 5), 0xa345eb02bdadb2f9ull);
    EXPECT_EQ(DailySeed({2026, 12, 24}, 3), 0xa345ed02bdadb65full);
}

using testing::Shipped;
using Lists = testing::ShippedWords;

std::optional<DailyPuzzle> Daily(const CivilDate& date, int n, const std::string& file = "General.Dic")
{
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    const Lists& l = Shipped(file, n);
    return MakeDailyPuzzle(date, n, l.solver, l.completion, hooks, [](std::int64_t) { return true; });
}

TEST(DailyPuzzle, TheSameDayGivesTheSamePuzzleAndOtherDaysOthers)
{
    for (const char* file : {"General.Dic", "Full.Dic"})
        for (int n = 3; n <= 5; ++n) {
            std::set<std::string> squares;
            for (int day = 20; day <= 26; ++day) {
                const CivilDate date{2026, 12, day};
                const std::optional<DailyPuzzle> a = Daily(date, n, file);
                const std::optional<DailyPuzzle> b = Daily(date, n, file);
                ASSERT_TRUE(a && b) << file << " " << n << " " << day;
                EXPECT_EQ(a->Square, b->Square);
                EXPECT_EQ(a->Start.Grid, b->Start.Grid);
                squares.insert(a->Square);
            }
            EXPECT_EQ(squares.size(), 7u) << file << " " << n;
        }
}

TEST(DailyPuzzle, HasUniqueWordsAndOneSolutionByAnIndependentCount)
{
    for (int n = 3; n <= 5; ++n) {
        const std::optional<DailyPuzzle> d = Daily({2026, 12, 24}, n, "Full.Dic");
        ASSERT_TRUE(d);
        EXPECT_TRUE(AllWordsDistinct(n, d->Square)) << d->Square;
        SolveInput in;
        in.N = n;
        in.Grid = d->Start.Grid;
        in.Placed = d->Start.Grid;
        for (std::size_t p = 0; p < d->Square.size(); ++p) {
            if (d->Start.Grid[p] == '.')
                in.Letters += d->Square[p];
            else
                EXPECT_EQ(d->Start.Grid[p], d->Square[p]);
        }
        int stop = 0;
        std::int64_t rows = 0;
        SearchHooks hooks{{}, stop, rows};
        const CountResult count =
            CountSolutions(in, Shipped("Full.Dic", n).completion, 2, hooks, CountRule::Completion);
        EXPECT_EQ(count.Solutions, 1) << d->Square << " " << d->Start.Grid;
    }
}

TEST(DailyPuzzle, AStopOrANoEndsWithoutAPuzzle)
{
    const Lists& l = Shipped("General.Dic", 4);
    int stop = 1;
    std::int64_t tries = 0;
    SearchHooks stopped{{}, stop, tries};
    EXPECT_FALSE(MakeDailyPuzzle({2026, 12, 24}, 4, l.solver, l.completion, stopped, [](std::int64_t) { return true; }));
    // No square at all: a list without words of the size.
    int go = 0;
    SearchHooks hooks{{}, go, tries};
    EXPECT_FALSE(MakeDailyPuzzle({2026, 12, 24}, 4, {}, {}, hooks, [](std::int64_t) { return false; }));
}

}  // namespace
}  // namespace quadlex
