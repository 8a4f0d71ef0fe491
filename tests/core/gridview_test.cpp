// Showing the current puzzle (ShowCase, RefreshBoard, the Restart button) and the progress
// labels of a running search.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "core/play/CellInk.h"
#include "core/search/Progress.h"

namespace quadlex {
namespace {

using testing::ExpectDefaultPuzzleLabels;
using testing::PlayModel;

// The adjacent literals join into one message, so the space that ends each piece is part of the
// text. The refusal test compares it whole, and a change in wording or spacing breaks that test.
const char* const kDefinitionError =
    "Error in puzzle definition Size must be 3, 4, or 5 and GridLetters + FillLetters must be "
    "Size*Size";

TEST(ShowCase, ShowsTheDefaultPuzzle)
{
    PlayModel p;
    // Both busy flags are raised beforehand, so the two checks near the end show that Show itself
    // clears them in the model and in the host, rather than finding them at their defaults.
    p.Edit([&](Game& g) { g.Busy = true; });
    p.Host.Busy = true;
    p.Show(DefaultCase());
    ExpectDefaultPuzzleLabels(p.Model);
    EXPECT_EQ(p.Model.State().Score, 0);
    ASSERT_EQ(p.Model.Grid().ColCount(), 3);
    ASSERT_EQ(p.Model.Grid().RowCount(), 3);
    // Cell takes the column before the row. The B at column 2, row 0 is character 2 of the
    // row-by-row grid string, since 0 * 3 + 2 = 2.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(p.Model.Grid().Cell(c, r), c == 2 && r == 0 ? 'B' : kEmptyCell) << c << "," << r;
    EXPECT_EQ(p.State().GridSize, 3);
    EXPECT_FALSE(p.Model.IsBusy());
    EXPECT_FALSE(p.Host.Busy);
    EXPECT_TRUE(p.Prompter.Log.empty());
}

TEST(ShowCase, OtherLabelTexts)
{
    PlayModel p;
    PuzzleRecord c;
    c.Name = "Big one";
    c.Size = 5;
    c.Dictionary = 1;
    c.Unique = false;
    // An empty grid needs the whole 5 * 5 = 25 letters in the pool, otherwise Show would refuse
    // the puzzle. Solution is left unset, which the check on it below relies on.
    c.FillLetters = std::string(25, 'E');
    c.GridLetters = std::string(25, '.');
    p.Show(c);
    EXPECT_EQ(p.Model.Puzzle().Name, "Big one");
    EXPECT_EQ(p.Model.Puzzle().Dictionary, 1);
    EXPECT_EQ(p.Model.Puzzle().Solution.empty(), true);
    EXPECT_EQ(p.Model.Puzzle().Unique, false);
    EXPECT_EQ(p.Model.Puzzle().Size, 5);
    EXPECT_EQ(p.Model.Grid().ColCount(), 5);
    EXPECT_EQ(p.State().GridSize, 5);
}

TEST(ShowCase, UpperCasesAndSortsThePool)
{
    PlayModel p;
    PuzzleRecord c = DefaultCase();
    // Six letters on the grid and three in the pool make the nine that a size 3 puzzle needs, so
    // no message appears. The pool "tea" becomes TEA and then, sorted, AET.
    c.GridLetters = "U.B.R.ANY";
    c.FillLetters = "tea";
    p.Show(c);
    EXPECT_EQ(p.Case().FillLetters, "AET");
    EXPECT_EQ(p.Model.LettersBoxText(), "AET");
    EXPECT_TRUE(p.Prompter.Log.empty());
}

TEST(ShowCase, RefusesAnInconsistentPuzzleOutsideManualEntry)
{
    struct Case {
        const char* name;
        int size;
        std::string grid, pool;
        TPuzzleMode mode;
        bool refused;
    };
    // The first row has 1 + 7 = 8 letters instead of 9, which manual entry accepts because the
    // pool is still being filled. That tolerance covers the count alone: a grid string of the
    // wrong length or a size outside 3 to 5 is refused in manual entry too, even where the letters
    // add up, as in 2 * 2 = 4 for ABCD.
    const Case cases[] = {
        {"one letter short", 3, "..B......", "AAENRTU", pmPlay, true},
        {"one letter short, manual entry", 3, "..B......", "AAENRTU", pmManualEntry, false},
        {"one letter too many", 3, "..B......", "AAENRTUYY", pmModify, true},
        // Shapes only a hand-edited file gives: the counts agree, the strings do not fit.
        {"grid shorter than the size", 3, "B", "AAENRTUY", pmPlay, true},
        {"grid shorter, manual entry", 3, "B", "AAENRTUY", pmManualEntry, true},
        {"size 0", 0, "", "", pmPlay, true},
        {"size 6", 6, std::string(36, 'A'), "", pmPlay, true},
        {"size 2", 2, "ABCD", "", pmManualEntry, true},
    };
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(DefaultCase());
        p.Edit([&](Game& g) {
            // The T is a marker written to the shown grid and not to the puzzle. A refused puzzle
            // must leave it standing, while an accepted one redraws the cell as empty.
            g.Grid.SetCell(0, 0, 'T');   // what the grid showed before
            g.Busy = true;
        });
        PuzzleRecord bad = DefaultCase();
        bad.Name = "Bad";
        bad.Size = c.size;
        bad.GridLetters = c.grid;
        bad.FillLetters = c.pool;
        p.Show(bad, c.mode);
        EXPECT_EQ(p.Prompter.Informs,
                  c.refused ? std::vector<std::string>{kDefinitionError} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(p.Model.Grid().Cell(0, 0), c.refused ? 'T' : kEmptyCell) << c.name;
        // The size is taken over even from a refused puzzle, so after a refusal GridSize can
        // disagree with the grid still on show. The busy flag is cleared on both paths.
        EXPECT_EQ(p.State().GridSize, c.size) << c.name;
        EXPECT_FALSE(p.Model.IsBusy()) << c.name;
    }
}

TEST(RefreshBoard, WritesPoolScoreAndEveryCell)
{
    PlayModel p;
    p.Show(DefaultCase());
    p.Edit([&](Game& g) {
        g.State.CurrentCase.GridLetters = "T.B.R...Y";
        g.State.CurrentCase.FillLetters = "AAENU";
        g.State.Score = -4;
    });
    // Show may already have caused refreshes, so the count is taken just before the call and
    // compared with itself afterwards.
    const int refreshes = p.Host.Refreshes;
    p.Model.RefreshBoard();
    EXPECT_EQ(p.Model.LettersBoxText(), "AAENU");
    EXPECT_EQ(p.Model.State().Score, -4);
    // The puzzle's string marks an empty cell with a dot, the shown grid with a blank. Index 4,
    // the R, is column 4 % 3 = 1 and row 4 / 3 = 1.
    const char cells[] = "T B R   Y";
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(p.Model.Grid().Cell(i % 3, i / 3), cells[i]) << i;
    // The window mirrors the model once after the handler, not in between.
    EXPECT_EQ(p.Host.Refreshes, refreshes);
}

TEST(ResetBtnClick, RestartsAndRedraws)
{
    PlayModel p;
    p.Show(DefaultCase());
    p.TypeAt(0, 0, 'T');
    p.TypeAt(0, 1, 'A');
    // T is right at index 0 of TUBERAANY and earns 2. A is wrong at index 3, where E belongs, and
    // earns nothing.
    ASSERT_EQ(p.Model.State().Score, 2);
    p.Model.ResetBtnClick();
    EXPECT_EQ(p.Model.LettersBoxText(), "AAENRTUY");
    EXPECT_EQ(p.Model.State().Score, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(p.Model.Grid().Cell(i % 3, i / 3), i == 2 ? 'B' : kEmptyCell) << i;
    EXPECT_TRUE(p.Prompter.Log.empty());
}

TEST(ResetBtnClick, IsRefusedWhileASearchRuns)
{
    PlayModel p;
    p.Show(DefaultCase());
    p.TypeAt(0, 0, 'T');
    // The flag goes up after the T is placed, because a busy model would not take the stroke and
    // there would be nothing for the restart to wipe out.
    p.Edit([&](Game& g) { g.Busy = true; });
    p.Model.ResetBtnClick();
    EXPECT_EQ(p.Case().GridLetters, "T.B......");
    EXPECT_EQ(p.State().Score, 2);
}

TEST(CellInk, ComparesEachCellWithTheSolutionKept)
{
    Board b;
    b.SetCell(0, 0, 'T');   // right in TUBERAANY
    b.SetCell(1, 0, 'A');   // wrong
    b.SetCell(2, 0, kEmptyCell);
    // The first row of the solution is T, U, B. An empty cell counts as wrong when a solution is
    // known, and with an empty solution the same three cells are plain.
    const Ink solved[] = {Ink::Right, Ink::Wrong, Ink::Wrong};
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(InkOf(b, col, 0, "TUBERAANY", 3), solved[col]) << col;
        EXPECT_EQ(InkOf(b, col, 0, "", 3), Ink::Plain) << col;
    }
    EXPECT_EQ(InkOf(b, 0, 1, "TUBERAANY", 3), Ink::Wrong);
    // A solution shorter than the grid marks the cells past its end wrong, never reads past it.
    EXPECT_EQ(InkOf(b, 0, 0, "TU", 3), Ink::Right);
    EXPECT_EQ(InkOf(b, 1, 0, "TU", 3), Ink::Wrong);
}

// What a cell looks like, as the grid widget paints it: the letter shown (none for an empty
// cell), its ink, and whether it is a hint, the current cell or selected.
TEST(CellInk, DescribesEachCellOfTheShownPuzzle)
{
    PlayModel p;
    p.Show(DefaultCase());   // B at (2, 0) is the hint
    // The hint mark comes from HintCells and not from the letter on the grid, so the cell is
    // entered here by hand.
    p.Edit([](Game& g) { g.State.HintCells = {{2, 0}}; });
    p.TypeAt(0, 0, 'A');     // wrong: the solution has T there
    // Typing moves the cursor on, so the selection is made afterwards. The second call, with true,
    // extends it: (1, 1) stays selected while (2, 2) becomes the current cell.
    p.Model.GridSelectCell(1, 1);
    p.Model.GridSelectCell(2, 2, true);
    // An empty cell is described by letter 0, not by the blank that the board stores.
    const struct {
        int col, row;
        char letter;
        Ink ink;
        bool hint, current, selected;
    } cells[] = {
        {0, 0, 'A', Ink::Wrong, false, false, false},
        {2, 0, 'B', Ink::Right, true, false, false},
        {1, 1, 0, Ink::Wrong, false, false, true},
        {2, 2, 0, Ink::Wrong, false, true, true},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        const CellLook look = CellInk(p.Model.Snapshot(), c.col, c.row);
        EXPECT_EQ(look.letter, c.letter);
        EXPECT_EQ(look.ink, c.ink);
        EXPECT_EQ(look.hint, c.hint);
        EXPECT_EQ(look.current, c.current);
        EXPECT_EQ(look.selected, c.selected);
    }
}

TEST(Board, AStrokeIsTheGridsFromItsPressToItsRelease)
{
    // Each step: press (autoRepeat or not), release, or the grid losing the keyboard; and
    // whether the grid handles it.
    enum Op { Press, Repeat, Release, FocusLost };
    struct Step {
        Op op;
        int key;
        bool handled;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // A first press makes the key the grid's own, and its repeats and release are handled only
    // while that lasts. In the overlapping case the release of key 1 must leave key 2 held, so
    // remembering just the latest key would not do.
    const Case cases[] = {
        {"a key struck on the grid", {{Press, 1, true}, {Repeat, 1, true}, {Release, 1, true}}},
        // Enter closed a message box on its press; its release and repeats reach the grid.
        {"a press that went elsewhere", {{Repeat, 2, false}, {Release, 2, false}}},
        {"a release comes once", {{Press, 1, true}, {Release, 1, true}, {Release, 1, false}}},
        {"two keys overlapping", {{Press, 1, true}, {Press, 2, true}, {Release, 1, true}, {Release, 2, true}}},
        // The press brought up a message box: the stroke ends there.
        {"the keyboard went to a box", {{Press, 1, true}, {FocusLost, 0, false}, {Release, 1, false}}},
    };
    for (const Case& c : cases) {
        // Each case gets a new board, since a key still held from one case would change what the
        // next one handles.
        Board b;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            // Losing the keyboard returns no result, so handled stays false there, as the table
            // expects for that step.
            bool handled = false;
            switch (s.op) {
            case Press: handled = b.KeyPressed(s.key, false); break;
            case Repeat: handled = b.KeyPressed(s.key, true); break;
            case Release: handled = b.KeyReleased(s.key); break;
            case FocusLost: b.ForgetKeys(); break;
            }
            EXPECT_EQ(handled, s.handled) << c.name << ", step " << i;
        }
    }
}

TEST(ProgressLabels, ElapsedTime)
{
    struct Case {
        double seconds;
        char separator;
        const char* text;
    };
    // 125.34 seconds are 2 whole minutes and 5.34 seconds, shown as 5.3. Minutes are not carried
    // into hours: 3725.5 seconds are 62 * 60 + 5.5. The separator replaces the decimal point.
    const Case cases[] = {
        {125.34, '.', "2 min: 5.3 secs"},
        {59.96, '.', "0 min: 60.0 secs"},   // minutes are cut before the seconds are rounded
        {0.0, '.', "0 min: 0.0 secs"},
        {3725.5, ',', "62 min: 5,5 secs"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSolveTime(c.seconds, c.separator).Filled(), c.text) << c.seconds;
}

TEST(ProgressLabels, TestCount)
{
    struct Case {
        std::int64_t count;
        char separator;
        const char* text;
    };
    // Groups of three are counted from the right, so 999 has no separator and 1000 is the first to
    // get one. The last count does not fit in 32 bits.
    const Case cases[] = {
        {1234567, ',', "Tests= 1,234,567"},
        {0, ',', "Tests= 0"},
        {999, ',', "Tests= 999"},
        {1000, '.', "Tests= 1.000"},
        {9876543210LL, ',', "Tests= 9,876,543,210"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTestCount(c.count, c.separator).Filled(), c.text) << c.count;
}

TEST(ProgressLabels, TheTickWritesBothLabels)
{
    PlayModel p;
    // Begin has to come before the clock is moved, as the elapsed time runs from it: 125,400 ms
    // later the tick must read 125.4 seconds. The tick is called by hand, so no real time passes.
    p.Model.Search().Begin();
    p.Model.Search().Hooks().TestCount = 4321;
    p.Host.NowMs += 125'400;
    p.Model.Timer1Timer();
    const SearchProgress& shown = p.Model.Snapshot().Progress;
    EXPECT_TRUE(shown.Read);
    EXPECT_DOUBLE_EQ(shown.Seconds, 125.4);
    EXPECT_EQ(shown.Tests, 4321);
}

}  // namespace
}  // namespace quadlex
