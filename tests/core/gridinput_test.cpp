// Keyboard play on the grid: the key table, placing and removing letters with their scores, the
// cursor's wrap-around and the manual-entry guard.
#include <gtest/gtest.h>

#include "PlayFixture.h"

namespace quadlex {
namespace {

using testing::PlayModel;

// The default puzzle (hint B at column 2, row 0; pool AAENRTUY), with or without its solution.
PuzzleRecord Puzzle(bool solved)
{
    PuzzleRecord c = DefaultCase();
    if (!solved)
        c.Solution.clear();
    return c;
}

TEST(GridInput, TypingAPoolLetterPlacesItAndScores)
{
    struct Case {
        const char* name;
        bool solved;
        char typed;
        int col, row;
        int score;
    };
    const Case cases[] = {
        {"no solution known", false, 'T', 0, 0, 2},
        {"right letter", true, 'T', 0, 0, 2},
        {"wrong letter", true, 'N', 0, 0, 0},
        {"lower case", true, 't', 0, 0, 2},
        {"last cell of a row", false, 'E', 2, 1, 2},
    };
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(Puzzle(c.solved));
        p.TypeAt(c.col, c.row, c.typed);
        const char letter = static_cast<char>(std::toupper(c.typed));
        std::string pool = "AAENRTUY";
        pool.erase(pool.find(letter), 1);
        EXPECT_EQ(p.Case().FillLetters, pool) << c.name;
        EXPECT_EQ(p.Case().GridLetters[static_cast<std::size_t>(c.row * 3 + c.col)], letter) << c.name;
        EXPECT_EQ(p.Model.Grid().Cell(c.col, c.row), letter) << c.name;
        EXPECT_EQ(p.Model.LettersBoxText(), pool) << c.name;
        EXPECT_EQ(p.State().Score, c.score) << c.name;
        EXPECT_EQ(p.State().Score, c.score) << c.name;
        // The cursor moves on, to the next row from the last column.
        const int next = c.row * 3 + c.col + 1;
        EXPECT_EQ(p.Model.Grid().Col(), next % 3) << c.name;
        EXPECT_EQ(p.Model.Grid().Row(), next / 3) << c.name;
        EXPECT_EQ(p.State().PuzzleMode, pmPlay) << c.name;
        EXPECT_EQ(p.Prompter.Beeps, 0) << c.name;
    }
}

TEST(GridInput, TypingOverALetterGivesTheOldOneBack)
{
    // Cell (0, 2) belongs to A, cell (0, 0) to T in the solution TUBERAANY.
    struct Case {
        const char* name;
        bool solved;
        int col, row;
        char first, second;
        int delta;   // score change of the second stroke
    };
    const Case cases[] = {
        {"wrong over right", true, 0, 0, 'T', 'A', 0},
        {"right over wrong", true, 0, 0, 'A', 'T', +1},
        // The cell earned its +2 with the first letter: the second earns nothing more.
        {"other letter, no solution", false, 0, 0, 'T', 'U', -1},
    };
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(Puzzle(c.solved));
        p.TypeAt(c.col, c.row, c.first);
        const int before = p.State().Score;
        p.TypeAt(c.col, c.row, c.second);
        std::string pool = "AAENRTUY";
        pool.erase(pool.find(c.second), 1);
        EXPECT_EQ(p.Case().FillLetters, pool) << c.name;
        EXPECT_EQ(p.Model.Grid().Cell(c.col, c.row), c.second) << c.name;
        EXPECT_EQ(p.State().Score - before, c.delta) << c.name;
        EXPECT_EQ(CountLetters(p.Case().GridLetters) + static_cast<int>(p.Case().FillLetters.size()), 9)
            << c.name;
    }
}

