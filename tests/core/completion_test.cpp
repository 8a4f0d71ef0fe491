// The completion check of a full grid, the dictionary test of its words, and the hints.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "core/common/Random.h"
#include "core/play/CellInk.h"

namespace quadlex {
namespace {

using testing::PlayModel;

// A 3×3 puzzle whose grid is full: `grid` on the board, the pool empty, no starting letters.
PuzzleRecord FullGrid(const std::string& grid, const std::string& solution)
{
    // The blank start set here is what lets any letter stand anywhere: the check has no starting
    // letter to find moved. A test that needs one builds on DefaultCase instead.
    PuzzleRecord c = DefaultCase();
    c.GridLetters = grid;
    c.FillLetters.clear();
    c.Solution = solution;
    c.InitialGrid = ".........";
    c.HintCount = 0;
    return c;
}

// Compared as a whole, so the \r line breaks and the three spaces before "Congratulations" are
// part of what is pinned.
const char* const kValidButMoved = "You found a valid grid! \r   Congratulations!\rIt moves a letter of the "
                                   "starting position, so it is not kept as the puzzle's solution.";

// A key released on the grid that changes nothing but runs the check.
void Release(PlayModel& p)
{
    // An arrow key types no letter, so grid, pool and score reach the check just as the test set
    // them up.
    int key = vk::Right;
    p.Model.GridKeyDown(key);
    p.Model.GridKeyUp(vk::Right);
}

// Goes through TypeAt instead of Release, so the check runs on the release of the key that also
// changes the grid.
TEST(Completion, TheLastLetterPlacedRightSolvesThePuzzle)
{
    PlayModel p;
    PuzzleRecord c = FullGrid("TUBERAAN.", "TUBERAANY");
    // The grid has one gap, index 8, which is column 2 of row 2. The pool must hold exactly its
    // letter, because a full grid with letters left in the pool is not checked.
    c.FillLetters = "Y";
    p.Show(c);
    // Typing the right letter earns 2 points, so 16 becomes the 18 that the message and the stored
    // high score must both show.
    p.Edit([&](Game& g) { g.State.Score = 16; });
    // Filled from inside the prompter's callback, while the box is up. Reading the cell after
    // TypeAt returns could not tell whether the board was redrawn before or after the message.
    char shownBehind = 0;
    p.Prompter.OnShow = [&](const std::string&) { shownBehind = p.Model.Grid().Cell(2, 2); };

    p.TypeAt(2, 2, 'Y');
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{"inform: You solved it! \r   "
                                                       "Congratulations!\rYou have the new high "
                                                       "score of 18"});
    EXPECT_EQ(shownBehind, 'Y');   // the board was redrawn before the message
    EXPECT_EQ(p.Case().HighScore, 18);
    EXPECT_TRUE(p.State().Modified);

