// Locked givens: a puzzle made at a difficulty level, or any puzzle with "Lock given letters",
// keeps its givens whatever is typed on them, and the cursor passes them by after a letter.
// Without either, the standard key table holds: a given is typed over like any letter.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "core/play/CellInk.h"

namespace quadlex {
namespace {

using testing::GridText;
using testing::PlayModel;

// The default puzzle (solution TUB/ERA/ANY, the given B in column 2 of row 0), with a level or
// the option, and the hint cells a restart gives it.
void ShowDefault(PlayModel& p, Difficulty level, bool lockOption)
{
    PuzzleRecord c = DefaultCase();
    c.Level = level;
    p.Show(c);
    p.Edit([&](Game& g) {
        g.Options.LockGivensBox = lockOption;
        g.State.HintCells = {{2, 0}};
    });
}

TEST(LockedGivens, EveryKeyThatWouldChangeOrRemoveAGivenLeavesIt)
{
    struct Key {
        const char* name;
        int code;
        char ch;
    };
    const Key keys[] = {
        {"a letter of the pool", 'T', 't'},   {"the given's own letter", 'B', 'b'},
        {"a letter not in the pool", 'Z', 'z'}, {"Space", vk::Space, ' '},
        {"Delete", vk::Delete, 0},
    };
    for (const auto& [why, level, option] : {std::tuple{"a level's puzzle", Difficulty::Hard, false},
                                             std::tuple{"the option", Difficulty::None, true}})
        for (const Key& k : keys) {
            SCOPED_TRACE(std::string(why) + ", " + k.name);
            PlayModel p;
            ShowDefault(p, level, option);
            p.Prompter.OnUnexpected = nullptr;   // a refused letter not in the pool beeps
            const std::string pool = p.Case().FillLetters;
            const std::size_t moves = p.Model.Moves().Points().size();
            p.Model.GridSelectCell(2, 0);
            p.Stroke(k.code, k.ch);
            EXPECT_EQ(p.Case().GridLetters, "..B......");
            EXPECT_EQ(GridText(p.Model.Grid()).substr(0, 3), "  B");
            EXPECT_EQ(p.Case().FillLetters, pool);
            EXPECT_EQ(p.State().Score, 0);
            EXPECT_EQ(p.Model.Moves().Points().size(), moves);   // no move to undo
            EXPECT_TRUE(IsLockedGiven(p.Model.Snapshot(), 2, 0));
            EXPECT_TRUE(CellInk(p.Model.Snapshot(), 2, 0).Given());   // still a hint to a screen reader
            // A letter or Space moves on past it; Delete leaves the cursor where it is.
            const TCell at{p.Model.Grid().Col(), p.Model.Grid().Row()};
            EXPECT_EQ(at, (k.code == vk::Delete ? TCell{2, 0} : TCell{0, 1}));
        }
}

TEST(LockedGivens, TypingAWordRunsPastTheGivenAndTheCursorSkipsIt)
{
    PlayModel p;
    ShowDefault(p, Difficulty::Easy, false);
    p.Model.GridSelectCell(0, 0);
    p.Type('t');
    p.Type('u');   // the cursor was on (1, 0): the next cell, the given, is passed by
    EXPECT_EQ((TCell{p.Model.Grid().Col(), p.Model.Grid().Row()}), (TCell{0, 1}));
    p.Type('e');
    EXPECT_EQ(p.Case().GridLetters, "TUBE.....");
    // Arrow keys still reach it, to read it.
    p.Model.GridSelectCell(1, 0);
    p.Stroke(vk::Right);
    EXPECT_EQ((TCell{p.Model.Grid().Col(), p.Model.Grid().Row()}), (TCell{2, 0}));
}

// A puzzle shown with the cursor on a locked given starts it on the next cell the player can
// fill; without the lock the cursor stays where it was.
TEST(LockedGivens, APuzzleShownStartsTheCursorOffItsLockedGivens)
{
    for (const auto& [why, level, cursor] : {std::tuple{"a level's puzzle", Difficulty::Easy, TCell{2, 0}},
                                             std::tuple{"no lock", Difficulty::None, TCell{0, 0}}}) {
        SCOPED_TRACE(why);
        PlayModel p;
        PuzzleRecord c = DefaultCase();
        c.GridLetters = c.InitialGrid = "TU.......";
        c.FillLetters = "AABENRY";
        c.Level = level;
        p.Show(c);
        EXPECT_EQ((TCell{p.Model.Grid().Col(), p.Model.Grid().Row()}), cursor);
    }
}

// Without a level or the option the given is an ordinary letter: typed over, removed, stepped on.
TEST(LockedGivens, WithoutALevelOrTheOptionTheKeyTableHoldsUnchanged)
{
    PlayModel p;
    ShowDefault(p, Difficulty::None, false);
    EXPECT_FALSE(IsLockedGiven(p.Model.Snapshot(), 2, 0));
    p.TypeAt(2, 0, 't');
    EXPECT_EQ(p.Case().GridLetters, "..T......");
    EXPECT_EQ((TCell{p.Model.Grid().Col(), p.Model.Grid().Row()}), (TCell{0, 1}));
    p.Model.GridSelectCell(1, 0);
    p.Type('u');
    EXPECT_EQ((TCell{p.Model.Grid().Col(), p.Model.Grid().Row()}), (TCell{2, 0}));
    p.Stroke(vk::Space, ' ');
    EXPECT_EQ(p.Case().GridLetters, ".U.......");
}

// A puzzle being set up has no givens yet: its letters are the setter's typing.
TEST(LockedGivens, APuzzleBeingModifiedLocksNothing)
{
    PlayModel p;
    ShowDefault(p, Difficulty::Hard, true);
    p.Edit([](Game& g) {
        g.State.PuzzleMode = pmModify;
        g.Page.SetCurrentBtnVisible = true;
        g.State.HintCells.clear();
    });
    EXPECT_FALSE(IsLockedGiven(p.Model.Snapshot(), 2, 0));
}

}  // namespace
}  // namespace quadlex
