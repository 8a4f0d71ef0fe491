// The puzzle record's letter utilities, the transpose and the restart.
#include <gtest/gtest.h>

#include "core/puzzle/PuzzleRecord.h"

namespace quadlex {
namespace {

// SortLetters works in place, so every row sorts a copy of its input. Bytes must compare as
// unsigned: where char is signed, 0x80 and 0xE9 are negative and would land before 'A' (0x41).
TEST(SortLetters, OrdersByUnsignedByteValue)
{
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // The high-byte input is split into two literals because a hex escape takes every hex digit
    // that follows, and 'A' is one: "\xE9A" would be a single, oversized escape.
    const Case cases[] = {
        {"pool with one hint back", "BAAENRTUY", "AABENRTUY"},
        {"empty", "", ""},
        {"single", "Q", "Q"},
        {"blank before letters", "B A", " AB"},
        {"digits before upper case", "A1", "1A"},
        {"lower case after upper case", "zZaA", "AZaz"},
        {"high bytes last", "\xE9" "A\x80", "A\x80\xE9"},
        {"repeats kept", "NAAN", "AANN"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        SortLetters(text);
        EXPECT_EQ(text, c.out) << c.name;
    }
}

TEST(CountLetters, CountsOnlyUpperCaseAsciiLetters)
{
    // Only 'A' to 'Z' count: "A.b-C" gives 2, for A and C. The byte 0xC9 is a capital letter in
    // Latin-1 but must not count, so a locale-dependent test for capitals would not do.
    EXPECT_EQ(CountLetters("..B......"), 1);
    EXPECT_EQ(CountLetters("A.b-C"), 2);
    EXPECT_EQ(CountLetters(" 09az\xC9"), 0);
    EXPECT_EQ(CountLetters("TUBERAANY"), 9);
}

TEST(TransposeSolution, ExchangesRowsAndColumns)
{
    // The rows TUB, ERA, ANY read down as TEA, URN, BAY.
    PlayState s;
    s.CurrentCase = DefaultCase();
    TransposeSolution(s);
    EXPECT_EQ(s.TransposedSolution, "TEAURNBAY");

    // With Size 4 the letter at index 1 (row 0, column 1) moves to index 4 (row 1, column 0). The
    // record's other fields still describe a 3x3 puzzle, so the result may depend on Size and
    // Solution only.
    s.CurrentCase.Size = 4;
    s.CurrentCase.Solution = "ABCDEFGHIJKLMNOP";
    TransposeSolution(s);
    EXPECT_EQ(s.TransposedSolution, "AEIMBFJNCGKODHLP");
}

TEST(TransposeSolution, LeavesItAloneWhenTheSolutionDoesNotFitTheSize)
{
    PlayState s;
    s.CurrentCase = DefaultCase();
    s.TransposedSolution = "kept";
    // Nine letters do not fill the 16 cells of size 4. Size -3 is the subtle one: its square is 9,
    // the solution's length, so comparing the length with Size * Size is not enough and the sign
    // matters too.
    for (int size : {4, 0, -3}) {
        s.CurrentCase.Size = size;
        TransposeSolution(s);
        EXPECT_EQ(s.TransposedSolution, "kept") << "size " << size;
    }
}

TEST(RestartPuzzle, RestoresTheStartingPosition)
{
    struct Case {
        const char* name;
        std::string grid;   // the default puzzle's letters as the user left them
        std::string pool;
    };
    // In each row grid and pool together hold the same nine letters, with the B in its own cell,
    // in another cell or in the pool. One expected result therefore serves them all: B back at
    // index 2, the other eight sorted in the pool.
    const Case cases[] = {
        {"letters placed around the hint", "TUBE.A.N.", "ARY"},
        {"hint removed and placed elsewhere", ".B.......", "AAENRTUY"},
        {"hint removed, still in the pool", ".........", "AABENRTUY"},
        {"full, wrong grid", "YNAAREBUT", ""},
    };
    for (const Case& c : cases) {
        PlayState s;
        s.CurrentCase = DefaultCase();
        s.CurrentCase.GridLetters = c.grid;
        s.CurrentCase.FillLetters = c.pool;
        s.CurrentCase.HighScore = 7;
        s.Score = 12;
        s.Modified = true;
        // Neither of these is the B's cell, so the list has to be rebuilt from the starting grid;
        // adding to it would leave stale entries.
        s.HintCells = {{0, 0}, {1, 1}};
        RestartPuzzle(s);
        EXPECT_EQ(s.CurrentCase.FillLetters, "AAENRTUY") << c.name;
        EXPECT_EQ(s.CurrentCase.GridLetters, "..B......") << c.name;
        EXPECT_EQ(s.HintCells, (std::vector<TCell>{{2, 0}})) << c.name;
        EXPECT_EQ(s.Score, 0) << c.name;
        // Not part of the starting position: kept.
        EXPECT_EQ(s.CurrentCase.Solution, "TUBERAANY") << c.name;
        EXPECT_EQ(s.CurrentCase.HintCount, 1) << c.name;
        EXPECT_EQ(s.CurrentCase.HighScore, 7) << c.name;
        EXPECT_EQ(s.CurrentCase.Name, "Default") << c.name;
        EXPECT_TRUE(s.Modified) << c.name;
    }
}

TEST(RestartPuzzle, HintsOfA5x5PuzzleGetTheirCells)
{
    PlayState s;
    s.CurrentCase.Size = 5;
    // Cells are numbered row by row: Q at index 17 is column 2, row 3 (3 * 5 + 2), and Z at index
    // 24 is column 4, row 4. As Q's column and row differ, swapping them would show.
    s.CurrentCase.InitialGrid = std::string(17, '.') + "Q" + std::string(6, '.') + "Z";
    s.CurrentCase.GridLetters = s.CurrentCase.InitialGrid;
    s.CurrentCase.FillLetters = "ABCDEFGHIJKLMNOPRSTUVWX";
    RestartPuzzle(s);
    EXPECT_EQ(s.HintCells, (std::vector<TCell>{{2, 3}, {4, 4}}));
    EXPECT_EQ(s.CurrentCase.FillLetters, "ABCDEFGHIJKLMNOPRSTUVWX");
}

// A starting letter the game no longer holds (its letters box was edited while the puzzle was
// set up) is not made out of nothing: its cell stays empty and is no hint cell, and the game
// keeps its nine letters.
TEST(RestartPuzzle, AStartingLetterTheGameNoLongerHoldsStaysOff)
{
    PlayState s;
    s.CurrentCase.Size = 3;
    s.CurrentCase.InitialGrid = "..C.....B";
    // The game holds T, U, B on the grid and AAENRY in the pool, but no C. The B moves from index
    // 2 to its starting cell, index 8, and the other eight letters go to the pool.
    s.CurrentCase.GridLetters = "TUB......";
    s.CurrentCase.FillLetters = "AAENRY";
    RestartPuzzle(s);
    EXPECT_EQ(s.CurrentCase.GridLetters, "........B");
    EXPECT_EQ(s.CurrentCase.FillLetters, "AAENRTUY");
    EXPECT_EQ(s.HintCells, (std::vector<TCell>{{2, 2}}));
}

}  // namespace
}  // namespace quadlex
