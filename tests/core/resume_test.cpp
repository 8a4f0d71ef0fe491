// The game in progress kept between runs: which games are kept, the file's text read back as
// written, and garbage of every kind ignored.
#include <gtest/gtest.h>

#include <functional>

#include "KeptGameFixture.h"

namespace quadlex {
namespace {

using testing::Played;
using testing::PlayModel;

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

}  // namespace
}  // namespace quadlex
