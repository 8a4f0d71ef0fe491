// The play timer and the statistics as the window's handlers drive them: when the clock runs,
// starts afresh and stops, which solves count, the record message, and the puzzle of the day
// as the fifth puzzle source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/search/SearchMessages.h"
#include "PlayFixture.h"
#include "core/play/Statistics.h"
#include "core/store/Places.h"
#include "core/search/Daily.h"
#include "core/search/SolutionCount.h"

namespace quadlex {
namespace {

using testing::PlayModel;

const char* const kSolved = "You solved it! \r   Congratulations!";

// Start-up on the default puzzle (..B......, solution TUBERAANY), with a stored copy of it.
struct Played : PlayModel {
    Played()
    {
        Folder.Write("General.Dic", testing::kPlayWords);
        Folder.Write("PuzzleFile.ini", "[Default]\r\nSize=3\r\nFillLetters=AAENRTUY\r\nGridLetters=..B......\r\n"
                                       "Solution=TUBERAANY\r\nDictionary=0\r\nUnique=1\r\nHighscore=0\r\n");
        Model.FormCreate();
        Prompter.Log.clear();
    }
    void Wait(int seconds) { Host.NowMs += seconds * 1000; }
    // The play time as the time label words it.
    std::string Time() const { return "Time " + FormatPlayTime(Model.Snapshot().Run.Clock.ElapsedMs(Host.NowMs)); }
    // Fills every empty cell with the solution's letter; the first `hints` of them by the hint
    // button instead (its letter is drawn at random, so it goes wherever it belongs).
    void Finish(int hints = 0)
    {
        for (int i = 0; i < hints; ++i)
            Model.HintBrnClick();
        const std::string& solution = Case().Solution;
        for (int pos = 0; pos < 9; ++pos)
            if (Case().GridLetters[static_cast<std::size_t>(pos)] == '.')
                TypeAt(pos % 3, pos / 3, solution[static_cast<std::size_t>(pos)]);
    }
    void LoadDefault()
    {
        Host.PuzzleAnswers.push_back([](const std::vector<std::string>&, int& selected) {
            selected = 0;
            return true;
        });
        Source(0);
    }
    KindRecord Record() const { return ReadStatistics(Folder.Path("Statistics.ini")).Of(3, 0); }
};

TEST(PlayTime, RunsWhileThePlayerCanPlayAndStopsAtTheSolve)
{
    Played p;
    EXPECT_EQ(p.Time(), "Time 0:00");
    p.Wait(65);
    EXPECT_EQ(p.Time(), "Time 1:05");
    // Minimised, or on the other page: the clock stands.
    p.Model.SetMinimised(true);
    p.Wait(600);
    p.Model.SetMinimised(false);
    p.Model.SetPlayPageShown(false);
    p.Wait(600);
    p.Model.SetPlayPageShown(true);
    EXPECT_EQ(p.Time(), "Time 1:05");
    // A message box open: nobody plays meanwhile.
    p.Prompter.OnShow = [&](const std::string&) { p.Wait(30); };
    p.Prompter.Answers.push_back(Answer::No);   // "switch to modify mode?"
    p.Model.AvailableKeyDown();
    p.Prompter.OnShow = nullptr;
    ASSERT_EQ(p.Prompter.Questions.size(), 1u);
    EXPECT_EQ(p.Time(), "Time 1:05");
    p.Wait(2);
    p.Finish();
    p.Wait(100);
    EXPECT_EQ(p.Time(), "Time 1:07");   // stopped at the last letter
    EXPECT_EQ(p.Record(), (KindRecord{1, 16, 67000, 1}));
}

TEST(PlayTime, AStoppedSearchIsNoPlayTime)
{
    Played p;
    p.Wait(10);
    p.Host.OnPump = [&] {
        p.Wait(50);
        p.Model.StopPanelClick();
    };
    p.Prompter.Answers.push_back(Answer::Yes);   // "Solution already exists, search anyway?"
    p.Model.SearchBtnClick();
    p.Host.OnPump = nullptr;
    ASSERT_EQ(p.Prompter.Informs, std::vector<std::string>{SearchStoppedMessage(0).Filled()});
    EXPECT_EQ(p.Time(), "Time 0:10");
    p.Wait(5);
    EXPECT_EQ(p.Time(), "Time 0:15");   // the game goes on
}

TEST(PlayTime, StartsAfreshForEachNewPuzzle)
{
    Played p;
    p.Wait(40);
    p.LoadDefault();
    EXPECT_EQ(p.Time(), "Time 0:00");
    p.Wait(3);
    EXPECT_EQ(p.Time(), "Time 0:03");

    // A puzzle being typed in has no clock; setting it as current starts one.
    p.Host.OptionsAnswers.push_back([](OptionsState&) { return true; });
    p.Source(2);
    p.Wait(20);
    EXPECT_EQ(p.Time(), "Time 0:00");
    for (char ch : std::string("TUBERAANY")) {
        p.Model.AvailableKeyDown();
        p.Model.AvailableKeyUp(p.Model.LettersBoxText() + ch);
    }
    p.Prompter.Answers.push_back(Answer::No);
    p.Model.SetCurrentBtnClick();
    ASSERT_EQ(p.State().PuzzleMode, pmPlay);
    p.Wait(4);
    EXPECT_EQ(p.Time(), "Time 0:04");

    // Generated: the search's own time is not the game's.
    p.Prompter.Answers.push_back(Answer::No);   // "Save current case first?"
    p.Host.OptionsAnswers.push_back([](OptionsState&) { return true; });
    p.Host.OnPump = [&] { p.Wait(9); };
    p.Source(1);
    p.Host.OnPump = nullptr;
    ASSERT_EQ(p.Case().Name, "GenCase");
    EXPECT_EQ(p.Time(), "Time 0:00");
    p.Wait(1);
    EXPECT_EQ(p.Time(), "Time 0:01");
}

TEST(Statistics, TheRecordsMessageComesRightAfterTheSolve)
{
    Played p;
    p.Wait(65);
    p.Finish(1);   // one hint: a score of 13
    EXPECT_EQ(p.Prompter.Informs,
              std::vector<std::string>{std::string(kSolved) + "\rYou have the new high score of 13"});
    EXPECT_EQ(p.Record(), (KindRecord{1, 13, 65000, 0}));   // a solve with a hint

    // Faster and higher: both records fall, told in a box of their own after the solve's.
    p.Prompter.Answers.push_back(Answer::No);   // "Save current case first?" (the high score)
    p.LoadDefault();
    p.Prompter.Informs.clear();
    p.Wait(30);
    p.Finish();
    EXPECT_EQ(p.Prompter.Informs,
              (std::vector<std::string>{std::string(kSolved) + "\rYou have the new high score of 16",
                                        "New record: fastest 3x3 Medium puzzle, 0:30\r"
                                        "New record: best score for a 3x3 Medium puzzle, 16"}));
    // Another key release tells nothing more, and the solve is not counted again.
    p.Prompter.Informs.clear();
    p.Stroke(vk::Right);
    EXPECT_TRUE(p.Prompter.Informs.empty());
    EXPECT_EQ(p.Record(), (KindRecord{2, 16, 30000, 1}));
}

TEST(Statistics, OnlyThePlayersOwnSolvesCount)
{
    struct Case {
        const char* name;
        std::function<void(Played&)> play;
    } cases[] = {
        {"by hints alone", [](Played& p) { p.Finish(8); }},
        {"by the solver, and a key afterwards",
         [](Played& p) {
             p.Prompter.Answers.push_back(Answer::Yes);
             p.Model.SearchBtnClick();
             p.Stroke(vk::Right);
         }},
        {"after the solver showed the solution",
         [](Played& p) {
             p.Prompter.Answers.push_back(Answer::No);
             p.Model.SearchBtnClick();
             p.Finish();
         }},
        {"a typed-in puzzle finished before it was set as current",
         [](Played& p) {
             p.Host.OptionsAnswers.push_back([](OptionsState&) { return true; });
             p.Source(2);
             for (char ch : std::string("TUBERAANY")) {
                 p.Model.AvailableKeyDown();
                 p.Model.AvailableKeyUp(p.Model.LettersBoxText() + ch);
             }
             for (int pos = 0; pos < 9; ++pos)
                 p.TypeAt(pos % 3, pos / 3, "TUBERAANY"[pos]);
         }},
    };
    for (const Case& c : cases) {
        Played p;
        c.play(p);
        bool congratulated = false;
        for (const std::string& text : p.Prompter.Informs)
            congratulated = congratulated || text.rfind("You s", 0) == 0 || text.rfind("You found", 0) == 0;
        EXPECT_TRUE(congratulated) << c.name;
        EXPECT_FALSE(std::filesystem::exists(p.Folder.Path("Statistics.ini"))) << c.name;
    }
}

TEST(Statistics, AFileThatCantBeWrittenIsToldAfterTheSolve)
{
    Played p;
    std::filesystem::create_directory(p.Folder.Path("Statistics.ini"));
    p.Finish();
    ASSERT_EQ(p.Prompter.Informs.size(), 2u);
    EXPECT_EQ(p.Prompter.Informs[0].rfind(kSolved, 0), 0u);
    EXPECT_EQ(p.Prompter.Informs[1].rfind("Could not write " + p.Folder.Path("Statistics.ini") + "\r", 0), 0u)
        << p.Prompter.Informs[1];
}

TEST(DailySource, IsTheDaysPuzzleForTheChosenSizeAndList)
{
    PlayModel p;
    p.Dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/General.Dic");
    p.Edit([](Game& g) { g.Options.Sizegrp = 1; });
    const CivilDate day{2026, 12, 24};
    p.Model.DailyBtnClick(day);

    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    EverydaySource levels;
    std::string error;
    ASSERT_EQ(ReadEverydaySource(p.Dic.LoadedPath(), 4, levels, error), ReadOutcome::Read) << error;
    const std::optional<DailyPuzzle> expected =
        MakeDaily(day, 4, p.Dic.WholeWordsOfLength(4), CountWords(p.Dic, 4, CountRule::Completion), levels, hooks,
                  [](std::int64_t) { return true; });
    ASSERT_TRUE(expected);
    EXPECT_EQ(p.Case().Solution, expected->Square);
    EXPECT_EQ(p.Case().InitialGrid, expected->Start.Grid);
    EXPECT_EQ(p.Case().Name, "Daily 2026-12-24");
    EXPECT_TRUE(p.Case().Unique);
    EXPECT_EQ(p.Model.Puzzle().Unique, true);
    EXPECT_EQ(p.Model.Snapshot().IsOneSolutionPuzzle(), true);
    EXPECT_EQ(p.Case().Level, expected->Level);
    EXPECT_TRUE(p.Model.Snapshot().IsDailyPuzzle());
}

TEST(DailySource, TheFifthSourceAsksForSizeAndListWithItsRulesFixed)
{
    PlayModel p;
    p.Dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/General.Dic");
    p.Edit([](Game& g) { g.Options.UniqueWordsBox = false; });
    p.Host.OptionsAnswers.push_back([](OptionsState& o) {
        o.Sizegrp = 2;
        return true;
    });
    p.Source(4);
    EXPECT_FALSE(p.Host.OptionsShown->RulesEnabled);
    EXPECT_EQ(p.Case().Name, DailyName(LocalToday()));
    EXPECT_EQ(p.Case().Size, 5);
    EXPECT_TRUE(p.Case().Unique);
    EXPECT_EQ(p.Model.Page().OpsGrp1Index, -1);
    EXPECT_EQ(p.Model.Page().FrontMemo, GuideMemo::Gen);
    // The other sources find the boxes open again, and the user's own setting in them.
    p.Host.OptionsAnswers.push_back([](OptionsState&) { return false; });
    p.Source(1);
    EXPECT_TRUE(p.Host.OptionsShown->RulesEnabled);
    EXPECT_FALSE(p.Host.OptionsShown->Choice.UniqueWordsBox);
}

TEST(Statistics, AHintStaysPaidForAfterUndo)
{
    Played p;
    p.Model.HintBrnClick();
    ASSERT_EQ(p.State().Score, -1);
    p.Model.Undo();   // the hint's letter goes back to the pool, its point does not
    EXPECT_EQ(p.State().Score, -1);
    p.Wait(20);
    p.Finish();
    EXPECT_EQ(p.Prompter.Informs,
              std::vector<std::string>{std::string(kSolved) + "\rYou have the new high score of 15"});
    EXPECT_EQ(p.Record(), (KindRecord{1, 15, 20000, 0}));   // solved, but not without hints
}

TEST(PlayTime, TheGameGoesOnWithItsTimeAndHintsAfterTheProgramStartsAgain)
{
    Played p;
    p.Wait(19);
    p.TypeAt(0, 0, 'T');
    p.Model.HintBrnClick();
    p.Model.KeepGame();
    const std::string kept = testing::ReadFileText(p.Folder.Path(kResumeFileName));
    ASSERT_FALSE(kept.empty());

    Played q;
    q.Folder.Write(kResumeFileName, kept);
    q.Host.NowMs += 5000;   // another run's clock reads otherwise
    ASSERT_TRUE(q.Model.ResumeGame());
    EXPECT_EQ(q.Time(), "Time 0:19");
    q.Wait(14);
    q.Finish();
    // The record is the whole game's time, and the hint taken before the restart still counts.
    EXPECT_EQ(q.Record(), (KindRecord{1, 13, 33000, 0}));
}

}  // namespace
}  // namespace quadlex