TEST(GridInput, TypingACellsOwnLetterAgainChangesNothing)
{
    // Cell (0, 2) belongs to A, cell (0, 0) to T; the hint B stands at (2, 0) after a restart.
    // The pool holds a second A, but no other B.
    struct Case {
        const char* name;
        bool solved;
        int col, row;
        char letter;   // placed first, unless the cell is the hint's
    };
    const Case cases[] = {
        {"no solution known", false, 0, 0, 'A'},
        {"right letter", true, 0, 2, 'A'},
        {"wrong letter", true, 0, 0, 'A'},
        {"the hint, no copy left in the pool", true, 2, 0, 'B'},
    };
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(Puzzle(c.solved));
        p.Model.ResetBtnClick();
        if (c.letter != 'B')
            p.TypeAt(c.col, c.row, c.letter);
        const PuzzleRecord before = p.Case();
        const PlayState state = p.State();

        p.TypeAt(c.col, c.row, c.letter);
        EXPECT_EQ(p.Case(), before) << c.name;
        EXPECT_EQ(p.State().Score, state.Score) << c.name;
        EXPECT_EQ(p.State().HintCells, state.HintCells) << c.name;
        EXPECT_EQ(p.Prompter.Beeps, 0) << c.name;
        EXPECT_EQ(p.Model.Grid().Col(), (c.col + 1) % 3) << c.name;   // the cursor still moves on

        // A held key repeats its press on the same cell until it is let go.
        p.Model.GridSelectCell(c.col, c.row);
        for (int repeat = 0; repeat < 5; ++repeat) {
            int key = c.letter;
            p.Model.GridKeyDown(key);
            char ch = c.letter;
            p.Model.GridKeyPress(ch);
        }
        p.Model.GridKeyUp(c.letter);
        EXPECT_EQ(p.Case(), before) << c.name;
        EXPECT_EQ(p.State().Score, state.Score) << c.name;
        EXPECT_EQ(p.State().HintCells, state.HintCells) << c.name;
    }
}

TEST(GridInput, HoldingALetterKeyOnAnEmptyCellScoresOnce)
{
    for (bool solved : {false, true}) {
        PlayModel p;
        p.Show(Puzzle(solved));
        p.Model.GridSelectCell(0, 2);   // A belongs here; the pool holds two
        for (int repeat = 0; repeat < 5; ++repeat) {
            int key = 'A';
            p.Model.GridKeyDown(key);
            char ch = 'a';
            p.Model.GridKeyPress(ch);
        }
        p.Model.GridKeyUp('A');
        EXPECT_EQ(p.State().Score, 2) << solved;
        EXPECT_EQ(p.Case().FillLetters, "AENRTUY") << solved;
        EXPECT_EQ(p.Case().GridLetters, "..B...A..") << solved;
    }
}

TEST(GridInput, ALetterNotInThePoolBeepsAndChangesNothing)
{
    // B stands on the grid but is not in the pool; Z is in no part of the puzzle.
    for (char typed : {'Z', 'B', 'z'}) {
        PlayModel p;
        p.Show(Puzzle(true));
        p.Model.GridSelectCell(1, 1);
        int key = std::toupper(typed);
        p.Model.GridKeyDown(key);
        EXPECT_EQ(key, 0) << typed;
        char ch = typed;
        p.Model.GridKeyPress(ch);
        EXPECT_EQ(ch, 0) << typed;
        p.Model.GridKeyUp(std::toupper(typed));
        EXPECT_EQ(p.Prompter.Beeps, 1) << typed;
        EXPECT_EQ(p.Case().FillLetters, "AAENRTUY") << typed;
        EXPECT_EQ(p.Case().GridLetters, "..B......") << typed;
        EXPECT_EQ(p.State().Score, 0) << typed;
        EXPECT_EQ(p.Model.Grid().Col(), 2) << typed;   // still advances on release
        EXPECT_EQ(p.Model.Grid().Row(), 1) << typed;
    }
}

TEST(GridInput, CharactersThatAreNoLettersBeepExceptTheSpace)
{
    struct Case {
        char ch;
        bool beeps;
        char after;   // the character as it goes on to the grid (0: swallowed)
    };
    const Case cases[] = {{'\r', true, 0}, {'\b', true, 0}, {'7', true, 0}, {' ', false, ' '}};
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(Puzzle(true));
        char ch = c.ch;
        p.Model.GridKeyPress(ch);
        EXPECT_EQ(ch, c.after) << int(c.ch);
        EXPECT_EQ(p.Prompter.Beeps, c.beeps ? 1 : 0) << int(c.ch);
        EXPECT_EQ(p.Case().FillLetters, "AAENRTUY") << int(c.ch);
    }
}

