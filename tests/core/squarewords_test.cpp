// The words of a finished square, and when their meanings are offered: once per new square of
// valid words, not while a puzzle is typed in.
#include <gtest/gtest.h>

#include "PlayFixture.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// The window's start: the default puzzle on the default list.
void Start(PlayModel& p)
{
    p.Folder.Write("General.Dic", kPlayWords);
    p.Model.FormCreate();
}

// Fills the default puzzle (B given) up to, not including, its last cell.
void FillAllButLast(PlayModel& p)
{
    const char* rows[] = {"TU.", "ERA", "AN."};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (rows[r][c] != '.')
                p.TypeAt(c, r, rows[r][c]);
}

}  // namespace

TEST(SquareWords, RowsThenColumnsAsTheGridShowsThem)
{
    PlayModel p;
    Start(p);
    FillAllButLast(p);
    const std::string an = std::string("AN") + kEmptyCell, ba = std::string("BA") + kEmptyCell;
    const SquareWords partial = p.Model.Words();
    EXPECT_EQ(partial.rows, (std::vector<std::string>{"TUB", "ERA", an}));
    EXPECT_EQ(partial.columns, (std::vector<std::string>{"TEA", "URN", ba}));
    p.TypeAt(2, 2, 'Y');
    EXPECT_EQ(p.Model.Words(), (SquareWords{{"TUB", "ERA", "ANY"}, {"TEA", "URN", "BAY"}}));
}

TEST(SquareWords, OfferedOnceForEachNewSquare)
{
    PlayModel p;
    Start(p);
    FillAllButLast(p);
    EXPECT_FALSE(p.Model.WordsDue()) << "no square yet";
    p.TypeAt(2, 2, 'Y');
    EXPECT_TRUE(p.Model.WordsDue());
    EXPECT_FALSE(p.Model.WordsDue()) << "the same square again";
    p.Model.GridSelectCell(2, 2);
    p.Stroke(vk::Delete);   // the last letter back to the pool: the square is broken
    EXPECT_FALSE(p.Model.WordsDue());
    p.TypeAt(2, 2, 'Y');
    EXPECT_TRUE(p.Model.WordsDue()) << "made again after it was broken";
}

TEST(SquareWords, NotOfferedForAPuzzleBeingTypedIn)
{
    PlayModel p;
    Start(p);
    FillAllButLast(p);
    p.TypeAt(2, 2, 'Y');
    p.Edit([](Game& g) { g.State.PuzzleMode = pmManualEntry; });
    EXPECT_FALSE(p.Model.WordsDue());
}