    // One box per solve: a further release (the key that closed the box, say) tells nothing.
    p.Prompter.Log.clear();
    // Cleared so that a second pass which changed the record would show up as true again below.
    p.Edit([&](Game& g) { g.State.Modified = false; });
    Release(p);
    EXPECT_TRUE(p.Prompter.Log.empty());
    EXPECT_FALSE(p.State().Modified);
}

// Runs both answers over the same grid. Only the stored solution may depend on the answer; the
// high score and the modified mark must come out alike.
TEST(Completion, ADifferentValidGridOffersToReplaceTheSolution)
{
    // The transposed default solution: rows TEA URN BAY, columns TUB ERA ANY.
    for (Answer answer : {Answer::Yes, Answer::No}) {
        PlayModel p;
        // FullGrid leaves the start blank, which is why the question is asked at all. With the
        // default B at (2, 0) this same grid gets the message about a moved starting letter.
        p.Show(FullGrid("TEAURNBAY", "TUBERAANY"));
        p.Edit([&](Game& g) { g.State.Score = 10; });
        p.Prompter.Answers = {answer};
        Release(p);
        EXPECT_EQ(p.Prompter.Log,
                  std::vector<std::string>{"ask: You have a valid solution which doesn't match "
                                           "previous solution\rReplace previous?"});
        EXPECT_EQ(p.Case().Solution, answer == Answer::Yes ? "TEAURNBAY" : "TUBERAANY");
        // The high score still rises, silently.
        EXPECT_EQ(p.Case().HighScore, 10);
        // True after No as well: the solution is then unchanged, but the raised high score alone
        // marks the game as modified.
        EXPECT_TRUE(p.State().Modified);
    }
}

// A valid grid must also keep the starting letters where they were before it can become the
// solution, whether it would replace one or be the first.
TEST(Completion, AValidGridThatMovesAStartingLetterIsNotKeptAsTheSolution)
{
    // The default puzzle starts with B at (2, 0). TEA URN BAY is all words, but its B stands at
    // (0, 2); TEA EAR ARE has no B at all.
    struct Case {
        const char* name;
        const char* grid;
        const char* solution;
    };
    const Case cases[] = {
        {"known solution, the transpose", "TEAURNBAY", "TUBERAANY"},
        {"no solution known", "TEAURNBAY", ""},
        {"no solution known, other letters", "TEAEARARE", ""},
    };
    for (const Case& c : cases) {
        PlayModel p;
        // DefaultCase and not FullGrid, which would blank the starting letters and take away the
        // conflict this test is about.
        PuzzleRecord puzzle = DefaultCase();
        puzzle.Solution = c.solution;
        puzzle.GridLetters = c.grid;
        puzzle.FillLetters.clear();
        p.Show(puzzle);
        p.Edit([&](Game& g) { g.State.Score = 7; });
        Release(p);
        EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{std::string("inform: ") + kValidButMoved}) << c.name;
        // Holds for the empty solution too: an unsolved puzzle stays unsolved after such a grid.
        EXPECT_EQ(p.Case().Solution, c.solution) << c.name;
        EXPECT_EQ(p.Case().Solution.empty(), !*c.solution) << c.name;

        // Restarted, the puzzle's own hint is marked right against the solution kept.
        p.Model.ResetBtnClick();
        // The reset brings B back to (2, 0), index 2 of the grid. TUBERAANY has B there, so the
        // ink is Right; with no solution there is nothing to compare and it stays Plain. Had
        // TEAURNBAY been kept, index 2 would be A and the puzzle's own hint would count as wrong.
        EXPECT_EQ(InkOf(p.Model.Grid(), 2, 0, p.Case().Solution, p.State().GridSize),
                  *c.solution ? Ink::Right : Ink::Plain)
            << c.name;
    }
}

// The last row reads AYN in place of ANY, so the grid is full but fails. The high score is still
// compared, because it depends on the pool being empty and not on the words being right.
TEST(Completion, AWrongFullGridSaysNothingButRecordsTheHighScore)
{
    struct Case {
        const char* name;
        int score, highScore;
        int newHighScore;
        bool modified;
    };
    // The new score must be strictly higher: 9 over 4 is stored, 4 over 4 changes nothing, and -3
    // does not pull a high score of 0 down.
    const Case cases[] = {
        {"higher score", 9, 4, 9, true},
        {"equal score", 4, 4, 4, false},
        {"lower score", -3, 0, 0, false},
    };
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(FullGrid("TUBERAAYN", "TUBERAANY"));
        p.Edit([&](Game& g) {
            g.State.CurrentCase.HighScore = c.highScore;
            g.State.Score = c.score;
        });
        Release(p);
        EXPECT_TRUE(p.Prompter.Log.empty()) << c.name;
        EXPECT_EQ(p.Case().HighScore, c.newHighScore) << c.name;
        // With the solution untouched, the high score is the only thing that can mark the game
        // here, so the flag follows it case by case.
        EXPECT_EQ(p.State().Modified, c.modified) << c.name;
        EXPECT_EQ(p.Case().Solution, "TUBERAANY") << c.name;
    }
}

// Takes two releases to finish: the first stores the solution and tells it, the second deals with
// the high score.
TEST(Completion, AnUnsolvedPuzzleFilledWithWordsGetsItsSolution)
{
    PlayModel p;
    p.Show(FullGrid("TUBERAANY", ""));
    p.Edit([&](Game& g) { g.State.Score = 16; });
    Release(p);
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{"inform: You found a solution! \r   Congratulations!"});
    EXPECT_EQ(p.Case().Solution, "TUBERAANY");
    EXPECT_EQ(p.Model.Puzzle().Solution.empty(), false);
    // The release that finds the solution leaves the high score at 0 although the score is 16, and
    // it leaves the modified mark alone.
    EXPECT_EQ(p.Case().HighScore, 0);
    EXPECT_FALSE(p.State().Modified);

    // The solve was told; the next release raises the high score of the solution now known
    // without a second box.
    p.Prompter.Log.clear();
    Release(p);
    EXPECT_TRUE(p.Prompter.Log.empty());
    EXPECT_EQ(p.Case().HighScore, 16);
}