TEST(GridInput, SpaceAndDeleteTakeALetterBack)
{
    struct Case {
        const char* name;
        bool solved;
        char placed;    // 0: the cell stays empty
        int key;
        int delta;      // score change of the removal
        bool advances;
    };
    const Case cases[] = {
        {"space, no solution", false, 'T', vk::Space, -1, true},
        {"space, right letter", true, 'T', vk::Space, 0, true},
        {"space, wrong letter", true, 'A', vk::Space, -1, true},
        {"delete, no solution", false, 'T', vk::Delete, -1, false},
        {"delete, right letter", true, 'T', vk::Delete, 0, false},
        {"space on an empty cell", true, 0, vk::Space, 0, true},
        {"delete on an empty cell", false, 0, vk::Delete, 0, false},
    };
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(Puzzle(c.solved));
        if (c.placed)
            p.TypeAt(0, 0, c.placed);
        p.Model.GridSelectCell(0, 0);
        const int before = p.State().Score;
        p.Stroke(c.key, c.key == vk::Space ? ' ' : 0);
        EXPECT_EQ(p.Case().FillLetters, "AAENRTUY") << c.name;
        EXPECT_EQ(p.Case().GridLetters, "..B......") << c.name;
        EXPECT_EQ(p.Model.Grid().Cell(0, 0), kEmptyCell) << c.name;
        EXPECT_EQ(p.State().Score - before, c.delta) << c.name;
        EXPECT_EQ(p.Model.Grid().Col(), c.advances ? 1 : 0) << c.name;
        EXPECT_EQ(p.Prompter.Beeps, 0) << c.name;
    }
}

TEST(GridInput, StrokesOnAShownSolutionUseThePuzzlesOwnLetters)
{
    // Declining a new search shows the known solution over the grid while the puzzle keeps its
    // own letters: a stroke on a shown letter must not give back a letter that was never placed.
    struct Case {
        const char* name;
        int key;
        char ch;
        const char* pool;
        const char* grid;
        int score;
    };
    const Case cases[] = {
        {"space", vk::Space, ' ', "AAENRTUY", "..B......", 0},
        {"delete", vk::Delete, 0, "AAENRTUY", "..B......", 0},
        {"typing over", 'A', 'A', "AENRTUY", "A.B......", 0},
    };
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(Puzzle(true));
        p.Prompter.Answers = {Answer::No};   // "Solution already exists, search anyway?"
        p.Model.SearchBtnClick();
        ASSERT_EQ(p.Model.Grid().Cell(0, 0), 'T') << c.name;
        p.Model.GridSelectCell(0, 0);
        p.Stroke(c.key, c.ch);
        EXPECT_EQ(p.Case().FillLetters, c.pool) << c.name;
        EXPECT_EQ(p.Case().GridLetters, c.grid) << c.name;
        EXPECT_EQ(p.State().Score, c.score) << c.name;
        EXPECT_EQ(p.Case().FillLetters.size() + static_cast<std::size_t>(CountLetters(p.Case().GridLetters)), 9u)
            << c.name;
    }
}

TEST(GridInput, RemovingOrTypingOverAHintDropsItsCell)
{
    PlayModel p;
    p.Show(Puzzle(true));
    p.Model.ResetBtnClick();   // the restart enters the B at (2, 0) as a hint
    p.TypeAt(0, 0, 'T');
    ASSERT_EQ(p.State().HintCells, (std::vector<TCell>{{2, 0}}));

    p.Model.GridSelectCell(2, 0);
    p.Stroke(vk::Delete);
    EXPECT_TRUE(p.State().HintCells.empty());
    EXPECT_EQ(p.Case().FillLetters, "AABENRUY");
    EXPECT_EQ(p.State().Score, 2);   // a right letter of a solved puzzle comes back for free

    p.Model.ResetBtnClick();
    p.TypeAt(2, 0, 'A');   // over the hint B: B back, A wrong there
    EXPECT_TRUE(p.State().HintCells.empty());
    EXPECT_EQ(p.Case().FillLetters, "ABENRTUY");
    EXPECT_EQ(p.State().Score, 0);
}

