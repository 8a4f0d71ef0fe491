// The kept-game file on disk and across runs: written, read and removed but never over a file
// that is not ours, and a game with its history coming back in a new model.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "KeptGameFixture.h"

namespace quadlex {
namespace {

namespace fs = std::filesystem;
using testing::Played;
using testing::TempDir;

TEST(ResumeFile, IsWrittenReadAndRemovedButNeverOverSomethingElse)
{
    TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    const std::string path = places.resumeFile;
    const resume::KeptGame kept = Played();

    ASSERT_TRUE(resume::Keep(kept, places, path).empty());
    EXPECT_EQ(resume::Read(path), kept);
    EXPECT_EQ(testing::ReadFileText(path), resume::Text(kept));
    // Nothing to keep: the old game goes, so it can't come back later.
    EXPECT_TRUE(resume::Keep(std::nullopt, places, path).empty());
    EXPECT_FALSE(fs::exists(path));
    // Ours, even when cut short or damaged: replaced.
    for (const std::string& old : {std::string("[Quadlex"), resume::Text(kept).substr(0, 200)}) {
        dir.Write("Resume.ini", old);
        EXPECT_FALSE(resume::Read(path));
        EXPECT_TRUE(resume::Keep(kept, places, path).empty());
        EXPECT_EQ(resume::Read(path), kept);
    }

    struct Case {
        const char* name;
        std::function<void()> make;
        std::string untouched;   // the file that must keep its bytes
        std::string cause;       // why the game could not be kept, said at close
    };
    const std::string other = dir.Path("notes.txt");
    const Case cases[] = {
        {"somebody's file of that name", [&] { dir.Write("Resume.ini", "my notes\n"); }, path,
         "It is not a game kept by this program, and it is left as it is."},
        {"a link to another file",
         [&] {
             dir.Write("notes.txt", "my notes\n");
             fs::create_symlink(other, path);
         },
         other, "It is not a regular file (a link, a pipe or a device)."},
        {"a link to a game file of ours",
         [&] {
             dir.Write("notes.txt", resume::Text(kept));
             fs::create_symlink(other, path);
         },
         other, "It is not a regular file (a link, a pipe or a device)."},
        {"a folder", [&] { fs::create_directory(path); }, "", "It is a folder."},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "",
         "It is not a regular file (a link, a pipe or a device)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path);
        fs::remove(other);
        c.make();
        const std::string before = c.untouched.empty() ? "" : testing::ReadFileText(c.untouched);
        EXPECT_FALSE(resume::Read(path));
        EXPECT_EQ(resume::Keep(kept, places, path).Filled(),
                  "The game in progress could not be kept in " + path + "\r" + c.cause);
        EXPECT_TRUE(resume::Keep(std::nullopt, places, path).empty());   // nothing to lose
        EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
        if (!c.untouched.empty()) {
            EXPECT_EQ(testing::ReadFileText(c.untouched), before);
        }
    }
    // Ours but read-only: the game is not kept, and the system's cause is said.
    fs::remove_all(path);
    dir.Write("Resume.ini", resume::Text(kept));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(resume::Keep(Played(), places, path).Filled(),
              "The game in progress could not be kept in " + path + "\rPermission denied: the file is read-only");
    fs::remove_all(path);
    // A bare name would land wherever the program was started: no place to keep a game in.
    EXPECT_TRUE(resume::Keep(kept, places, "Resume.ini").empty());
    EXPECT_FALSE(fs::exists("Resume.ini"));
}

// Installed: the state folder is made, private to the user, when the first game is kept.
TEST(ResumeFile, TheStateFolderIsMadeOnTheFirstWrite)
{
    TempDir dir;
    PlaceCandidates c{dir.Path("bin"), {}, dir.Path("data"), dir.Path("config"), dir.Path("state")};
    fs::create_directories(dir.Path("bin"));
    const Places places = ResolvePlaces(c, SystemProbe());
    ASSERT_EQ(places.resumeFile, dir.Path("state/quadlex/Resume.ini"));
    ASSERT_TRUE(resume::Keep(Played(), places, places.resumeFile).empty());
    struct stat st {};
    ASSERT_EQ(::stat(dir.Path("state").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// One program folder for two runs, one after the other.
struct TwoRuns {
    TempDir dir;
    testing::ScriptedPrompter prompter;
    testing::FakeHost host{prompter};
    TwoRuns()
    {
        dir.Write("General.Dic", "tub\nera\nany\ntea\nurn\nbay\n");
        dir.Write("Full.Dic", "tub\nera\nany\ntea\nurn\nbay\nzebra\n");
        prompter.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << "unexpected: " << what; };
    }
};

// One run of the program on that folder, started.
struct ProgramRun {
    Dictionary dic;
    MainModel m;
    explicit ProgramRun(TwoRuns& runs) : dic{runs.prompter, runs.dir.Dir()}, m{runs.prompter, runs.host, dic, PortablePlaces(runs.dir.Dir())} { m.FormCreate(); }
};

// A game kept by one model comes back in the next, its history with it.
TEST(ResumeModel, AGameComesBackWithItsHistory)
{
    TwoRuns runs;
    Game left;
    {
        ProgramRun first(runs);
        testing::Edit(first.m, [](Game& g) {
            g.Puzzle().Dictionary = 1;   // a Large-list puzzle: the Large list comes with it
            g.State.HintCells = {{2, 0}};
        });
        for (const char ch : {'T', 'U'}) {
            input::KeyEvent e;
            e.key = e.code = ch;
            e.ch = ch;
            first.m.GridKeyEvent(e);
            e.release = true;
            e.ch = 0;
            first.m.GridKeyEvent(e);
        }
        first.m.Undo();
        left = first.m.Snapshot();
        first.m.KeepGame();
    }
    ProgramRun second(runs);
    MainModel& m = second.m;
    ASSERT_FALSE(second.dic.IsValidWord("zebra"));
    ASSERT_TRUE(m.ResumeGame());
    EXPECT_TRUE(second.dic.IsValidWord("zebra"));
    EXPECT_EQ(m.Options().DicGrp, 1);
    EXPECT_EQ(m.Puzzle(), left.Puzzle());
    EXPECT_EQ(m.State().Score, left.State.Score);
    EXPECT_EQ(m.State().HintCells, left.State.HintCells);
    EXPECT_EQ(m.Puzzle().Name, left.Puzzle().Name);
    EXPECT_EQ(m.Puzzle().Dictionary, 1);
    EXPECT_EQ(m.State().Score, left.State.Score);
    EXPECT_EQ(m.Grid().Col(), left.Grid.Col());
    ASSERT_TRUE(m.CanUndo());
    ASSERT_TRUE(m.CanRedo());
    m.Redo();
    EXPECT_EQ(m.Puzzle().GridLetters, "TUB......");
    m.Undo();
    m.Undo();
    EXPECT_EQ(m.Puzzle().GridLetters, "..B......");
    EXPECT_FALSE(m.CanUndo());
}

// A 4×4 puzzle being typed in comes back as the page showed it: the letters typed so far, the
// Set as current button, the manual-entry guidelines, the mode.
TEST(ResumeModel, APuzzleBeingTypedInComesBackAsItWas)
{
    TwoRuns runs;
    Game left;
    {
        ProgramRun first(runs);
        runs.host.OptionsAnswers.push_back([](OptionsState& o) {
            o.Sizegrp = 1;
            return true;
        });
        testing::ChooseSource(first.m, runs.host, 2);
        for (const std::string typed : {"Q", "QA", "QAZ"})
            first.m.AvailableKeyUp(typed);
        left = first.m.Snapshot();
        first.m.KeepGame();
    }
    ASSERT_EQ(left.Page.Available, "AQZ");
    ProgramRun second(runs);
    MainModel& m = second.m;
    const int fits = runs.host.Fits;
    ASSERT_TRUE(m.ResumeGame());
    EXPECT_EQ(m.Puzzle(), left.Puzzle());
    EXPECT_EQ(m.State().PuzzleMode, pmManualEntry);
    EXPECT_EQ(m.LettersBoxText(), "AQZ");
    EXPECT_TRUE(m.Page().SetCurrentBtnVisible);
    EXPECT_EQ(m.Page().FrontMemo, GuideMemo::New);
    EXPECT_EQ(m.Puzzle().Size, 4);
    EXPECT_EQ(m.Grid().ColCount(), 4);
    EXPECT_EQ(runs.host.Fits, fits + 1);
    EXPECT_EQ(m.Options().Sizegrp, 1);
    EXPECT_EQ(m.State().TypedUnsaved, left.State.TypedUnsaved);
}

// Closing without saving keeps the game, so its work is still unsaved in the next run: the
// next new puzzle asks first. Both kinds of unsaved work: letters typed for a puzzle being set
// up, and a puzzle whose changes are not saved.
TEST(ResumeModel, WorkLeftUnsavedAtCloseIsStillUnsavedInTheNextRun)
{
    const struct {
        const char* name;
        std::function<void(ProgramRun&, TwoRuns&)> work;
    } cases[] = {
        {"letters typed in",
         [](ProgramRun& run, TwoRuns& runs) {
             runs.host.OptionsAnswers.push_back([](OptionsState&) { return true; });
             testing::ChooseSource(run.m, runs.host, 2);
             run.m.AvailableKeyUp("QAZ");
         }},
        {"a changed puzzle",
         [](ProgramRun& run, TwoRuns&) {
             testing::Edit(run.m, [](Game& g) { g.State.Modified = true; });
             testing::Stroke(run.m, 'T', 'T');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TwoRuns runs;
        {
            ProgramRun first(runs);
            c.work(first, runs);
            runs.prompter.Answers.push_back(Answer::No);   // "Save current case first?"
            ASSERT_TRUE(first.m.FormCloseQuery());
            first.m.KeepGame();
        }
        ASSERT_EQ(runs.prompter.Questions.size(), 1u);
        ProgramRun second(runs);
        ASSERT_TRUE(second.m.ResumeGame());
        runs.prompter.Answers.push_back(Answer::Cancel);
        EXPECT_FALSE(second.m.ConfirmSaveChanges());
        EXPECT_EQ(runs.prompter.Questions.size(), 2u);
    }
}

// A kept game that was read is kept again whatever the player does next. The letters box of a
// puzzle being typed in keeps only the letters of what is typed into it; Set as current refuses
// a box that is short, and the game is kept again as it was.
TEST(ResumeModel, AGameReadIsKeptAgainAfterSetAsCurrent)
{
    for (const std::string box : {"AAENRTU1Y", "AAENRTU Y", "AAENRTU.Y"}) {
        SCOPED_TRACE(box);
        TwoRuns runs;
        {
            ProgramRun first(runs);
            runs.host.OptionsAnswers.push_back([](OptionsState&) { return true; });
            testing::ChooseSource(first.m, runs.host, 2);
            first.m.AvailableKeyUp(box);
            first.m.KeepGame();
        }
        const std::string path = PortablePlaces(runs.dir.Dir()).resumeFile;
        ASSERT_TRUE(resume::Read(path));
        ProgramRun second(runs);
        ASSERT_TRUE(second.m.ResumeGame());
        runs.prompter.Answers.push_back(Answer::No);   // "Current grid contents will become permanent hint...?"
        second.m.SetCurrentBtnClick();
        second.m.KeepGame();
        const auto again = resume::Read(path);
        ASSERT_TRUE(again);
        std::string letters;   // the box takes letters only, and shows them sorted
        for (char ch : box)
            if (IsPuzzleLetter(ch))
                letters += ch;
        SortLetters(letters);
        EXPECT_EQ(again->LettersBox, letters);
        EXPECT_TRUE(second.m.Page().SetCurrentBtnVisible);   // still being set up
        ASSERT_FALSE(runs.prompter.Informs.empty());
        EXPECT_EQ(runs.prompter.Informs.back(),
                  "There must be 9 Available letters + prefilled grid letters\rYou have defined 8 letters, correct and retry");
    }
}

}  // namespace
}  // namespace quadlex
