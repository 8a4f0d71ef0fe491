// The puzzle of the day: the bounded draw it relies on, the date, the seed, the schedule of a
// list with levels and the generator's draw of one without, and the puzzles.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <numeric>

#include "TestWords.h"
#include "core/common/Random.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Daily.h"
#include "core/search/SolutionCount.h"

namespace quadlex {
namespace {

// The words a source gives, one per call.
struct Words {
    // A fixed script in place of a random engine, so a test decides exactly which words the draw
    // sees.
    std::vector<std::uint64_t> words;
    // Also tells how many words were consumed, since it goes up by one per call.
    std::size_t next = 0;
    // at() throws past the end, so a draw that asks for more words than the case lists fails
    // instead of reading beyond the vector.
    std::uint64_t operator()() { return words.at(next++); }
};

// Words below 2^64 mod bound are thrown away, so that the words left split evenly among the
// results. Each case checks both the number drawn and how many words it took.
TEST(DrawBelow, TakesTheFirstWordAtOrAboveTheThresholdModuloTheBound)
{
    // 2^64 - 1 ends in the digit 5, hence the 5 expected for it with bound 10.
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
        // In the first case 0 and 5 are rejected and 6 is taken, so three words are used and 17
        // stays unread. A wrong threshold could still give the right number but not the right
        // count.
        EXPECT_EQ(source.next, c.used) << c.name;
    }
}

// Runs a Random and a bare engine of the same seed side by side, one output each per bound.
TEST(RandomBelow, IsTheEnginesOwnOutputModuloTheBound)
{
    // mt19937_64's output is fixed by the standard, so these draws are the same everywhere.
    for (std::uint64_t seed : {0u, 1u, 5489u, 20261224u}) {
        Random random(seed);
        std::mt19937_64 engine(seed);
        for (int bound : {1, 2, 7, 1000, 2147483647}) {
            const std::uint64_t x = engine();
            // The right side is 2^64 mod bound, worked out by unsigned wrap-around; for bound 7 it
            // is 2. An output below it would be redrawn by Random but not by the bare engine, and
            // the two would be out of step from then on, so the test stops there.
            ASSERT_GE(x, (0 - static_cast<std::uint64_t>(bound)) % static_cast<std::uint64_t>(bound));
            EXPECT_EQ(random.below(bound), static_cast<int>(x % static_cast<std::uint64_t>(bound)))
                << "seed " << seed << " bound " << bound;
        }
    }
}

TEST(DailyDate, ParsesOnlyRealDaysWrittenInFull)
{
    // The calendar cases cover the century rule: 2000 is divisible by 400 and has a 29 February,
    // 1900 is not and has none. Others have the full ten characters but a sign, a space or a
    // letter where a digit belongs, so checking the length alone is not enough.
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
        // A date that parses must print back as the same text, which also pins the leading zeros,
        // as in 0001-01-01.
        if (d) {
            EXPECT_EQ(DateText(*d), c.text);
        }
    }
    EXPECT_EQ(ParseDate("2026-12-24"), (CivilDate{2026, 12, 24}));
    EXPECT_EQ(DailyName({2026, 3, 7}), "Daily 2026-03-07");
    // A name the day's puzzle is stored under, the number of a taken name included.
    const struct {
        // The number after the date starts at 2, so a 1 is refused, as are a trailing space and a
        // lower-case prefix. The twenty-digit number does not fit in 64 bits and must be refused,
        // not wrapped round to some valid value.
        const char* name;
        std::optional<CivilDate> day;
    } names[] = {
        {"Daily 2026-03-07", CivilDate{2026, 3, 7}}, {"Daily 2026-03-07 2", CivilDate{2026, 3, 7}},
        {"Daily 2026-03-07 12", CivilDate{2026, 3, 7}}, {"Daily 2026-03-07 1", std::nullopt},
        {"Daily 2026-03-07 x", std::nullopt},       {"Daily 2026-03-07 ", std::nullopt},
        {"Daily 2026-02-30", std::nullopt},         {"daily 2026-03-07", std::nullopt},
        {"GenCase", std::nullopt},                  {"Daily 2026-03-07 99999999999999999999", std::nullopt},
    };
    for (const auto& n : names)
        EXPECT_EQ(DailyDayOfName(n.name), n.day) << n.name;
}

TEST(DailySeed, IsFnv1aOfTheDateAndSize)
{
    // The published FNV-1a test vectors, then the seed of one day worked out by hand.
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
    // The size is hashed along with the date, so the 5x5 and 3x3 of one day get different seeds.
    // Fixed values are compared because a change to the hashed text would change the draw of every
    // day.
    EXPECT_EQ(DailySeed({2026, 12, 24}, 5), 0xa345eb02bdadb2f9ull);
    EXPECT_EQ(DailySeed({2026, 12, 24}, 3), 0xa345ed02bdadb65full);
}

