// Undo and redo: the history as a value list (push, undo, redo, the redo branch dropped, reset,
// the cap), then the model's moves taken back and made again exactly, what is no move, what
// starts the history afresh, and what undo leaves of a solve.
#include <gtest/gtest.h>

#include <functional>

#include "PlayFixture.h"
#include "core/play/History.h"

namespace quadlex {
namespace {

using testing::PlayModel;

PlayPoint P(const char* grid, int score = 0)
{
    return {grid, "", score, {}, {}};
}

TEST(History, PushUndoRedoBranchResetAndCap)
{
    // Each step is one call; `current` is the grid of the current position after it.
    enum Op { Push, Undo, Redo, Reset };
    struct Step {
        Op op;
        const char* grid;   // the position pushed or reset to
        bool moved;         // what Undo or Redo returned
        const char* current;
        bool canUndo, canRedo;
    };
    struct Case {
        const char* name;
        std::size_t cap;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"undo and redo walk the list",
         3,
         {{Push, "A", true, "A", true, false},
          {Push, "AB", true, "AB", true, false},
          {Undo, "", true, "A", true, true},
          {Undo, "", true, "", false, true},
          {Undo, "", false, "", false, true},
          {Redo, "", true, "A", true, true},
          {Redo, "", true, "AB", true, false},
          {Redo, "", false, "AB", true, false}}},
        {"a move after undo drops the redo branch",
         3,
         {{Push, "A", true, "A", true, false},
          {Push, "AB", true, "AB", true, false},
          {Undo, "", true, "A", true, true},
          {Push, "AC", true, "AC", true, false},
          {Undo, "", true, "A", true, true},
          {Redo, "", true, "AC", true, false}}},
        {"reset keeps only the new start",
         3,
         {{Push, "A", true, "A", true, false},
          {Undo, "", true, "", false, true},
          {Reset, "Z", true, "Z", false, false},
          {Redo, "", false, "Z", false, false}}},
        {"past the cap the oldest moves go",
         2,
         {{Push, "A", true, "A", true, false},
          {Push, "AB", true, "AB", true, false},
          {Push, "ABC", true, "ABC", true, false},
          {Undo, "", true, "AB", true, true},
          {Undo, "", true, "A", false, true},
          {Undo, "", false, "A", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        History h(c.cap);
        h.Reset(P(""));
        int i = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(i++);
            switch (s.op) {
            case Push: h.Push(P(s.grid)); break;
            case Reset: h.Reset(P(s.grid)); break;
            case Undo: EXPECT_EQ(h.Undo(), s.moved); break;
            case Redo: EXPECT_EQ(h.Redo(), s.moved); break;
            }
            EXPECT_EQ(h.Current().GridLetters, s.current);
            EXPECT_EQ(h.CanUndo(), s.canUndo);
            EXPECT_EQ(h.CanRedo(), s.canRedo);
            EXPECT_LE(h.Points().size(), c.cap + 1);
        }
    }
}

TEST(History, AssignRefusesWhatBreaksTheInvariant)
{
    History h(2);
    h.Reset(P("start"));
    EXPECT_FALSE(h.Assign({}, 0));
    EXPECT_FALSE(h.Assign({P("a")}, 1));
    EXPECT_FALSE(h.Assign({P("a"), P("b"), P("c"), P("d")}, 0));   // over the cap
    EXPECT_EQ(h.Current().GridLetters, "start");
    EXPECT_TRUE(h.Assign({P("a"), P("b"), P("c")}, 1));
    EXPECT_EQ(h.Current().GridLetters, "b");
    EXPECT_TRUE(h.CanUndo());
    EXPECT_TRUE(h.CanRedo());
}

// ---- The model -----------------------------------------------------------------------------

// What the player sees of a position: the model's play state, the grid, the letters box and what
// the page's labels are worded from.
struct Seen {
    PlayPoint point;
    std::string cells, box, solution;
    std::int32_t highScore = 0;
    friend bool operator==(const Seen&, const Seen&) = default;
};

Seen See(const PlayModel& p)
{
    return {PointOf(p.Model.Snapshot()), testing::GridText(p.Model.Grid()), p.Model.LettersBoxText(), p.Case().Solution,
            p.Case().HighScore};
}

std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << "[" << s.cells << "] pool " << s.point.FillLetters << " score " << s.point.Score << " hints "
              << s.point.HintCells.size() << " box " << s.box << " high " << s.highScore;
}

// The right letters of the default puzzle, cell by cell (B at column 2, row 0 is its hint).
struct Letter {
    int col, row;
    char ch;
};
const Letter kSolution[] = {{0, 0, 'T'}, {1, 0, 'U'}, {0, 1, 'E'}, {1, 1, 'R'},
                            {2, 1, 'A'}, {0, 2, 'A'}, {1, 2, 'N'}, {2, 2, 'Y'}};

// The default puzzle as a Restart leaves it: its hint B in HintCells.
void ShowDefault(PlayModel& p)
{
    p.Show(DefaultCase());
    p.Edit([](Game& g) { g.State.HintCells = {{2, 0}}; });
}

TEST(Undo, EveryKindOfMoveIsTakenBackAndMadeAgainExactly)
{
    struct Case {
        const char* name;
        std::function<void(PlayModel&)> before;   // the position the move starts from
        int col, row;                             // the cursor when the move is made
        std::function<void(PlayModel&)> move;
        int changedCell;                          // where undo puts the cursor; -1: it stays
        int paid = 0;                             // what the move cost that undo leaves paid
    };
    const auto type = [](char ch) { return [ch](PlayModel& p) { p.Type(ch); }; };
    const auto nothing = [](PlayModel&) {};
    const Case cases[] = {
        {"a right letter placed", nothing, 0, 0, type('T'), 0},
        {"a wrong letter placed", nothing, 1, 1, type('T'), 4},
        {"a letter removed with Space", [](PlayModel& p) { p.TypeAt(0, 0, 'T'); }, 0, 0,
         [](PlayModel& p) { p.Stroke(vk::Space, ' '); }, 0},
        {"a letter removed with Delete", [](PlayModel& p) { p.TypeAt(1, 0, 'N'); }, 1, 0,
         [](PlayModel& p) { p.Stroke(vk::Delete); }, 1},
        {"a hint letter removed", nothing, 2, 0, [](PlayModel& p) { p.Stroke(vk::Delete); }, 2},
        {"a letter swapped for another", [](PlayModel& p) { p.TypeAt(0, 0, 'N'); }, 0, 0, type('T'), 0},
        {"a hint that takes back a wrong letter", [](PlayModel& p) { p.TypeAt(2, 2, 'T'); }, 0, 0,
         [](PlayModel& p) { p.Model.HintBrnClick(); }, 8, 1},
        {"a hint that places a letter", nothing, 0, 0, [](PlayModel& p) { p.Model.HintBrnClick(); }, -2, 1},
        {"Restart",
         [](PlayModel& p) {
             p.TypeAt(0, 0, 'T');
             p.TypeAt(1, 0, 'N');
         },
         2, 2, [](PlayModel& p) { p.Model.ResetBtnClick(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayModel p;
        ShowDefault(p);
        c.before(p);
        p.Model.GridSelectCell(c.col, c.row);
        const Seen before = See(p);
        const bool couldUndo = p.Model.CanUndo();

        c.move(p);
        const Seen after = See(p);
        ASSERT_NE(after.point, before.point);
        ASSERT_TRUE(p.Model.CanUndo());
        EXPECT_FALSE(p.Model.CanRedo());

        p.Model.Undo();
        Seen undone = before;
        undone.point.Score -= c.paid;   // a hint stays paid for
        EXPECT_EQ(See(p), undone);
        EXPECT_EQ(p.Model.CanUndo(), couldUndo);
        EXPECT_TRUE(p.Model.CanRedo());
        int cell = c.changedCell;
        if (cell == -2)   // the hint's cell, wherever the draw put it
            for (std::size_t i = 0; i < after.point.GridLetters.size(); ++i)
                if (after.point.GridLetters[i] != before.point.GridLetters[i])
                    cell = static_cast<int>(i);
        const int expected = cell >= 0 ? cell : c.row * 3 + c.col;
        EXPECT_EQ(p.Model.Grid().Row() * 3 + p.Model.Grid().Col(), expected);

        p.Model.Redo();
        EXPECT_EQ(See(p), after);
        EXPECT_FALSE(p.Model.CanRedo());
        EXPECT_TRUE(p.Prompter.Unexpected.empty()) << p.Prompter.Unexpected;
    }
}

TEST(Undo, StrokesThatChangeNothingAreNoMoves)
{
    struct Case {
        const char* name;
        std::function<void(PlayModel&)> stroke;
    };
    const Case cases[] = {
        {"a letter not in the pool", [](PlayModel& p) { p.TypeAt(0, 0, 'Z'); }},
        {"an arrow", [](PlayModel& p) { p.Stroke(vk::Right); }},
        {"Space on an empty cell", [](PlayModel& p) { p.Stroke(vk::Space, ' '); }},
        {"a click on a cell", [](PlayModel& p) { p.Model.GridSelectCell(2, 2); }},
        {"Restart of an untouched puzzle", [](PlayModel& p) { p.Model.ResetBtnClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayModel p;
        ShowDefault(p);
        c.stroke(p);
        EXPECT_FALSE(p.Model.CanUndo());
    }
}

TEST(Undo, AMoveAfterUndoDropsTheRedoBranch)
{
    PlayModel p;
    p.Show(DefaultCase());
    p.TypeAt(0, 0, 'T');
    p.TypeAt(1, 0, 'U');
    p.Model.Undo();
    p.TypeAt(0, 1, 'E');
    EXPECT_FALSE(p.Model.CanRedo());
    p.Model.Undo();
    EXPECT_EQ(p.Case().GridLetters, "T.B......");
    p.Model.Undo();
    EXPECT_EQ(p.Case().GridLetters, "..B......");
    EXPECT_FALSE(p.Model.CanUndo());
}

// A puzzle loaded, typed in, switched to modify mode, set as current or solved is a new start.
struct Sources : PlayModel {
    Sources()
    {
        Folder.Write("General.Dic", "tub\nera\nany\ntea\nurn\nbay\n");
        Folder.Write("PuzzleFile.ini", "[Open]\nSize=3\nFillLetters=AABENRTUY\nGridLetters=.........\n"
                                       "Solution=\nDictionary=0\nUnique=0\nHighscore=5\n");
        Model.FormCreate();
        TypeAt(0, 0, 'T');
    }
    void ChooseOptions()
    {
        Host.OptionsAnswers.push_back([](OptionsState&) { return true; });
    }
};

TEST(Undo, TheHistoryStartsAfreshWithEveryNewPuzzle)
{
    struct Case {
        const char* name;
        std::function<void(Sources&)> action;
    };
    const Case cases[] = {
        {"loaded",
         [](Sources& p) {
             p.Host.PuzzleAnswers.push_back([](const std::vector<std::string>&, int& selected) {
                 selected = 0;
                 return true;
             });
             p.Source(0);
         }},
        {"typed in",
         [](Sources& p) {
             p.ChooseOptions();
             p.Source(2);
         }},
        {"modified",
         [](Sources& p) {
             p.ChooseOptions();
             p.Source(3);
         }},
        {"switched to modify mode from the letters box",
         [](Sources& p) {
             p.Prompter.Answers = {Answer::Yes};
             p.Model.AvailableKeyDown();
         }},
        {"set as current",
         [](Sources& p) {
             p.ChooseOptions();
             p.Source(3);
             p.Model.GridSelectCell(1, 1);
             p.Type('R');
             p.Prompter.Answers = {Answer::Yes};
             p.Model.SetCurrentBtnClick();
             EXPECT_EQ(p.State().PuzzleMode, pmPlay);
         }},
        {"saved with the grid restored to its start",
         [](Sources& p) {
             p.Prompter.Answers = {Answer::No, Answer::Yes};   // restore, then save anyway
             p.Prompter.InputAnswers = {"Restored"};
             p.Model.SaveBtnClick();
             EXPECT_EQ(p.Case().GridLetters, "..B......");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sources p;
        ASSERT_TRUE(p.Model.CanUndo());
        c.action(p);
        EXPECT_FALSE(p.Model.CanUndo());
        EXPECT_FALSE(p.Model.CanRedo());
        EXPECT_TRUE(p.Prompter.Unexpected.empty()) << p.Prompter.Unexpected;
    }
}

// What no handler makes a new start leaves the moves to undo: a save of the grid as it stands,
// a cancelled puzzle source, the letters box in play.
TEST(Undo, OtherActionsKeepTheHistory)
{
    struct Case {
        const char* name;
        std::function<void(Sources&)> action;
    };
    const Case cases[] = {
        {"saved with the grid as its hints",
         [](Sources& p) {
             p.Prompter.Answers = {Answer::Yes, Answer::Yes};
             p.Prompter.InputAnswers = {"Kept"};
             p.Model.SaveBtnClick();
         }},
        {"a new puzzle cancelled in the options",
         [](Sources& p) {
             p.Host.OptionsAnswers.push_back([](OptionsState&) { return false; });
             p.Source(1);
         }},
        {"a key in the letters box, modify mode declined",
         [](Sources& p) {
             p.Prompter.Answers = {Answer::No};
             p.Model.AvailableKeyDown();
             p.Model.AvailableKeyUp("X");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sources p;
        c.action(p);
        EXPECT_TRUE(p.Model.CanUndo());
        EXPECT_TRUE(p.Prompter.Unexpected.empty()) << p.Prompter.Unexpected;
    }
}

TEST(Undo, IsRefusedWhileASearchRuns)
{
    PlayModel p;
    p.Show(DefaultCase());
    p.TypeAt(0, 0, 'T');
    p.TypeAt(1, 0, 'U');
    p.Model.Undo();
    const std::string grid = p.Case().GridLetters;
    bool checked = false;
    p.Host.OnPump = [&] {
        if (checked || !p.Model.IsBusy())
            return;
        checked = true;
        EXPECT_FALSE(p.Model.CanUndo());
        EXPECT_FALSE(p.Model.CanRedo());
        const Seen during = See(p);
        p.Model.Undo();
        p.Model.Redo();
        EXPECT_EQ(See(p), during);
    };
    p.Prompter.Answers = {Answer::Yes};   // search anyway
    p.Model.SearchBtnClick();
    EXPECT_TRUE(checked);
    EXPECT_NE(p.Case().GridLetters, grid);
}

// Undo never lowers a high score already recorded; the solve it takes back is reported again
// when the last letter is placed again, without the high-score line of a score not beaten.
TEST(Undo, KeepsTheHighScoreAndReportsASolveOnce)
{
    PlayModel p;
    p.Show(DefaultCase());
    for (const Letter& l : kSolution)
        p.TypeAt(l.col, l.row, l.ch);
    ASSERT_EQ(p.Prompter.Informs,
              std::vector<std::string>{"You solved it! \r   Congratulations!\rYou have the new high score of 16"});
    ASSERT_TRUE(p.State().Modified);

    p.Model.Undo();
    EXPECT_EQ(p.Case().GridLetters, "TUBERAAN.");
    EXPECT_EQ(p.State().Score, 14);
    EXPECT_EQ(p.Case().HighScore, 16);
    EXPECT_TRUE(p.State().Modified);

    p.Prompter.Informs.clear();
    p.TypeAt(2, 2, 'Y');
    EXPECT_EQ(p.Prompter.Informs, std::vector<std::string>{"You solved it! \r   Congratulations!"});
    EXPECT_EQ(p.Case().HighScore, 16);

    // The solved grid brought back by redo, or by undo after Restart, is no new solve: no key
    // released on it tells of it again.
    p.Model.Undo();
    p.Prompter.Informs.clear();
    p.Model.Redo();
    p.Stroke(vk::Right);
    p.Model.ResetBtnClick();
    p.Model.Undo();
    ASSERT_EQ(p.Case().GridLetters, "TUBERAANY");
    for (const int key : {vk::Right, vk::Shift, vk::Escape, vk::Return})
        p.Stroke(key);
    EXPECT_TRUE(p.Prompter.Informs.empty()) << p.Prompter.Informs.front();
    // Solved again letter by letter after Restart: that is a solve, told once.
    p.Model.ResetBtnClick();
    for (const Letter& l : kSolution)
        p.TypeAt(l.col, l.row, l.ch);
    p.Stroke(vk::Right);
    EXPECT_EQ(p.Prompter.Informs, std::vector<std::string>{"You solved it! \r   Congratulations!"});
}

TEST(Undo, ASolutionFoundByPlayStaysKnown)
{
    PlayModel p;
    PuzzleRecord open = DefaultCase();
    open.Solution.clear();
    p.Show(open);
    for (const Letter& l : kSolution)
        p.TypeAt(l.col, l.row, l.ch);
    ASSERT_EQ(p.Case().Solution, "TUBERAANY");
    p.Model.Undo();
    EXPECT_EQ(p.Case().Solution, "TUBERAANY");
    EXPECT_EQ(p.Model.Puzzle().Solution.empty(), false);
    EXPECT_EQ(p.State().Score, 14);
}

}  // namespace
}  // namespace quadlex
