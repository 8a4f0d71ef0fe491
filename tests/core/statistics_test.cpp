// The records file: what a solve does to its kind's records, where the file lives, and files
// that are damaged or can't be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/play/PlayClock.h"
#include "core/play/Statistics.h"
#include "core/store/Places.h"

namespace quadlex {
namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

SolveFigures Solve(int score, std::int64_t seconds, int size = 4, int dictionary = 1)
{
    return {size, dictionary, score, seconds * 1000};
}

TEST(Statistics, EachSolveOfAKindCountsAndARecordFallsOnlyWhenBeaten)
{
    struct Step {
        const char* name;
        SolveFigures solve;
        KindRecord after;
        const char* message;
    } steps[] = {
        {"the first solve sets both records, beating none", Solve(20, 90), {1, 20, 90000}, ""},
        {"slower and lower", Solve(12, 100), {2, 20, 90000}, ""},
        {"equal is no record", Solve(20, 90), {3, 20, 90000}, ""},
        {"faster only", Solve(18, 83), {4, 20, 83000}, "New record: fastest 4x4 Large puzzle, 1:23"},
        {"higher only", Solve(28, 200), {5, 28, 83000}, "New record: best score for a 4x4 Large puzzle, 28"},
        {"both at once", Solve(30, 61), {6, 30, 61000},
         "New record: fastest 4x4 Large puzzle, 1:01\rNew record: best score for a 4x4 Large puzzle, 30"},
        {"a negative score after many hints", Solve(-3, 300), {7, 30, 61000}, ""},
    };
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    for (const Step& s : steps) {
        RecordChange change;
        std::string error;
        ASSERT_TRUE(RecordSolve(places, s.solve, change, error)) << s.name << ": " << error;
        EXPECT_EQ(change.After, s.after) << s.name;
        EXPECT_EQ(RecordMessage(s.solve, change).Filled(), s.message) << s.name;
        EXPECT_EQ(ReadStatistics(places.statisticsIni).Of(4, 1), s.after) << s.name;
    }
    EXPECT_EQ(ReadText(places.statisticsIni), "[4x4 Large]\nSolved=7\nBestScore=30\nFastestMs=61000\n");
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
    EXPECT_EQ(s.Of(3, 0), (KindRecord{2, 16, 40000}));
    EXPECT_EQ(s.Of(5, 1), (KindRecord{1, 40, 300000}));
    for (const auto& [size, dictionary] : {std::pair{3, 1}, {4, 0}, {4, 1}, {5, 0}})
        EXPECT_EQ(s.Of(size, dictionary), KindRecord{}) << KindName(size, dictionary);
    EXPECT_FALSE(HasRecords(6, 0));
    EXPECT_FALSE(HasRecords(3, 2));
}

TEST(Statistics, ValuesThatAreNoRecordReadAsNoneAndAreWrittenAfresh)
{
    testing::TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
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
    EXPECT_FALSE(change.BestScoreFell || change.FastestFell);
    EXPECT_EQ(ReadStatistics(places.statisticsIni).Of(3, 0), (KindRecord{1, 9, 70000}));
    // The rest of the file is left as it was.
    const std::string text = ReadText(places.statisticsIni);
    EXPECT_NE(text.find("; kept\r\n"), std::string::npos);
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
    EXPECT_EQ(ReadText(places.statisticsIni), "[3x3 Medium]\nSolved=1\nBestScore=5\nFastestMs=20000\n");

    // A folder in the file's place is not the program's to replace.
    testing::TempDir other;
    std::filesystem::create_directory(other.Path("Statistics.ini"));
    EXPECT_FALSE(RecordSolve(PortablePlaces(other.Dir()), Solve(5, 20, 3, 0), change, error));
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(other.Path("Statistics.ini")));
}

TEST(Statistics, InstalledTheFirstSolveMakesTheUsersDataFolder)
{
    testing::TempDir home;
    PlaceCandidates c;
    c.userDataDir = home.Path("data");
    c.userConfigDir = home.Path("config");
    c.exeDir = home.Path("bin");
    const Places installed = ResolvePlaces(c, {[](const std::string&) { return false; },
                                               [](const std::string&) { return false; }});
    RecordChange change;
    std::string error;
    ASSERT_TRUE(RecordSolve(installed, Solve(1, 1, 3, 0), change, error)) << error;
    EXPECT_TRUE(std::filesystem::is_regular_file(home.Path("data/quadlex/Statistics.ini")));
}

TEST(PlayClock, CountsOnlyWhileNothingHoldsIt)
{
    PlayClock clock;
    clock.Reset(1000);
    EXPECT_EQ(clock.ElapsedMs(4000), 3000);
    clock.Hold(ClockHold::Search, true, 5000);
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
    EXPECT_EQ(clock.ElapsedMs(15000), 6000);
    // Holding again what holds already, or lifting what doesn't, changes nothing.
    clock.Hold(ClockHold::Box, false, 15000);
    EXPECT_EQ(clock.ElapsedMs(16000), 7000);
    // A reading from before the last start is no negative time.
    EXPECT_EQ(clock.ElapsedMs(100), 5000);

    // A new game keeps the window's holds and lifts Over.
    clock.Hold(ClockHold::OtherPage, true, 16000);
    clock.Hold(ClockHold::Over, true, 16000);
    clock.Reset(20000);
    EXPECT_TRUE(clock.Held(ClockHold::OtherPage));
    EXPECT_FALSE(clock.Held(ClockHold::Over));
    EXPECT_EQ(clock.ElapsedMs(25000), 0);
    clock.Hold(ClockHold::OtherPage, false, 25000);
    EXPECT_EQ(clock.ElapsedMs(26500), 1500);
}

TEST(PlayClock, TimesShowAsMinutesAndSecondsThenHours)
{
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