// Day numbers count from 1 January 1970 as 0 and go negative before it. The schedule steps through
// days with them, so both directions must agree.
TEST(DailyDate, DayNumbersRunAcrossMonthsYearsAndLeapDays)
{
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    // 56 years of 365 days are 20440, and the 14 leap days from 1972 to 2024 bring it to 20454.
    EXPECT_EQ(DayNumber({2026, 1, 1}), 20454);
    EXPECT_EQ(DayNumber({1969, 12, 31}), -1);
    for (const CivilDate d : {CivilDate{2028, 2, 29}, CivilDate{2026, 12, 31}, CivilDate{1900, 3, 1}, CivilDate{9999, 12, 31}})
        EXPECT_EQ(DateOfDayNumber(DayNumber(d)), d) << DateText(d);
    // One day after 28 February is the 29th in 2028, a leap year, but 1 March in 2027.
    EXPECT_EQ(DateOfDayNumber(DayNumber({2028, 2, 28}) + 1), (CivilDate{2028, 2, 29}));
    EXPECT_EQ(DateOfDayNumber(DayNumber({2027, 2, 28}) + 1), (CivilDate{2027, 3, 1}));
}

using testing::Shipped;
using Lists = testing::ShippedWords;

// Reads the levels that belong to a shipped list, for one size.
EverydaySource Levels(const std::string& file, int n)
{
    EverydaySource source;
    std::string error;
    // EXPECT and not ASSERT, because a googletest ASSERT can only be used in a function returning
    // void. After a failure the source is returned as it stands.
    EXPECT_EQ(ReadEverydaySource(QUADLEX_SOURCE_DIR "/data/" + file, n, source, error), ReadOutcome::Read) << error;
    return source;
}

// Keeps the squares of each list and size for the whole run, as several tests ask for the same
// ones.
const std::vector<std::string>& ScheduleOf(const std::string& file, int n)
{
    static std::map<std::pair<std::string, int>, std::vector<std::string>> cache;
    // Looking up a new key inserts an empty vector, which then means "not made yet". References
    // into a std::map stay valid when more keys are added, so callers may hold one across further
    // calls.
    std::vector<std::string>& squares = cache[{file, n}];
    if (squares.empty())
        squares = DailySquares(n, Shipped(file, n).solver, Levels(file, n), 4);
    return squares;
}

// A square and its transpose as one: the first of the two.
std::string OneWayRound(const std::string& square, int n) { return std::min(square, Transposed(square, n)); }

// Walks every day of the five years and demands a new square each time, with a square and its
// transpose counted as the same one.
TEST(DailySchedule, NoFiveByFiveSquareRepeatsFrom2026To2030OnEitherList)
{
    for (const char* file : {"General.Dic", "Full.Dic"}) {
        const std::vector<std::string>& squares = ScheduleOf(file, 5);
        // The whole table beside the list, whatever the weights of its draw.
        EXPECT_EQ(squares.size(), 6535u) << file;
        std::set<std::string> seen;
        // Set once a day shows the later of the two ways round. Without it the test would also
        // pass if the schedule always gave the first.
        bool transposed = false;
        int days = 0;
        // Both end days are included: five years of 365 days and the leap day of 2028 make 1826.
        for (long d = DayNumber({2026, 1, 1}); d <= DayNumber({2030, 12, 31}); ++d, ++days) {
            const std::string square = ScheduledSquare(squares, 5, DateOfDayNumber(d));
            transposed = transposed || square != OneWayRound(square, 5);
            // insert reports false for a square already in the set, so the failure names the first
            // day that repeats one.
            EXPECT_TRUE(seen.insert(OneWayRound(square, 5)).second) << file << " " << DateText(DateOfDayNumber(d));
        }
        EXPECT_EQ(days, 1826);
        EXPECT_EQ(seen.size(), 1826u) << file;
        EXPECT_TRUE(transposed) << "some days show their square the other way round";
    }
}