TEST(GridInput, CursorKeysWrapAroundTheGrid)
{
    struct Case {
        const char* name;
        int col, row;
        int key;
        char ch;
        int toCol, toRow;
        bool swallowed;
    };
    const Case cases[] = {
        {"enter in a row", 0, 0, vk::Return, '\r', 1, 0, true},
        {"enter at a row's end", 2, 0, vk::Return, '\r', 0, 1, true},
        {"right at the last cell", 2, 2, vk::Right, 0, 0, 0, true},
        {"space at a row's end", 2, 1, vk::Space, ' ', 0, 2, true},
        {"letter at the last cell", 2, 2, 'N', 'N', 0, 0, false},
        {"left at the first cell", 0, 0, vk::Left, 0, 2, 2, true},
        {"left at a row's start", 0, 2, vk::Left, 0, 2, 1, true},
        {"backspace at the first cell", 0, 0, vk::Back, '\b', 2, 2, true},
        {"backspace in a row", 2, 1, vk::Back, '\b', 1, 1, true},
        {"up at the top row", 1, 0, vk::Up, 0, 1, 0, false},
        {"up", 1, 2, vk::Up, 0, 1, 1, false},
        {"down at the bottom row", 1, 2, vk::Down, 0, 1, 2, false},
        {"delete stays", 1, 1, vk::Delete, 0, 1, 1, true},
        {"shift stays", 1, 1, 16, 0, 1, 1, true},
    };
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(Puzzle(true));
        p.Model.GridSelectCell(c.col, c.row);
        int key = c.key;
        p.Model.GridKeyDown(key);
        EXPECT_EQ(key == 0, c.swallowed) << c.name;
        p.Model.GridSelectCell(c.col, c.row);
        p.Stroke(c.key, c.ch);
        EXPECT_EQ(p.Model.Grid().Col(), c.toCol) << c.name;
        EXPECT_EQ(p.Model.Grid().Row(), c.toRow) << c.name;
    }
}

TEST(GridInput, CursorWrapsOnA4x4Grid)
{
    PlayModel p;
    PuzzleRecord c;
    c.Name = "Four";
    c.Size = 4;
    c.FillLetters = "ABCDEFGHIJKLMNOP";
    c.GridLetters = std::string(16, '.');
    c.InitialGrid = c.GridLetters;
    p.Show(c);
    p.Model.GridSelectCell(3, 3);
    p.Stroke(vk::Right);
    EXPECT_EQ(p.Model.Grid().Col(), 0);
    EXPECT_EQ(p.Model.Grid().Row(), 0);
    p.Stroke(vk::Left);
    EXPECT_EQ(p.Model.Grid().Col(), 3);
    EXPECT_EQ(p.Model.Grid().Row(), 3);
    p.Model.GridSelectCell(3, 1);
    p.Type('P');
    EXPECT_EQ(p.Case().GridLetters[7], 'P');
    EXPECT_EQ(p.Model.Grid().Col(), 0);
    EXPECT_EQ(p.Model.Grid().Row(), 2);
}

TEST(GridInput, ManualEntryWaitsForAFullLettersBox)
{
    struct Key {
        const char* name;
        int code;
        char ch;
    };
    const Key keys[] = {{"letter", 'A', 'A'}, {"arrow", vk::Right, 0}, {"shift", 16, 0},
                        {"space", vk::Space, ' '}};
    for (const Key& k : keys) {
        PlayModel p;
        PuzzleRecord c = Puzzle(false);
        c.FillLetters = "";
        c.GridLetters = ".........";
        p.Show(c, pmManualEntry);
        p.Edit([&](Game& g) { g.Page.Available = "AAENRTUY"; });   // 8 of 9
        int key = k.code;
        p.Model.GridKeyDown(key);
        EXPECT_EQ(key, 0) << k.name;
        if (k.ch) {
            char ch = k.ch;
            p.Model.GridKeyPress(ch);
            EXPECT_EQ(ch, 0) << k.name;
        }
        p.Model.GridKeyUp(k.code);
        EXPECT_EQ(p.Prompter.Informs,
                  std::vector<std::string>{"Available letters box contains 8 letters\r9 letters "
                                           "must be specified before changing grid"})
            << k.name;
        // The refused stroke changes nothing: the next key is checked again.
        EXPECT_EQ(p.State().PuzzleMode, pmManualEntry) << k.name;
        EXPECT_EQ(p.Case().GridLetters, ".........") << k.name;
        EXPECT_EQ(p.Prompter.Beeps, 0) << k.name;
    }
}

