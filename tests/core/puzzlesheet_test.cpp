// What a printed puzzle shows: the puzzle as it starts, whatever has been played on it, with
// the play page's texts, and a solution only when it is a whole one.
#include <gtest/gtest.h>

#include "core/play/PuzzleSheet.h"

namespace quadlex {
namespace {

// Each test takes the record from DefaultCase(), changes what it needs and compares the sheet
// SheetOf builds from it. The default is a 3 x 3 puzzle starting at "..B......" with solution
// TUBERAANY, so its pool is the other eight letters in sorted order, AAENRTUY. Clues go in as an
// optional second argument, and the last test passes the sheet's start on to SheetCells.
TEST(PuzzleSheet, ShowsTheStartingPositionNotThePlay)
{
    struct Case {
        const char* name;
        const char* grid;   // GridLetters as played
        const char* pool;   // FillLetters as played
    };
    // InitialGrid stays as it was in each row, and grid plus pool still hold the same nine
    // letters: TUB.R.... with AAENY returns T, U and R to the pool.
    const Case cases[] = {
        {"untouched", "..B......", "AAENRTUY"},
        {"letters placed", "TUB.R....", "AAENY"},
        {"a hint letter placed (not a starting letter)", "..BE.....", "AANRTUY"},
        {"a full wrong grid", "YUBTRAANE", ""},
        {"a pool typed in lower case", "..B......", "aaenrtuy"},
    };
    for (const Case& c : cases) {
        PuzzleRecord r = DefaultCase();
        r.GridLetters = c.grid;
        r.FillLetters = c.pool;
        const PuzzleSheet s = SheetOf(r);
        EXPECT_EQ(s.Start, "..B......") << c.name;
        EXPECT_EQ(s.Pool, "AAENRTUY") << c.name;
        EXPECT_EQ(s.Solution, "TUBERAANY") << c.name;
    }
}

TEST(PuzzleSheet, TakesThePlayPageTexts)
{
    PuzzleRecord r = DefaultCase();
    // Long names are cut to 60 characters plus three dots, so 100 becomes 63.
    r.Name = std::string(100, 'n');
    r.Size = 4;
    // Both grids change together because the start comes from InitialGrid; one letter here and 15
    // in the pool fill the 16 cells.
    r.GridLetters = r.InitialGrid = "A...............";
    r.FillLetters = "BCDEFGHIJKLMNOP";
    r.Solution.clear();
    r.Dictionary = 1;
    r.Unique = false;
    const PuzzleSheet s = SheetOf(r);
    EXPECT_EQ(s.Name, std::string(60, 'n') + "...");
    EXPECT_EQ(s.Size, 4);
    EXPECT_EQ(s.SizeLine, "Grid size is 4 x 4");
    EXPECT_EQ(s.DictionaryLine, "Large dictionary used");
    EXPECT_EQ(s.UniqueLine, "Duplicate words are allowed");
    EXPECT_FALSE(s.HasSolution());
}

TEST(PuzzleSheet, OnlyAWholeSolutionIsShown)
{
    // One letter short of nine cells, one too many, and the right length with a cell still empty.
    for (const char* solution : {"TUBERAAN", "TUBERAANYX", "TUBERAAN."}) {
        PuzzleRecord r = DefaultCase();
        r.Solution = solution;
        EXPECT_FALSE(SheetOf(r).HasSolution()) << solution;
    }
}

TEST(PuzzleSheet, CluesGoOnTheSheetOnlyWithAWholeSolutionOfTheirSize)
{
    const auto clues = [](std::size_t n) {
        SquareClues c;
        for (std::size_t i = 0; i < n; ++i) {
            c.Across.push_back({"across " + std::to_string(i + 1), true});
            c.Down.push_back({"down " + std::to_string(i + 1), i != 0});   // a fallback goes on paper too
        }
        return c;
    };
    // Three clues each way match the side of the default grid; four, below, do not.
    const PuzzleSheet s = SheetOf(DefaultCase(), clues(3));
    EXPECT_EQ(s.Across, (std::vector<std::string>{"across 1", "across 2", "across 3"}));
    EXPECT_EQ(s.Down, (std::vector<std::string>{"down 1", "down 2", "down 3"}));
    EXPECT_TRUE(s.HasClues());
    EXPECT_FALSE(SheetOf(DefaultCase()).HasClues());
    EXPECT_FALSE(SheetOf(DefaultCase(), clues(4)).HasClues()) << "clues of another size";
    PuzzleRecord unsolved = DefaultCase();
    unsolved.Solution.clear();
    EXPECT_FALSE(SheetOf(unsolved, clues(3)).HasClues()) << "no known solution";
}

TEST(PuzzleSheet, ShortStringsGiveEmptyCellsNotOverruns)
{
    PuzzleRecord r = DefaultCase();
    r.GridLetters = r.InitialGrid = "..B";   // a hand-edited file; loading refuses it, paper must not crash
    const PuzzleSheet s = SheetOf(r);
    EXPECT_EQ(s.Start, "..B......");
    // "TU" reaches cells 0 and 1 only. Cell 2 has no letter but is still a hint, since that flag
    // follows the B in the start.
    const std::vector<CellLook> cells = SheetCells("TU", s.Start, 3);
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0].letter, 'T');
    EXPECT_EQ(cells[2].letter, '\0');
    EXPECT_TRUE(cells[2].hint);
    EXPECT_FALSE(cells[0].hint);
    for (const CellLook& c : cells)
        EXPECT_EQ(c.ink, Ink::Plain);
}

}  // namespace
}  // namespace quadlex