// The 3x3 cycle is short enough to be walked day by day. The 4x4 one is checked through its order
// instead.
TEST(DailySchedule, ThreeByThreeAndFourByFourCycleThroughEverySquareFirst)
{
    const std::vector<std::string>& three = ScheduleOf("General.Dic", 3);
    const std::vector<std::string>& four = ScheduleOf("General.Dic", 4);
    EXPECT_EQ(three.size(), 7971u);
    EXPECT_EQ(four.size(), 89681u);
    // Every 3x3 square once in the first cycle of days, then the next cycle begins.
    std::set<std::string> seen;
    // Counting from the schedule's own start puts the loop exactly on one cycle; from another day
    // it could straddle two orders and see repeats.
    const long start = DayNumber(kScheduleStart);
    for (long d = start; d < start + static_cast<long>(three.size()); ++d)
        seen.insert(OneWayRound(ScheduledSquare(three, 3, DateOfDayNumber(d)), 3));
    EXPECT_EQ(seen.size(), three.size());
    // Places are counted from the start, so day 7971 is the first of cycle 1 and must take the
    // first entry of that cycle's order.
    EXPECT_EQ(ScheduledPlace(three.size(), 3, static_cast<long>(three.size())), ScheduleOrder(three.size(), 3, 1)[0]);
    // The 4x4 cycle is an order of all its squares, and the days take it place by place.
    std::vector<std::size_t> order = ScheduleOrder(four.size(), 4, 0);
    // Must come before the sort below, which destroys the order. Day 12345 is less than 89681, so
    // it still lies in cycle 0.
    EXPECT_EQ(ScheduledPlace(four.size(), 4, 12345), order[12345]);
    // Sorted, the order must equal 0, 1, 2 and so on up to the last place: each square once, with
    // none left out.
    std::sort(order.begin(), order.end());
    std::vector<std::size_t> all(four.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    EXPECT_TRUE(order == all);
}

// Uses a tiny table and small counts, so that the merging of transposes and the edges of the
// cycles can be followed by hand.
TEST(DailySchedule, ASquareAndItsTransposeAreOneAndEveryCycleIsWhole)
{
    // A table written by hand: a square both ways round, out of order.
    EverydaySource source;
    std::string error;
    // BOWARETED read down gives BAT ORE WED, so the second and third rows are one square.
    ASSERT_TRUE(source.Table.emplace().Parse("CATAREWED 1\nBOWARETED 1\nBATOREWED 0\n", error)) << error;
    const std::vector<std::string> squares = DailySquares(3, {}, source);
    // Three rows give two squares: each is kept in the way round that sorts first, and the result
    // is sorted too.
    EXPECT_EQ(squares, (std::vector<std::string>{"BATOREWED", "CATAREWED"}));
    // Days before the start as well as after: each run of `count` days from a cycle's start
    // gives every place once.
    for (std::size_t count : {1u, 2u, 7u}) {
        // Negative cycles are the days before the start. With count 7, cycle -2 runs from day -14
        // to day -8, where plain truncating division would split the run between two cycles.
        for (long cycle = -2; cycle <= 2; ++cycle) {
            std::set<std::size_t> places;
            for (long d = cycle * static_cast<long>(count); d < (cycle + 1) * static_cast<long>(count); ++d)
                places.insert(ScheduledPlace(count, 3, d));
            EXPECT_EQ(places.size(), count) << count << " cycle " << cycle;
            // As many different places as days, the largest being count - 1, leaves exactly 0 to
            // count - 1.
            EXPECT_EQ(*places.rbegin(), count - 1);
        }
    }
}

// Makes the daily by the full route, reading the levels beside the list.
std::optional<DailyPuzzle> Scheduled(const CivilDate& date, int n, const std::string& file)
{
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    const Lists& l = Shipped(file, n);
    // The callback says no whenever it is asked, yet the tests below still get their puzzle: a
    // list with levels does not depend on a yes.
    return MakeDaily(date, n, l.solver, l.completion, Levels(file, n), hooks, [](std::int64_t) { return false; });
}

// The puzzle's solutions by a count of its own, up to 2.
int Solutions(const DailyPuzzle& d, int n, const std::string& file)
{
    // The start grid is given as both the grid and the placed letters, and the rest of the square
    // goes into the pool, so the count begins where a player does.
    SolveInput in;
    in.N = n;
    in.Grid = d.Start.Grid;
    in.Placed = d.Start.Grid;
    in.Letters = PoolOf(d.Square, d.Start.Grid);
    int stop = 0;
    std::int64_t rows = 0;
    SearchHooks hooks{{}, stop, rows};
    // A limit of 2 is enough: a second solution already disproves uniqueness, and a result of 1
    // means the search found no other.
    return static_cast<int>(CountSolutions(in, Shipped(file, n).completion, 2, hooks, CountRule::Completion).Solutions);
}

// Compares two routes to the same day, so that squares prepared beforehand can stand in for
// reading the list without changing the puzzle.
TEST(DailySchedule, TheSameDayAndListGiveTheSamePuzzleOfOneSolutionAtMedium)
{
    for (const char* file : {"General.Dic", "Full.Dic"})
        for (int n = 3; n <= 5; ++n) {
            const CivilDate date{2027, 3, 14};
            // Once from the list, once from its squares made beforehand.
            const std::optional<DailyPuzzle> a = Scheduled(date, n, file);
            int stop = 0;
            std::int64_t tries = 0;
            SearchHooks hooks{{}, stop, tries};
            const std::optional<DailyPuzzle> b = MakeScheduledDaily(
                date, n, ScheduleOf(file, n), LevelWords(Shipped(file, n).completion, n), hooks, 3);
            // Stops here if either is missing, since the lines below dereference both.
            ASSERT_TRUE(a && b) << file << " " << n;
            EXPECT_EQ(a->Square, b->Square);
            EXPECT_EQ(a->Start.Grid, b->Start.Grid);
            // Ties the puzzle to the schedule: two routes that agreed on some other square would
            // pass the comparisons above.
            EXPECT_EQ(a->Square, ScheduledSquare(ScheduleOf(file, n), n, date));
            EXPECT_TRUE(AllWordsDistinct(n, a->Square)) << a->Square;
            EXPECT_EQ(Solutions(*a, n, file), 1) << a->Square << " " << a->Start.Grid;
            // Forced cells suffice (Medium), or word steps alone (Easy).
            EXPECT_TRUE(a->Level == Difficulty::Medium || a->Level == Difficulty::Easy) << file << " " << n;
            // Each starting letter has one entry in Hints, so the list and the grid cannot drift
            // apart.
            EXPECT_EQ(a->Start.Hints.size(), static_cast<std::size_t>(CountLetters(a->Start.Grid)));
        }
}

// Two separate reasons to end empty-handed, each set up with the other one absent.
TEST(DailySchedule, AStopOrNoSquaresEndWithoutAPuzzle)
{
    // Set before the call, so the search is told to stop from the outset although it has a full
    // schedule to work with.
    int stop = 1;
    std::int64_t tries = 0;
    SearchHooks stopped{{}, stop, tries};
    const LevelWords words(Shipped("General.Dic", 5).completion, 5);
    EXPECT_FALSE(MakeScheduledDaily({2026, 12, 24}, 5, ScheduleOf("General.Dic", 5), words, stopped));
    // A fresh flag that stays 0, so the missing puzzle can only come from the empty list of
    // squares.
    int go = 0;
    SearchHooks hooks{{}, go, tries};
    EXPECT_FALSE(MakeScheduledDaily({2026, 12, 24}, 5, {}, words, hooks));
}

// The generator's draw, as used for a list without levels: no levels are passed in, and the
// callback agrees each time it is asked.
std::optional<DailyPuzzle> Daily(const CivilDate& date, int n, const std::string& file = "General.Dic")
{
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    const Lists& l = Shipped(file, n);
    return MakeDailyPuzzle(date, n, l.solver, l.completion, hooks, [](std::int64_t) { return true; });
}

// Makes each day twice to show that it repeats, then counts the squares of a week to show that the
// days differ.
TEST(DailyPuzzle, TheSameDayGivesTheSamePuzzleAndOtherDaysOthers)
{
    for (const char* file : {"General.Dic", "Full.Dic"})
        for (int n = 3; n <= 5; ++n) {
            // New for each list and size, so days are compared only within one size. The squares
            // go in as they are; a transpose would count as another square here.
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
            // Seven dates, 20 to 26 December, must leave seven entries; one square used twice
            // would leave six.
            EXPECT_EQ(squares.size(), 7u) << file << " " << n;
        }
}

// Counts the solutions again with CountSolutions, without relying on what the generator says of
// its own puzzle.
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
        // Splits the square in one pass: cells the start leaves empty give their letter to the
        // pool, and the others must show the square's own letter, so together they make up the
        // whole square.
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

// The first call has real word lists and a willing callback, so the raised stop flag is the only
// thing that can end it.
TEST(DailyPuzzle, AStopOrANoEndsWithoutAPuzzle)
{
    const Lists& l = Shipped("General.Dic", 4);
    int stop = 1;
    std::int64_t tries = 0;
    SearchHooks stopped{{}, stop, tries};
    EXPECT_FALSE(MakeDailyPuzzle({2026, 12, 24}, 4, l.solver, l.completion, stopped, [](std::int64_t) { return true; }));
    // No square at all: a list without words of the size.
    int go = 0;
    // The flag is clear for the second call, which ends because the lists are empty and the
    // callback says no.
    SearchHooks hooks{{}, go, tries};
    EXPECT_FALSE(MakeDailyPuzzle({2026, 12, 24}, 4, {}, {}, hooks, [](std::int64_t) { return false; }));
}

}  // namespace
}  // namespace quadlex
