// The puzzle of the day as the window's handlers play it: the day its dialog chooses, a day to
// come refused, the streaks a solve enters and the result it shares.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "core/play/Statistics.h"
#include "core/search/Daily.h"

namespace quadlex {
namespace {

using testing::PlayModel;

// The shipped Medium list with its levels, on a calendar the test turns.
struct DailyModel : PlayModel {
    CivilDate today{2027, 1, 1};

    DailyModel()
    {
        // Beside the program, as installed: a start-up finds them there.
        for (const char* file : {"General.Dic", "General.levels", "General.everyday"})
            std::filesystem::copy_file(std::string(QUADLEX_SOURCE_DIR "/data/") + file, Folder.Path(file));
        Dic.LoadDicFile(Folder.Path("General.Dic"));
        Model.SetCalendar([this] { return today; });
    }
    // The daily of `day` from the fifth source, its dialog answered with that day and 3x3.
    void ChooseDaily(const CivilDate& day)
    {
        if (State().Modified)
            Prompter.Answers.push_back(Answer::No);   // "Save current case first?" after a new high score
        Host.OptionsAnswers.push_back([day](OptionsState& o) {
            o.Sizegrp = 0;
            o.DicGrp = 0;
            o.DailyDay = day;
            return true;
        });
        Source(4);
    }
    // Types the solution's letter into every empty cell.
    void Solve(int seconds)
    {
        Host.NowMs += seconds * 1000;
        const std::string solution = Case().Solution;
        const int n = Case().Size;
        for (int pos = 0; pos < n * n; ++pos)
            if (Case().GridLetters[static_cast<std::size_t>(pos)] == '.')
                TypeAt(pos % n, pos / n, solution[static_cast<std::size_t>(pos)]);
    }
    DailyRecord Record() const { return ReadDailyRecord(Folder.Path("Statistics.ini")); }
};

TEST(DailyPlay, TheDialogOpensOnTodayAndLoadsTheChosenPastDay)
{
    DailyModel p;
    p.ChooseDaily({2026, 12, 20});
    ASSERT_TRUE(p.Host.OptionsShown);
    EXPECT_EQ(p.Host.OptionsShown->Choice.DailyDay, p.today);
    EXPECT_EQ(p.Host.OptionsShown->Today, p.today);
    EXPECT_TRUE(p.Host.OptionsShown->DailyByLevel);
    EXPECT_EQ(p.Case().Name, "Daily 2026-12-20");
    EXPECT_TRUE(p.Model.Snapshot().IsDailyPuzzle());
    EXPECT_NE(p.Case().Level, Difficulty::None);

    // The same puzzle as quadlex-cli generate --daily=2026-12-20 makes.
    EverydaySource levels;
    std::string error;
    ASSERT_EQ(ReadEverydaySource(p.Dic.LoadedPath(), 3, levels, error), ReadOutcome::Read) << error;
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    const std::optional<DailyPuzzle> cli =
        MakeDaily({2026, 12, 20}, 3, p.Dic.WholeWordsOfLength(3), CountWords(p.Dic, 3, CountRule::Completion), levels,
                  hooks, [](std::int64_t) { return false; });
    ASSERT_TRUE(cli);
    EXPECT_EQ(p.Case().Solution, cli->Square);
    EXPECT_EQ(p.Case().InitialGrid, cli->Start.Grid);
    // Other sources' dialogs have no day.
    p.Host.OptionsAnswers.push_back([](OptionsState&) { return false; });
    p.Source(1);
    EXPECT_FALSE(p.Host.OptionsShown->Choice.DailyDay);
}

TEST(DailyPlay, ADayStillToComeIsRefusedAndThePuzzleStays)
{
    DailyModel p;
    p.ChooseDaily({2027, 1, 1});
    const PuzzleRecord before = p.Case();
    p.ChooseDaily({2027, 1, 2});
    EXPECT_EQ(p.Prompter.Informs, std::vector<std::string>{"The puzzle of 2027-01-02 is not out yet."});
    EXPECT_EQ(p.Case(), before);
}

TEST(DailyPlay, ASolveOnItsDayExtendsTheStreakAPastDayOnlyCounts)
{
    DailyModel p;
    const std::string prefix = "Quadlex ";
    // A past day: solved, but no streak.
    p.ChooseDaily({2026, 12, 31});
    EXPECT_TRUE(p.Model.DailyResultText().empty());
    p.Solve(61);
    EXPECT_EQ(p.Record(), (DailyRecord{0, std::nullopt, 0, 1}));
    EXPECT_EQ(p.Model.DailyResultText().Filled(), "Quadlex 2026-12-31 \u00b7 3\u00d73 \u00b7 1:01 \u00b7 0 hints");
    // Today's: the streak begins, and goes on over the next days across the year's end.
    p.today = {2026, 12, 31};
    p.ChooseDaily({2026, 12, 31});
    EXPECT_TRUE(p.Model.DailyResultText().empty());   // a new game shares nothing yet
    p.Solve(5);
    EXPECT_EQ(p.Record().DaysSolved, 1);   // the same day again counts once
    EXPECT_EQ(p.Record().Streak, 0);
    p.today = {2027, 1, 1};
    p.ChooseDaily(p.today);
    p.Model.HintBrnClick();
    p.Solve(133);
    EXPECT_EQ(p.Record(), (DailyRecord{1, CivilDate{2027, 1, 1}, 1, 2}));
    EXPECT_EQ(p.Model.DailyResultText().Filled(),
              "Quadlex 2027-01-01 \u00b7 3\u00d73 \u00b7 2:13 \u00b7 1 hint \u00b7 streak 1");
    p.today = {2027, 1, 2};
    p.ChooseDaily(p.today);
    p.Solve(7);
    EXPECT_EQ(p.Record(), (DailyRecord{2, CivilDate{2027, 1, 2}, 2, 3}));
    // The share text holds none of the solution's words.
    const std::string share = p.Model.DailyResultText().Filled();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(share.find(p.Case().Solution.substr(static_cast<std::size_t>(3 * r), 3)), std::string::npos) << share;
}

TEST(DailyPlay, APuzzleNamedAsADailyIsNoDaily)
{
    DailyModel p;
    p.ChooseDaily(p.today);
    PuzzleRecord other = DefaultCase();
    other.Name = p.Case().Name;
    p.Show(other);
    EXPECT_FALSE(p.Model.Snapshot().IsDailyPuzzle());
    p.Solve(30);
    EXPECT_EQ(ReadStatistics(p.Folder.Path("Statistics.ini")).Of(3, 0).Solved, 1);
    EXPECT_EQ(p.Record().DaysSolved, 0);
    EXPECT_TRUE(p.Model.DailyResultText().empty());
}

// The daily is known again in a game kept between runs by making that day's puzzle anew.
TEST(DailyPlay, AKeptDailyGoesOnAsTheDailyAndOnlyThen)
{
    const auto keptText = [](DailyModel& p) {
        p.Model.KeepGame();
        std::ifstream in(p.Folder.Path(kResumeFileName), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    DailyModel p;
    p.ChooseDaily(p.today);
    const std::string kept = keptText(p);
    DailyModel q;
    q.Folder.Write(kResumeFileName, kept);
    q.Model.FormCreate();
    ASSERT_TRUE(q.Model.ResumeGame());
    EXPECT_TRUE(q.Model.Snapshot().IsDailyPuzzle());
    q.Solve(20);
    EXPECT_EQ(q.Record(), (DailyRecord{1, q.today, 1, 1}));

    // Another puzzle under a daily's name, or the daily of a day that has not come yet where
    // the game is brought back (a clock set back), is no daily.
    DailyModel other;
    PuzzleRecord puzzle = DefaultCase();
    puzzle.Name = "Daily 2027-01-01 2";
    other.Show(puzzle);
    DailyModel r;
    r.Folder.Write(kResumeFileName, keptText(other));
    ASSERT_TRUE(r.Model.ResumeGame());
    EXPECT_FALSE(r.Model.Snapshot().IsDailyPuzzle());
    DailyModel earlier;
    earlier.today = {2026, 12, 31};
    earlier.Folder.Write(kResumeFileName, kept);
    ASSERT_TRUE(earlier.Model.ResumeGame());
    EXPECT_FALSE(earlier.Model.Snapshot().IsDailyPuzzle());
}

}  // namespace
}  // namespace quadlex