// The grid is the same valid one that gets its solution in the test above. The single letter left
// in the pool is the only difference, so it must be what holds the check back.
TEST(Completion, NothingHappensWhileThePoolHoldsLetters)
{
    PlayModel p;
    p.Show(FullGrid("TUBERAANY", ""));
    p.Edit([&](Game& g) {
        g.State.CurrentCase.FillLetters = "A";   // a letter left over: the grid is not finished
        g.State.Score = 5;
    });
    Release(p);
    EXPECT_TRUE(p.Prompter.Log.empty());
    EXPECT_TRUE(p.Case().Solution.empty());
}

// Calls AllWordsValid directly, with no key release, so neither messages nor the stored solution
// play a part in the result.
TEST(Completion, AllWordsValidNeedsEveryColumnAndRow)
{
    struct Case {
        const char* name;
        std::string grid;
        bool valid;
    };
    // The two failing word grids are transposes of each other. TUBERAANT has rows TUB ERA ANT and
    // columns TEA URN BAT; TEAURNBAT has them the other way round. A check that looked at rows
    // alone or columns alone would let one of them pass.
    const Case cases[] = {
        {"the solution", "TUBERAANY", true},
        {"its transpose", "TEAURNBAY", true},
        {"repeated words", "TEAEARARE", true},   // rows equal columns: each word twice
        // With ANT a word, only the last column (BAT) or the last row fails.
        {"rows are words, the last column is not", "TUBERAANT", false},
        {"columns are words, the last row is not", "TEAURNBAT", false},
        {"no words", "YNAAREBUT", false},
        {"a blank cell", "TUBERAAN.", false},
    };
    for (const Case& c : cases) {
        // The added word is needed for that: without it ANT would fail as well, and each grid
        // would be refused in both directions.
        PlayModel p(std::string(testing::kPlayWords) + "ant\n");
        p.Show(FullGrid(c.grid, ""), pmManualEntry);   // no count check: a cell may be empty
        p.Model.RefreshBoard();
        EXPECT_EQ(p.Model.AllWordsValid(), c.valid) << c.name;
    }
}

// TEAEARARE reads TEA EAR ARE across and down, so each word occurs twice. The Unique flag does not
// make the completion check refuse it.
TEST(Completion, RepeatedWordsPassEvenWhenWordsMustBeUnique)
{
    PlayModel p;
    PuzzleRecord c = FullGrid("TEAEARARE", "");
    c.Unique = true;
    p.Show(c);
    Release(p);
    // Informs holds the bare texts, while Log puts "inform: " or "ask: " before each one; tests
    // that compare the wrong list fail on the prefix.
    EXPECT_EQ(p.Prompter.Informs, std::vector<std::string>{"You found a solution! \r   Congratulations!"});
}

// ---- Hints -----------------------------------------------------------------------------------

TEST(Hints, TakeBackWrongLettersInReadingOrderFirst)
{
    // While a wrong letter stands on the board, a hint removes it and places nothing. The solution
    // begins TUB, so the U at (0, 0) goes first and the T at (1, 0) second.
    PlayModel p;
    PuzzleRecord c = DefaultCase();
    c.GridLetters = "UTB.R....";   // U and T swapped: both wrong; R right
    c.FillLetters = "AAENY";
    p.Show(c);
    p.Edit([&](Game& g) { g.State.Score = 6; });

    p.Model.HintBrnClick();
    EXPECT_EQ(p.Case().GridLetters, ".TB.R....");
    // The letter goes back in alphabetical place, not at the end: U lands between N and Y.
    EXPECT_EQ(p.Case().FillLetters, "AAENUY");
    // Taking a letter back costs one point, the same as a hint that places one.
    EXPECT_EQ(p.State().Score, 5);
    EXPECT_EQ(p.Model.LettersBoxText(), "AAENUY");

    p.Model.HintBrnClick();
    EXPECT_EQ(p.Case().GridLetters, "..B.R....");
    EXPECT_EQ(p.Case().FillLetters, "AAENTUY");
    EXPECT_EQ(p.State().Score, 4);
    // HintCells lists cells filled by a hint, so the two cells emptied here must not appear in it.
    EXPECT_TRUE(p.State().HintCells.empty());
    EXPECT_TRUE(p.Prompter.Log.empty());
}

