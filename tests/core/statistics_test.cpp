// The records file: what a solve does to its kind's records, where the file lives, and files
// that are damaged or can't be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "InstalledPlaces.h"
#include "TempDir.h"
#include "core/play/PlayClock.h"
#include "core/play/Statistics.h"
#include "core/store/Places.h"

namespace quadlex {
namespace {

// Plays solves into records files in temporary folders, then checks what the call hands back, what
// a fresh read finds and the text left on disk. Tables of steps share one file, so a row starts
// from what the row before it left, and the order of rows matters. The kinds' records and the
// daily streak live in separate sections of the same Statistics.ini, and neither may disturb the
// other. The clock tests use no file and no real time: they pass in readings in milliseconds and
// check the sums.
std::string ReadText(const std::string& path)
{
    // Binary mode keeps line ends as stored, so checks for CR LF or LF hold even where text mode
    // would translate them.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Takes seconds for short tables but hands on milliseconds: 90 becomes 90000. The defaults make a
// 4x4 Large solve without hints.
SolveFigures Solve(int score, std::int64_t seconds, int size = 4, int dictionary = 1, int hints = 0)
{
    return {size, dictionary, score, seconds * 1000, hints};
}

TEST(Statistics, EachSolveOfAKindCountsAndARecordFallsOnlyWhenBeaten)
{
    struct Step {
        const char* name;
        SolveFigures solve;
        // The values run solved, best score, fastest ms, solved without hints, which is not the
        // order of the keys in the file.
        KindRecord after;
        const char* message;
    } steps[] = {
        {"the first solve sets both records, beating none", Solve(20, 90), {1, 20, 90000, 1}, ""},
        {"slower and lower", Solve(12, 100), {2, 20, 90000, 2}, ""},
        {"equal is no record", Solve(20, 90), {3, 20, 90000, 3}, ""},
        {"faster only, with two hints", Solve(18, 83, 4, 1, 2), {4, 20, 83000, 3}, "New record: fastest 4x4 Large puzzle, 1:23"},
        {"higher only", Solve(28, 200), {5, 28, 83000, 4}, "New record: best score for a 4x4 Large puzzle, 28"},
        {"both at once", Solve(30, 61), {6, 30, 61000, 5},
         "New record: fastest 4x4 Large puzzle, 1:01\rNew record: best score for a 4x4 Large puzzle, 30"},
        {"a negative score after many hints", Solve(-3, 300, 4, 1, 19), {7, 30, 61000, 5}, ""},
    };
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    for (const Step& s : steps) {
        RecordChange change;
        std::string error;
        // A failed step ends the test, since later rows count on its solve being in the file.
        ASSERT_TRUE(RecordSolve(places, s.solve, change, error)) << s.name << ": " << error;
        EXPECT_EQ(change.After, s.after) << s.name;
        EXPECT_EQ(RecordMessage(s.solve, change).Filled(), s.message) << s.name;
        // Reading the file again shows that the new record was stored, not just returned.
        EXPECT_EQ(ReadStatistics(places.statisticsIni).Of(4, 1), s.after) << s.name;
    }
    // Compares the whole file, so key order and line ends count too. Seven solves less the two
    // with hints give WithoutHints=5.
    EXPECT_EQ(ReadText(places.statisticsIni), "[4x4 Large]\nSolved=7\nWithoutHints=5\nBestScore=30\nFastestMs=61000\n");
}

TEST(Statistics, KindsAreKeptApart)
{
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    RecordChange change;
    std::string error;
    ASSERT_TRUE(RecordSolve(places, Solve(16, 40, 3, 0), change, error)) << error;
    ASSERT_TRUE(RecordSolve(places, Solve(40, 300, 5, 1), change, error)) << error;
    ASSERT_TRUE(RecordSolve(places, Solve(10, 50, 3, 0), change, error)) << error;
    const Statistics s = ReadStatistics(places.statisticsIni);
    // The second 3x3 Medium solve is lower (10 against 16) and slower (50 s against 40 s), so it
    // raises only the two counts.
    EXPECT_EQ(s.Of(3, 0), (KindRecord{2, 16, 40000, 2}));
    EXPECT_EQ(s.Of(5, 1), (KindRecord{1, 40, 300000, 1}));
    // These are the four kinds not played above. The first pair is spelled out so that the type of
    // the braced ones after it can be deduced.
    for (const auto& [size, dictionary] : {std::pair{3, 1}, {4, 0}, {4, 1}, {5, 0}})
        EXPECT_EQ(s.Of(size, dictionary), KindRecord{}) << KindName(size, dictionary);
    EXPECT_FALSE(HasRecords(6, 0));
    EXPECT_FALSE(HasRecords(3, 2));
}

TEST(Statistics, ValuesThatAreNoRecordReadAsNoneAndAreWrittenAfresh)
{
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    // Bad values of several sorts: no number, empty, negative, too large for a 32-bit int, and
    // digits with a letter after them. The last line has no equals sign.
    dir.Write("Statistics.ini", "; kept\r\n[3x3 Medium]\r\nSolved=abc\r\nBestScore=\r\nFastestMs=-5\r\n"
                                "[4x4 Medium]\r\nSolved=-2\r\nBestScore=99999999999\r\nFastestMs=12x\r\n"
                                "garbage line\r\n");
    const Statistics before = ReadStatistics(places.statisticsIni);
    EXPECT_EQ(before.Of(3, 0), KindRecord{});
    EXPECT_EQ(before.Of(4, 0), KindRecord{});
    RecordChange change;
    std::string error;
    ASSERT_TRUE(RecordSolve(places, Solve(9, 70, 3, 0), change, error)) << error;
    EXPECT_EQ(change.Before, KindRecord{});
    // With nothing valid before it, this solve counts as the kind's first: it sets both records
    // but is not reported as beating any.
    EXPECT_FALSE(change.BestScoreFell || change.FastestFell);
    EXPECT_EQ(ReadStatistics(places.statisticsIni).Of(3, 0), (KindRecord{1, 9, 70000, 1}));
    // The rest of the file is left as it was.
    const std::string text = ReadText(places.statisticsIni);
    EXPECT_NE(text.find("; kept\r\n"), std::string::npos);
    // Only the section of the solved kind is rewritten; another kind's damaged values stay in the
    // file even though they read as none.
    EXPECT_NE(text.find("[4x4 Medium]\r\nSolved=-2\r\n"), std::string::npos);
}

TEST(Statistics, AFileOfNoIniTextIsRebuiltAndAnUnreadableOneLeftAlone)
{
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    RecordChange change;
    std::string error;
    // What a crash can leave of a file: zeros.
    dir.Write("Statistics.ini", std::string(64, '\0'));
    EXPECT_EQ(ReadStatistics(places.statisticsIni).Of(3, 0), KindRecord{});
    ASSERT_TRUE(RecordSolve(places, Solve(5, 20, 3, 0), change, error)) << error;
    // An exact match, so none of the 64 zero bytes may survive in front of the new section.
    EXPECT_EQ(ReadText(places.statisticsIni), "[3x3 Medium]\nSolved=1\nWithoutHints=1\nBestScore=5\nFastestMs=20000\n");

    // A folder in the file's place is not the program's to replace.
    testing::TempDir other;
    std::filesystem::create_directory(other.Path("Statistics.ini"));
    // The failure must come back as false with a reason in the error text, and the folder must
    // still be there afterwards.
    EXPECT_FALSE(RecordSolve(PortablePlaces(other.Dir()), Solve(5, 20, 3, 0), change, error));
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(other.Path("Statistics.ini")));
}

TEST(Statistics, InstalledTheFirstSolveMakesTheUsersDataFolder)
{
    testing::TempDir home;
    const Places installed = testing::InstalledPlaces(home);
    RecordChange change;
    std::string error;
    ASSERT_TRUE(RecordSolve(installed, Solve(1, 1, 3, 0), change, error)) << error;
    // Installed, the file belongs in data/quadlex under the home folder, while portable places
    // keep it directly in the given folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(home.Path("data/quadlex/Statistics.ini")));
}

TEST(DailyStreak, DaysInARowAcrossMonthAndYearEndsAPastDayAndAMissedDay)
{
    struct Step {
        const char* name;
        // `day` is the date of the daily puzzle and `today` the date it is solved. They differ
        // only in the row where January 2 is played on January 4: that adds to the days solved but
        // leaves the streak at 1.
        CivilDate day, today;
        int streak, longest, solved;   // after the solve
        CivilDate shownOn;
        // A streak still stands on the day after its last solve and is 0 a day later: solved up to
        // January 1, it shows 3 on January 2 and 0 on January 3.
        int shown;                     // the streak as it stands on `shownOn`
    } steps[] = {
        {"the first daily", {2026, 12, 30}, {2026, 12, 30}, 1, 1, 1, {2026, 12, 31}, 1},
        {"the next day", {2026, 12, 31}, {2026, 12, 31}, 2, 2, 2, {2026, 12, 31}, 2},
        {"over the year's end", {2027, 1, 1}, {2027, 1, 1}, 3, 3, 3, {2027, 1, 2}, 3},
        {"the same day again counts once", {2027, 1, 1}, {2027, 1, 1}, 3, 3, 3, {2027, 1, 1}, 3},
        {"a day missed: the streak is broken by then", {2027, 1, 1}, {2027, 1, 1}, 3, 3, 3, {2027, 1, 3}, 0},
        {"and starts again", {2027, 1, 3}, {2027, 1, 3}, 1, 3, 4, {2027, 1, 3}, 1},
        {"the missed day played later counts, but mends nothing", {2027, 1, 2}, {2027, 1, 4}, 1, 3, 5,
         {2027, 1, 4}, 1},
        {"over a month's end in a leap year", {2028, 2, 28}, {2028, 2, 28}, 1, 3, 6, {2028, 2, 29}, 1},
        {"February 29", {2028, 2, 29}, {2028, 2, 29}, 2, 3, 7, {2028, 3, 1}, 2},
        {"March 1", {2028, 3, 1}, {2028, 3, 1}, 3, 3, 8, {2028, 3, 1}, 3},
        {"a new longest streak", {2028, 3, 2}, {2028, 3, 2}, 4, 4, 9, {2028, 3, 2}, 4},
        {"December 31 of a leap year, its 366th day", {2028, 12, 31}, {2028, 12, 31}, 1, 4, 10, {2028, 12, 31}, 1},
    };
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    for (const Step& s : steps) {
        DailyRecord after;
        std::string error;
        ASSERT_TRUE(RecordDailySolve(places, s.day, s.today, after, error)) << s.name << ": " << error;
        EXPECT_EQ(after, ReadDailyRecord(places.statisticsIni)) << s.name;
        EXPECT_EQ(after.Streak, s.streak) << s.name;
        EXPECT_EQ(after.Longest, s.longest) << s.name;
        EXPECT_EQ(after.DaysSolved, s.solved) << s.name;
        EXPECT_EQ(StreakOn(after, s.shownOn), s.shown) << s.name;
    }
    // The records of the kinds are untouched, and the other way round.
    RecordChange change;
    std::string error;
    // An ordinary solve leaves the days solved at 10, and the kind's count of 1 shows that the
    // dailies above added nothing to it.
    ASSERT_TRUE(RecordSolve(places, Solve(20, 90), change, error));
    EXPECT_EQ(ReadDailyRecord(places.statisticsIni).DaysSolved, 10);
    EXPECT_EQ(ReadStatistics(places.statisticsIni).Of(4, 1).Solved, 1);
    const std::string text = ReadText(places.statisticsIni);
    EXPECT_NE(text.find("[Daily]\nStreak=1\nStreakDay=2028-12-31\nLongest=4\nDaysSolved=10\n"), std::string::npos)
        << text;
    // Day 366 (bit 365) is in the first digit; days 1 and 2 of 2027 are the lowest two bits.
    EXPECT_NE(text.find("Days2028=2"), std::string::npos) << text;
    // January 1, 2 and 3 of 2027 were solved, so bits 0, 1 and 2 give 1 + 2 + 4 = 7. A digit holds
    // four bits, so 92 digits have room for 366 days.
    EXPECT_NE(text.find("Days2027=" + std::string(91, '0') + "7"), std::string::npos) << text;
}

TEST(DailyStreak, DamagedValuesReadAsNoStreak)
{
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    dir.Write("Statistics.ini", "[Daily]\nStreak=-3\nStreakDay=2026-02-30\nLongest=x\nDaysSolved=2\nDays2026=zz\n");
    // Each value is judged by itself: the negative streak, the date that doesn't exist and the
    // longest that is no number are dropped, but DaysSolved=2 is kept.
    EXPECT_EQ(ReadDailyRecord(places.statisticsIni), (DailyRecord{0, std::nullopt, 0, 2}));
    DailyRecord after;
    std::string error;
    ASSERT_TRUE(RecordDailySolve(places, {2026, 12, 25}, {2026, 12, 25}, after, error)) << error;
    // The streak starts again at 1, and the day is added to the count that survived: 2 + 1 = 3.
    // The unreadable Days2026 doesn't keep the day from counting.
    EXPECT_EQ(after, (DailyRecord{1, CivilDate{2026, 12, 25}, 1, 3}));
}

TEST(ShareText, TellsTheResultWithoutTheSolution)
{
    EXPECT_EQ(ShareText({2026, 12, 25}, 5, 133000, 1, 4).Filled(), "Quadlex 2026-12-25 \u00b7 5\u00d75 \u00b7 2:13 \u00b7 1 hint \u00b7 streak 4");
    // A streak of 0 leaves its part out, and no hints takes the plural.
    EXPECT_EQ(ShareText({2027, 1, 2}, 3, 59000, 0, 0).Filled(), "Quadlex 2027-01-02 \u00b7 3\u00d73 \u00b7 0:59 \u00b7 0 hints");
}

TEST(PlayClock, CountsOnlyWhileNothingHoldsIt)
{
    PlayClock clock;
    clock.Reset(1000);
    EXPECT_EQ(clock.ElapsedMs(4000), 3000);
    clock.Hold(ClockHold::Search, true, 5000);
    // The hold at 5000 freezes the time at 4000; lifted at 9000, the clock adds 1000 by 10000.
    EXPECT_EQ(clock.ElapsedMs(9000), 4000);
    clock.Hold(ClockHold::Search, false, 9000);
    EXPECT_EQ(clock.ElapsedMs(10000), 5000);
    // Two holds over each other: it runs again only when both are lifted.
    clock.Hold(ClockHold::Box, true, 10000);
    clock.Hold(ClockHold::Minimised, true, 11000);
    clock.Hold(ClockHold::Box, false, 12000);
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.ElapsedMs(13000), 5000);
    clock.Hold(ClockHold::Minimised, false, 14000);
    // It has run again since 14000: 5000 kept from before the holds, plus 1000.
    EXPECT_EQ(clock.ElapsedMs(15000), 6000);
    // Holding again what holds already, or lifting what doesn't, changes nothing.
    clock.Hold(ClockHold::Box, false, 15000);
    // The needless lift at 15000 loses no time: 5000 plus the 2000 since 14000.
    EXPECT_EQ(clock.ElapsedMs(16000), 7000);
    // A reading from before the last start is no negative time.
    EXPECT_EQ(clock.ElapsedMs(100), 5000);

