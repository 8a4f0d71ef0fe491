// The deduction solver on hand-made grids whose steps can be followed by hand: one it fills on
// word steps alone, one that needs a forced cell, one that needs a guess, one with no solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/search/Deduction.h"

namespace quadlex {
namespace {

// TUB ERA ANY across, TEA URN BAY down (and the transpose).
const std::vector<std::string> kTub{"ANY", "BAY", "ERA", "TEA", "TUB", "URN"};
// The same with two more words that keep some rows and columns open.
const std::vector<std::string> kTubMore{"ANY", "BAY", "BUN", "ERA", "TAN", "TEA", "TUB", "URN"};

struct Case {
    const char* name;
    const std::vector<std::string>* words;
    const char* grid;
    const char* pool;
    DeductionRules rules;
    bool finished;
    bool contradiction;
    int wordSteps;
    int cellSteps;
    const char* after;   // the grid as far as the rules got
};

const Case kCases[] = {
    // The top row ..B: only TUB ends in B. Then the left column T..: TEA (TUB's U and B are
    // gone); the middle row E..: ERA; the bottom row A..: ANY.
    {"word steps alone", &kTub, "..B......", "AAENRTUY", DeductionRules::All, true, false, 4, 0, "TUBERAANY"},
    // No line has one fitting word: the middle row ..A takes ERA or TEA, the right column .A.
    // BAY or TAN, every other line any of the eight. But the top right cell: the top row's words
    // end in A, B, N or Y, the right column's begin with B or T, so it is B. Then the top row
    // ..B is TUB, and word steps do the rest.
    {"a forced cell", &kTubMore, ".....A...", "ABENRTUY", DeductionRules::All, true, false, 3, 1, "TUBERAANY"},
    {"the same on word steps alone stops at once", &kTubMore, ".....A...", "ABENRTUY", DeductionRules::WordsOnly,
     false, false, 0, 0, ".....A..."},
    // TUB/ERA/ANY and its transpose TEA/URN/BAY both start with T: only a guess tells them apart.
    {"a guess needed", &kTub, "T........", "AABENRUY", DeductionRules::All, false, false, 0, 0, "T........"},
    // A word fits only while the pool holds the letters it needs: with one A too few, TUB, then
    // the middle column U.. (URN), then the middle row .R. (ERA) leave the bottom row .N. no A.
    {"the pool short of a letter", &kTubMore, "..B......", "AENRTUY", DeductionRules::All, false, true, 3, 0,
     "TUBERA.N."},
    // Nothing ends in Z: no solution, and the solver says so instead of stopping quietly.
    {"no word fits a row", &kTub, "..Z......", "AAENRTUY", DeductionRules::All, false, true, 0, 0, "..Z......"},
    {"already full", &kTub, "TUBERAANY", "", DeductionRules::All, true, false, 0, 0, "TUBERAANY"},
    // A full grid with a row that is no word is no solution.
    {"full but wrong", &kTub, "TUBERAAYN", "", DeductionRules::All, false, true, 0, 0, "TUBERAAYN"},
};

TEST(DeductionTest, HandMadeGrids)
{
    for (const Case& c : kCases) {
        const DeductionWords words(*c.words, 3);
        Deduction d(words, c.grid, c.pool);
        const DeductionResult r = d.Run(c.rules);
        EXPECT_EQ(r.Finished, c.finished) << c.name;
        EXPECT_EQ(r.Contradiction, c.contradiction) << c.name;
        EXPECT_EQ(r.WordSteps, c.wordSteps) << c.name;
        EXPECT_EQ(r.CellSteps, c.cellSteps) << c.name;
        EXPECT_EQ(d.Grid(), c.after) << c.name;
    }
}

// A given is a letter of the pool put into an empty cell; the rules then go on from there, and
// the steps add up over runs.
TEST(DeductionTest, GivensGoOnFromWhereTheRulesStopped)
{
    const DeductionWords words(kTub, 3);
    Deduction d(words, "T........", "AABENRUY");
    EXPECT_FALSE(d.Run(DeductionRules::All).Finished);
    EXPECT_FALSE(d.Give(0, 'T')) << "the cell is taken";
    EXPECT_FALSE(d.Give(1, 'Z')) << "not in the pool";
    EXPECT_FALSE(d.Give(9, 'A')) << "no such cell";
    ASSERT_TRUE(d.Give(1, 'E'));   // TEA across, so the transpose
    const DeductionResult r = d.Run(DeductionRules::All);
    EXPECT_TRUE(r.Finished);
    EXPECT_EQ(d.Grid(), "TEAURNBAY");
    EXPECT_EQ(r.CellSteps, 0);
    EXPECT_EQ(d.EmptyCells(), 0);
}

}  // namespace
}  // namespace quadlex