// The solution holds E three times and the pool holds two of them, so the letter alone does not
// settle the cell. The first empty one in reading order gets it.
TEST(Hints, APlacedHintGoesToTheFirstEmptyCellOfItsLetter)
{
    PlayModel p;
    PuzzleRecord c;
    c.Name = "Ease";
    c.Size = 3;
    c.Solution = "TEAEARARE";
    // Index 1 is column 1 of row 0 and index 3 is column 0 of row 1. Those give the cells {1, 0}
    // and {0, 1} expected below, column first.
    c.GridLetters = "T.A.ARARE";   // the two E cells of the first rows are empty
    c.FillLetters = "EE";
    p.Show(c);

    p.Model.HintBrnClick();
    EXPECT_EQ(p.Case().GridLetters, "TEA.ARARE");
    EXPECT_EQ(p.State().HintCells, (std::vector<TCell>{{1, 0}}));
    EXPECT_EQ(p.Case().FillLetters, "E");
    // The score starts at 0 and is not held there: the price of a hint may take it negative.
    EXPECT_EQ(p.State().Score, -1);

    p.Model.HintBrnClick();
    EXPECT_EQ(p.Case().GridLetters, "TEAEARARE");
    EXPECT_EQ(p.State().HintCells, (std::vector<TCell>{{1, 0}, {0, 1}}));
    EXPECT_EQ(p.Model.Grid().Cell(0, 1), 'E');
}

TEST(Hints, RepeatedHintsSolveThePuzzle)
{
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        // Seeding before each run makes its random draws repeatable, so a failure printed with its
        // seed can be run again.
        ProgramRandom().seed(seed);
        PlayModel p;
        p.Show(DefaultCase());
        // The default puzzle gives B and has eight letters in the pool, so eight hints fill it
        // exactly.
        for (int i = 1; i <= 8; ++i) {
            p.Model.HintBrnClick();
            ASSERT_EQ(p.Case().FillLetters.size(), static_cast<std::size_t>(8 - i)) << seed;
            // Checked after every hint and not just at the end: each letter on the board must
            // already agree with the solution, which also means no hint has to take back an
            // earlier one.
            for (std::size_t pos = 0; pos < 9; ++pos) {
                if (p.Case().GridLetters[pos] != '.') {
                    ASSERT_EQ(p.Case().GridLetters[pos], p.Case().Solution[pos]) << seed;
                }
            }
        }
        EXPECT_EQ(p.Case().GridLetters, "TUBERAANY") << seed;
        // Eight hints at one point each. A letter placed by a hint earns nothing, unlike a right
        // letter that is typed.
        EXPECT_EQ(p.State().Score, -8) << seed;
        EXPECT_EQ(p.State().HintCells.size(), 8u) << seed;
        EXPECT_EQ(p.State().PuzzleMode, pmPlay) << seed;
    }
}