TEST(GridInput, ManualEntryWithAFullLettersBoxPlaysTheStroke)
{
    PlayModel p;
    PuzzleRecord c = Puzzle(false);
    c.FillLetters = "";
    c.GridLetters = ".........";
    p.Show(c, pmManualEntry);
    // The letters box has just taken all nine letters as the pool.
    p.Edit([&](Game& g) {
        g.Page.Available = "AABENRTUY";
        g.State.CurrentCase.FillLetters = "AABENRTUY";
    });
    p.TypeAt(2, 0, 'B');
    EXPECT_TRUE(p.Prompter.Informs.empty());
    EXPECT_EQ(p.State().PuzzleMode, pmPlay);
    EXPECT_EQ(p.Case().GridLetters, "..B......");
    EXPECT_EQ(p.Case().FillLetters, "AAENRTUY");
}

TEST(GridInput, WhileBusyKeysGoToTheGridUnhandled)
{
    PlayModel p;
    p.Show(Puzzle(true));
    p.Edit([&](Game& g) { g.Busy = true; });   // a search runs
    int key = 'T';
    p.Model.GridKeyDown(key);
    EXPECT_EQ(key, 'T');
    key = vk::Space;
    p.Model.GridKeyDown(key);
    EXPECT_EQ(key, vk::Space);
    char ch = 'Z';
    p.Model.GridKeyPress(ch);
    EXPECT_EQ(ch, 'Z');
    ch = 'T';
    p.Model.GridKeyPress(ch);
    p.Model.GridKeyUp('T');
    EXPECT_EQ(p.Case().FillLetters, "AAENRTUY");
    EXPECT_EQ(p.Case().GridLetters, "..B......");
    EXPECT_EQ(p.Prompter.Beeps, 0);
    EXPECT_EQ(p.Model.Grid().Col(), 1);   // the release still moves on
}

TEST(GridInput, ACellEarnsItsPlacementOnceAGame)
{
    // Placing T on the top-left cell and taking it away again, five times over.
    struct Case {
        const char* name;
        bool solved;
        int afterRounds;   // the score after the five rounds
    };
    const Case cases[] = {
        {"right letter: +2 once, taken away for nothing", true, 2},
        {"no solution: +2 once, -1 for each removal", false, 2 - 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayModel p;
        p.Show(Puzzle(c.solved));
        for (int round = 0; round < 5; ++round) {
            p.TypeAt(0, 0, 'T');
            p.Model.GridSelectCell(0, 0);
            p.Stroke(vk::Delete);
        }
        EXPECT_EQ(p.State().Score, c.afterRounds);

        // Undo puts back what the cell had earned with the position: before the first T, the
        // cell may earn again; redone, it may not.
        p.TypeAt(0, 0, 'T');
        const int placed = p.State().Score;
        EXPECT_EQ(placed, c.afterRounds);
        while (p.Model.CanUndo())
            p.Model.Undo();
        EXPECT_EQ(p.State().Score, 0);
        p.Model.Redo();
        EXPECT_EQ(p.State().Score, 2);
        p.Model.Undo();
        p.TypeAt(0, 0, 'T');
        EXPECT_EQ(p.State().Score, 2);

        // Restart begins the scoring afresh: every cell may earn its placement again.
        p.Model.ResetBtnClick();
        EXPECT_EQ(p.State().Score, 0);
        p.TypeAt(0, 0, 'T');
        EXPECT_EQ(p.State().Score, 2);
        // Another letter over it: the old one's point as the table says, nothing for the new.
        p.TypeAt(0, 0, 'U');
        EXPECT_EQ(p.State().Score, c.solved ? 2 : 1);
    }
}

}  // namespace
}  // namespace quadlex
