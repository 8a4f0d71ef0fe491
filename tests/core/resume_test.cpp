// The game in progress kept between runs: which games are kept, the file's text read back as
// written, garbage of every kind ignored, files that are not ours left alone, and a game with
// its history coming back in a new model.
#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "PlayFixture.h"
#include "core/app/Resume.h"

namespace quadlex {
namespace {

namespace fs = std::filesystem;
using testing::PlayModel;
using testing::TempDir;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The default puzzle after T, U and a wrong N were placed and the N taken back by undo.
resume::KeptGame Played()
{
    PlayModel p;
    p.Show(DefaultCase());
    p.Edit([](Game& g) { g.State.HintCells = {{2, 0}}; });
    p.TypeAt(0, 0, 'T');
    p.TypeAt(1, 0, 'U');
    p.TypeAt(0, 1, 'N');
    p.Model.Undo();
    auto kept = resume::GameToKeep(p.Model.Snapshot(), p.Model.Moves(), p.Host.PlayClockNow());
    EXPECT_TRUE(kept.has_value());
    return kept.value_or(resume::KeptGame{});
}

TEST(Resume, TheTextReadsBackAsWritten)
{
    const resume::KeptGame kept = Played();
    ASSERT_EQ(kept.Points.size(), 4u);
    EXPECT_EQ(kept.Position, 2u);
    EXPECT_EQ(resume::Problem(kept), "");
    const std::string text = resume::Text(kept);
    EXPECT_EQ(resume::Parse(text), kept);
    // Nothing in it but what a game of this program holds: one line each, in order.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1), "[Quadlex game in progress]\nVersion=2\n");
}

TEST(Resume, WhichGamesAreKept)
{
    struct Case {
        const char* name;
        std::function<void(PlayModel&)> play;
        bool kept;
    };
    const Case cases[] = {
        {"the untouched start", [](PlayModel&) {}, false},
        {"a letter placed", [](PlayModel& p) { p.TypeAt(0, 0, 'T'); }, true},
        {"a letter placed and taken back by undo", [](PlayModel& p) {
             p.TypeAt(0, 0, 'T');
             p.Model.Undo();
         }, true},
        {"another puzzle, untouched", [](PlayModel& p) {
             PuzzleRecord c = DefaultCase();
             c.Name = "Mine";
             p.Show(c);
         }, true},
        {"solved", [](PlayModel& p) {
             p.Edit([](Game& g) {
                 g.Puzzle().GridLetters = "TUBERAANY";
                 g.Puzzle().FillLetters.clear();
             });
         }, false},
        {"full but wrong", [](PlayModel& p) {
             p.Edit([](Game& g) {
                 g.Puzzle().GridLetters = "AUBERTANY";
                 g.Puzzle().FillLetters.clear();
             });
         }, true},
        {"while a search runs", [](PlayModel& p) {
             p.TypeAt(0, 0, 'T');
             p.Edit([](Game& g) { g.Busy = true; });
         }, false},
        {"a puzzle being typed in", [](PlayModel& p) {
             p.Edit([](Game& g) {
                 g.State.PuzzleMode = pmManualEntry;
                 g.Page.SetCurrentBtnVisible = true;
                 g.Puzzle().FillLetters.clear();
                 g.Puzzle().GridLetters = ".........";
                 g.Page.Available = "ABC";
             });
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayModel p;
        p.Show(DefaultCase());
        p.Edit([](Game& g) { g.State.PuzzleMode = pmReady; });
        c.play(p);
        const auto kept = resume::GameToKeep(p.Model.Snapshot(), p.Model.Moves(), p.Host.PlayClockNow());
        EXPECT_EQ(kept.has_value(), c.kept);
        if (kept) {
            EXPECT_EQ(resume::Problem(*kept), "");
        }
    }
}

// A puzzle being typed in reaches states that play never does: the letters box takes any key,
// and a whole box becomes the pool. Each is kept as the page showed it.
TEST(Resume, APuzzleBeingTypedInIsKeptInEveryStateItReaches)
{
    const auto typed = [](std::string text) {
        return [text](PlayModel& p) { p.Model.AvailableKeyUp(text); };
    };
    const struct {
        const char* name;
        std::function<void(PlayModel&)> reach;
    } cases[] = {
        {"a digit and a blank", typed("QA1 ")},
        {"a key held down", typed(std::string(40, 'A'))},
        {"a letter beyond Z", typed("\xc3\x89")},
        {"a whole box with a digit became the pool", typed("ABCDEFGH1")},
        {"Restart put back a start letter that the typed pool lacks",
         [](PlayModel& p) {
             p.Edit([](Game& g) { g.Puzzle().InitialGrid = "..B......"; });
             p.Model.AvailableKeyUp("AAENRTUYZ");
             p.TypeAt(0, 0, 'T');
             p.Model.ResetBtnClick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayModel p;
        p.Show(DefaultCase());
        p.Edit([](Game& g) {
            g.State.PuzzleMode = pmManualEntry;
            g.Page.SetCurrentBtnVisible = true;
            g.Puzzle().FillLetters.clear();
            g.Puzzle().GridLetters = ".........";
        });
        c.reach(p);
        const auto kept = resume::GameToKeep(p.Model.Snapshot(), p.Model.Moves(), p.Host.PlayClockNow());
        ASSERT_TRUE(kept);
        EXPECT_EQ(resume::Problem(*kept), "");
        EXPECT_EQ(kept->LettersBox, p.Model.LettersBoxText());
        EXPECT_EQ(resume::Parse(resume::Text(*kept)), kept);
    }
}

// Only letters go on the grid, whatever a pool holds (no kept game holds anything else in
// it: see the refused values below).
TEST(Resume, OnlyLettersOfAPoolGoOnTheGrid)
{
    for (const char typed : {'1', '=', '.', ' '}) {
        SCOPED_TRACE(std::string(1, typed));
        PlayModel p;
        PuzzleRecord c = DefaultCase();
        c.FillLetters = "AENRU1= .";   // the grid's nine characters
        SortLetters(c.FillLetters);
        c.Solution.clear();
        p.Show(c, pmModify);
        p.Edit([](Game& g) { g.Page.SetCurrentBtnVisible = true; });
        p.TypeAt(0, 0, typed);
        EXPECT_EQ(p.Case().GridLetters, "..B......");
        EXPECT_EQ(p.Prompter.Beeps, typed == ' ' ? 0 : 1);
    }
}

TEST(Resume, ACutShortFileIsIgnoredAtEveryLength)
{
    const std::string text = resume::Text(Played());
    for (std::size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(resume::Parse(text.substr(0, n))) << "cut at " << n;
    EXPECT_TRUE(resume::Parse(text));
}

TEST(Resume, AChangedByteBreaksTheCheckSum)
{
    const std::string text = resume::Text(Played());
    for (std::size_t at = 0; at < text.size(); at += 7) {
        std::string bad = text;
        bad[at] = static_cast<char>(bad[at] ^ 0x01);
        EXPECT_FALSE(resume::Parse(bad)) << "byte " << at;
    }
}

// Games no run of the program could leave, written with a right check sum: every value is
// checked on its own.
TEST(Resume, ValuesThatNoGameHoldsAreRefused)
{
    struct Case {
        const char* name;
        std::function<void(resume::KeptGame&)> spoil;
    };
    const Case cases[] = {
        // The window leaves the start-up's ready mode as play; read back it would not be kept as read.
        {"the ready mode", [](resume::KeptGame& k) { k.State.PuzzleMode = pmReady; }},
        // Both are entered with Set as current shown. Without it, a letter typed on the grid
        // turns modify mode into play on an unfinished puzzle, which could not be kept again.
        {"modify mode without Set as current", [](resume::KeptGame& k) { k.State.PuzzleMode = pmModify; }},
        {"manual entry without Set as current", [](resume::KeptGame& k) { k.State.PuzzleMode = pmManualEntry; }},
        {"size 6", [](resume::KeptGame& k) { k.Puzzle().Size = 6; }},
        {"size 0", [](resume::KeptGame& k) { k.Puzzle().Size = 0; }},
        {"a third word list", [](resume::KeptGame& k) { k.Puzzle().Dictionary = 2; }},
        {"a grid too short", [](resume::KeptGame& k) { k.Puzzle().GridLetters.pop_back(); }},
        {"a starting grid too long", [](resume::KeptGame& k) { k.Puzzle().InitialGrid += '.'; }},
        // Restart would put the C on the grid with no C taken from the pool: one letter too many.
        {"a starting letter the game does not hold", [](resume::KeptGame& k) { k.Puzzle().InitialGrid[2] = 'C'; }},
        {"a blank in the grid", [](resume::KeptGame& k) { k.Puzzle().GridLetters[8] = ' '; }},
        {"a lower-case pool letter", [](resume::KeptGame& k) { k.Puzzle().FillLetters[0] = 'a'; }},
        {"an unsorted pool", [](resume::KeptGame& k) { std::swap(k.Puzzle().FillLetters.front(), k.Puzzle().FillLetters.back()); }},
        {"a pool letter too many", [](resume::KeptGame& k) { k.Puzzle().FillLetters += 'Z'; }},
        {"a solution of 8 letters", [](resume::KeptGame& k) { k.Puzzle().Solution.pop_back(); }},
        {"a hint count above the cells", [](resume::KeptGame& k) { k.Puzzle().HintCount = 10; }},
        {"a hint cell outside the grid", [](resume::KeptGame& k) { k.State.HintCells.push_back({3, 0}); }},
        {"a hint cell twice", [](resume::KeptGame& k) { k.State.HintCells.push_back(k.State.HintCells.front()); }},
        {"the cursor outside the grid", [](resume::KeptGame& k) { k.CursorRow = 3; }},
        {"a letters box that is not the pool in play", [](resume::KeptGame& k) { k.LettersBox = "AB"; }},
        {"a letters box longer than the box holds", [](resume::KeptGame& k) {
             k.State.PuzzleMode = pmManualEntry;
             k.LettersBox.assign(10, 'A');   // the grid holds 9
         }},
        {"a letters box with more than letters", [](resume::KeptGame& k) {
             k.State.PuzzleMode = pmManualEntry;
             k.LettersBox = "AB1\xC3\xA9";
         }},
        {"a name with a line break", [](resume::KeptGame& k) { k.Puzzle().Name = "a\rb"; }},
        {"no history", [](resume::KeptGame& k) { k.Points.clear(); }},
        {"a position past the history", [](resume::KeptGame& k) { k.Position = k.Points.size(); }},
        {"a history that is not the game", [](resume::KeptGame& k) { k.Points[k.Position].Score += 1; }},
        {"a history longer than the cap",
         [](resume::KeptGame& k) { k.Points.resize(History::kDefaultCap + 2, k.Points.front()); }},
        {"a history position with a letter not in the puzzle", [](resume::KeptGame& k) {
             k.Points[0].FillLetters.back() = 'Z';
         }},
        {"a history position of another size", [](resume::KeptGame& k) { k.Points[0].GridLetters += "......."; }},
        {"a history hint cell outside the grid", [](resume::KeptGame& k) { k.Points[1].HintCells.push_back({0, 5}); }},
        {"a history scored cell outside the grid", [](resume::KeptGame& k) { k.Points[1].ScoredCells.push_back({3, 0}); }},
        {"a negative play time", [](resume::KeptGame& k) { k.PlayedMs = -1; }},
        // Undo would make it the pool, which no game holds (the pool's rule above).
        // The next redraw would put it into the letters box, which takes letters only.
        {"a pool being set up with a digit", [](resume::KeptGame& k) {
             k.SetCurrentShown = true;
             k.Puzzle().FillLetters[0] = '1';
             k.Points[k.Position].FillLetters = k.Puzzle().FillLetters;
         }},
        {"a history pool longer than the grid while a puzzle is set up", [](resume::KeptGame& k) {
             k.SetCurrentShown = true;
             k.Points[0].FillLetters = std::string(12, '=') + k.Points[0].FillLetters;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resume::KeptGame k = Played();
        c.spoil(k);
        EXPECT_NE(resume::Problem(k), "");
        EXPECT_FALSE(resume::Parse(resume::Text(k)));
    }
}

// The same for the text itself: lines missing, repeated, out of order, or values that are no
// numbers of their kind.
TEST(Resume, LinesThatAreNotTheFormatAreRefused)
{
    const std::string good = resume::Text(Played());
    const std::string body = good.substr(0, good.rfind("Check="));
    struct Case {
        const char* name;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"a later version", "Version=2\n", "Version=3\n"},
        {"no version", "Version=2\n", "Version=0\n"},
        {"a level no program writes", "Level=\n", "Level=Harder\n"},
        {"a mode past the four", "Mode=0\n", "Mode=4\n"},
        {"a missing line", "Unique=1\n", ""},
        {"a line twice", "Unique=1\n", "Unique=1\nUnique=1\n"},
        {"two lines swapped", "Modified=0\nTypedUnsaved=0\n", "TypedUnsaved=0\nModified=0\n"},
        {"a flag of 2", "Unique=1\n", "Unique=2\n"},
        {"a number with a plus", "Highscore=0\n", "Highscore=+0\n"},
        {"a number with a blank", "Highscore=0\n", "Highscore= 0\n"},
        {"a number with a tail", "Highscore=0\n", "Highscore=0x\n"},
        {"a number past 32 bits", "Highscore=0\n", "Highscore=4294967296\n"},
        {"a key in another case", "Unique=1\n", "unique=1\n"},
        {"a blank before the sign", "Unique=1\n", "Unique =1\n"},
        {"a hint cell list ending in a separator", "HintCells=2,0\n", "HintCells=2,0;\n"},
        {"a hint cell of one number", "HintCells=2,0\n", "HintCells=2\n"},
        {"a negative position", "Position=2\n", "Position=-1\n"},
        {"fewer positions than counted", "Points=4\n", "Points=5\n"},
        {"more positions than counted", "Points=4\n", "Points=3\n"},
        {"a memo past the four", "Memo=0\n", "Memo=4\n"},
        {"a cursor of one number", "Cursor=", "Cursor=1\nX="},
        {"Windows line ends", "\n", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = body;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        if (std::string(c.from) == "\n") {
            for (std::size_t i = 0; (i = text.find('\n', i)) != std::string::npos; i += 2)
                text.replace(i, 1, "\r\n");
        } else {
            text.replace(at, std::string(c.from).size(), c.to);
        }
        EXPECT_FALSE(resume::Parse(resume::WithCheckSum(text)));
    }
    // The edits above are refused for what they change, not for the check sum.
    EXPECT_TRUE(resume::Parse(resume::WithCheckSum(body)));
    for (const std::string& junk : {std::string(), std::string("\n"), std::string("Version=1\n"),
                                    std::string("[Quadlex game in progress]\n"), std::string("\0\1\2", 3)})
        EXPECT_FALSE(resume::Parse(junk));
}

TEST(ResumeFile, IsWrittenReadAndRemovedButNeverOverSomethingElse)
{
    TempDir dir;
    const Places places = PortablePlaces(dir.Dir());
    const std::string path = places.resumeFile;
    const resume::KeptGame kept = Played();

    ASSERT_TRUE(resume::Keep(kept, places, path).empty());
    EXPECT_EQ(resume::Read(path), kept);
    EXPECT_EQ(ReadAll(path), resume::Text(kept));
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
        const std::string before = c.untouched.empty() ? "" : ReadAll(c.untouched);
        EXPECT_FALSE(resume::Read(path));
        EXPECT_EQ(resume::Keep(kept, places, path).Filled(),
                  "The game in progress could not be kept in " + path + "\r" + c.cause);
        EXPECT_TRUE(resume::Keep(std::nullopt, places, path).empty());   // nothing to lose
        EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
        if (!c.untouched.empty()) {
            EXPECT_EQ(ReadAll(c.untouched), before);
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