// A refusal must cost nothing: it shows its message and leaves grid, pool and score as they were.
TEST(Hints, AreRefusedWithoutASolutionOrALetterToPlace)
{
    struct Case {
        const char* name;
        PuzzleRecord puzzle;
        int gridSize;
        std::string message;
    };
    PuzzleRecord unsolved = DefaultCase();
    unsolved.Solution.clear();
    const Case cases[] = {
        {"no solution", unsolved, 3, "Hints are only available for solved puzzles"},
        {"full right grid", FullGrid("TUBERAANY", "TUBERAANY"), 3,
         "Hints are only available for solved puzzles"},
        {"working size differs", DefaultCase(), 4, "Cannot pre-fill, solution not yet calculated"},
    };
    for (const Case& c : cases) {
        PlayModel p;
        p.Show(c.puzzle);
        // The working size is changed after Show, so the puzzle is loaded at its own size 3 and
        // only then disagrees with the 4.
        p.Edit([&](Game& g) {
            g.State.GridSize = c.gridSize;
            g.State.Score = 3;
        });
        p.Model.HintBrnClick();
        EXPECT_EQ(p.Prompter.Informs, std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(p.Case().GridLetters, c.puzzle.GridLetters) << c.name;
        EXPECT_EQ(p.Case().FillLetters, c.puzzle.FillLetters) << c.name;
        EXPECT_EQ(p.State().Score, 3) << c.name;
    }
}

// An empty pool does not by itself refuse a hint. A full right grid is refused, but here two
// letters are wrong and can be taken back.
TEST(Hints, OnAFullWrongGridTakeBackTheFirstWrongLetter)
{
    PlayModel p;
    p.Show(FullGrid("TUBERAAYN", "TUBERAANY"));   // Y and N swapped in the last row
    p.Edit([&](Game& g) { g.State.Score = 4; });
    p.Model.HintBrnClick();
    EXPECT_TRUE(p.Prompter.Log.empty());
    // Index 7 has Y where the solution has N, so it is emptied first; the N at index 8 waits for
    // the next hint.
    EXPECT_EQ(p.Case().GridLetters, "TUBERAA.N");
    EXPECT_EQ(p.Case().FillLetters, "Y");
    EXPECT_EQ(p.Model.LettersBoxText(), "Y");
    EXPECT_EQ(p.State().Score, 3);
    EXPECT_EQ(p.State().PuzzleMode, pmPlay);

    p.Model.HintBrnClick();   // the N is wrong too
    EXPECT_EQ(p.Case().GridLetters, "TUBERAA..");
    // N is put before the Y already there, as the pool stays sorted.
    EXPECT_EQ(p.Case().FillLetters, "NY");
    EXPECT_EQ(p.State().Score, 2);
}

TEST(Hints, AHintThatPlacesTheLastLetterReportsTheCompletion)
{
    struct Case {
        const char* name;
        int score, highScore;
        std::string message;
    };
    // The hint is paid for before the scores are compared: 5 becomes 4, below 20, so there is no
    // high score line; 15 becomes 14, above 3, and the message names 14.
    const Case cases[] = {
        {"no new high score", 5, 20, "You solved it! \r   Congratulations!"},
        {"a new high score", 15, 3, "You solved it! \r   Congratulations!\rYou have the new high score of 14"},
    };
    for (const Case& c : cases) {
        PlayModel p;
        PuzzleRecord puzzle = DefaultCase();
        puzzle.GridLetters = "TUBERAAN.";
        puzzle.FillLetters = "Y";
        puzzle.HighScore = c.highScore;
        p.Show(puzzle);
        p.Edit([&](Game& g) { g.State.Score = c.score; });
        char shownBehind = 0;
        // As with a typed last letter, the board must already show the Y while the box is open.
        p.Prompter.OnShow = [&](const std::string&) { shownBehind = p.Model.Grid().Cell(2, 2); };
        p.Model.HintBrnClick();
        EXPECT_EQ(p.Prompter.Informs, std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(shownBehind, 'Y') << c.name;
        EXPECT_EQ(p.Case().GridLetters, "TUBERAANY") << c.name;
        EXPECT_EQ(p.Case().HighScore, std::max(c.highScore, c.score - 1)) << c.name;
    }

    // A hint that leaves letters in the pool reports nothing.
    PlayModel p;
    // The default puzzle keeps seven of its eight letters after one hint, so the completion check
    // has nothing to report.
    p.Show(DefaultCase());
    p.Model.HintBrnClick();
    EXPECT_TRUE(p.Prompter.Log.empty());
    EXPECT_EQ(p.Case().FillLetters.size(), 7u);
}

// No letter on the board is wrong, so nothing can be taken back, and the Z fits no empty cell. The
// hint then does nothing and costs nothing.
TEST(Hints, ALetterWithNoCellWaitingForItPlacesNothing)
{
    PlayModel p;
    PuzzleRecord c = DefaultCase();
    c.GridLetters = "TUB.RAANY";
    c.FillLetters = "Z";   // the empty cell wants an E
    p.Show(c);
    // Taken after Show, so the refreshes of loading the puzzle are not counted against the hint.
    const int refreshes = p.Host.Refreshes;
    p.Model.HintBrnClick();
    EXPECT_EQ(p.Case().GridLetters, "TUB.RAANY");
    EXPECT_EQ(p.Case().FillLetters, "Z");
    EXPECT_EQ(p.State().Score, 0);
    EXPECT_EQ(p.Host.Refreshes, refreshes);   // no box, so nothing to repaint before one
}

// Unlike the refusals above, this one is silent: no box, and grid and pool keep their starting
// letters.
TEST(Hints, AreRefusedWhileASearchRuns)
{
    PlayModel p;
    p.Show(DefaultCase());
    p.Edit([&](Game& g) { g.Busy = true; });
    p.Model.HintBrnClick();
    EXPECT_TRUE(p.Prompter.Log.empty());
    EXPECT_EQ(p.Case().FillLetters, "AAENRTUY");
    EXPECT_EQ(p.Case().GridLetters, "..B......");
}

}  // namespace
}  // namespace quadlex