    // A new game keeps the window's holds and lifts Over.
    clock.Hold(ClockHold::OtherPage, true, 16000);
    clock.Hold(ClockHold::Over, true, 16000);
    clock.Reset(20000);
    EXPECT_TRUE(clock.Held(ClockHold::OtherPage));
    EXPECT_FALSE(clock.Held(ClockHold::Over));
    // The kept hold means the new game hasn't begun to count. Time runs from the lift at 25000,
    // not from the reset at 20000, hence 1500 at 26500.
    EXPECT_EQ(clock.ElapsedMs(25000), 0);
    clock.Hold(ClockHold::OtherPage, false, 25000);
    EXPECT_EQ(clock.ElapsedMs(26500), 1500);
}

TEST(PlayClock, TimesShowAsMinutesAndSecondsThenHours)
{
    // Parts of a second are cut off, not rounded, so 59999 is 0:59. Hours appear from 3600000 on,
    // with minutes then padded to two digits, and run past 24 without turning into days. A
    // negative time shows as zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0:00"},         {999, "0:00"},        {59999, "0:59"},       {83000, "1:23"},
        {600000, "10:00"},   {3599999, "59:59"},   {3600000, "1:00:00"},  {3723000, "1:02:03"},
        {-5, "0:00"},        {360000000, "100:00:00"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(FormatPlayTime(ms), text) << ms;
}

}  // namespace
}  // namespace quadlex
