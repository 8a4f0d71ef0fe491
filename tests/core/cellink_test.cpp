// What a cell's ink tells: which letters are givens, and how much the ink says about the
// player's letters when they are judged as typed, shown neutral, or checked.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "core/play/CellInk.h"

namespace quadlex {
namespace {

using testing::PlayModel;

// The default puzzle (TUBERAANY, its B given at (2, 0)) with the player's T right at (0, 0)
// and A wrong at (1, 0).
struct DefaultWithLetters : PlayModel {
    DefaultWithLetters()
    {
        Show(DefaultCase());
        TypeAt(0, 0, 't');
        TypeAt(1, 0, 'a');
    }
    CellLook Look(int col, int row, InkRules rules = {}) const { return CellInk(Model.Snapshot(), col, row, rules); }
};

TEST(CellInk, GivensAreTheStartingLettersAndTheLettersOfHints)
{
    DefaultWithLetters p;
    ASSERT_TRUE(p.State().HintCells.empty());   // the first puzzle is shown without hint cells
    EXPECT_TRUE(p.Look(2, 0).Given());           // its starting B
    EXPECT_FALSE(p.Look(0, 0).Given());          // the player's letters
    EXPECT_FALSE(p.Look(1, 0).Given());
    EXPECT_FALSE(p.Look(1, 1).Given());          // an empty cell

    // A hint first takes back the wrong A, then places a letter: that cell becomes a given.
    p.Model.HintBrnClick();
    p.Model.HintBrnClick();
    ASSERT_EQ(p.State().HintCells.size(), 1u);
    const TCell hinted = p.State().HintCells.front();
    EXPECT_TRUE(p.Look(hinted.Col, hinted.Row).Given());

    // Typed over, a given is the player's letter. (The hint drew its letter at random: type one
    // the pool still holds; none of them is the B.)
    ASSERT_FALSE(p.State().CurrentCase.FillLetters.empty());
    p.TypeAt(2, 0, static_cast<char>(p.State().CurrentCase.FillLetters.front() - 'A' + 'a'));
    EXPECT_FALSE(p.Look(2, 0).Given());
    EXPECT_EQ(p.Look(2, 0).ink, Ink::Wrong);
}

TEST(CellInk, LettersTypedWhileAPuzzleIsSetUpAreNotGivens)
{
    PlayModel p;
    p.Show(DefaultCase(), pmModify);
    p.Edit([](Game& g) { g.Grid.SetCell(2, 0, 'B'); });   // the old starting letter, typed again
    EXPECT_FALSE(CellInk(p.Model.Snapshot(), 2, 0).Given());
}

TEST(CellInk, TheRulesDecideHowMuchTheInkTells)
{
    const InkRules judged, judgedChecked{true, true}, neutral{false, false}, neutralChecked{false, true};
    const struct {
        const char* name;
        InkRules rules;
        Ink right, wrong, empty, given;
    } cases[] = {
        {"judged as typed (the default)", judged, Ink::Right, Ink::Wrong, Ink::Wrong, Ink::Right},
        {"judged, a check adds nothing", judgedChecked, Ink::Right, Ink::Wrong, Ink::Wrong, Ink::Right},
        {"neutral", neutral, Ink::Plain, Ink::Plain, Ink::Plain, Ink::Right},
        {"neutral, checked", neutralChecked, Ink::Plain, Ink::Wrong, Ink::Plain, Ink::Right},
    };
    DefaultWithLetters p;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(p.Look(0, 0, c.rules).ink, c.right);
        EXPECT_EQ(p.Look(1, 0, c.rules).ink, c.wrong);
        EXPECT_EQ(p.Look(1, 1, c.rules).ink, c.empty);
        EXPECT_EQ(p.Look(2, 0, c.rules).ink, c.given);
        // The rest of the look never depends on the rules.
        EXPECT_TRUE(p.Look(2, 0, c.rules).hint);
        EXPECT_EQ(p.Look(1, 0, c.rules).letter, 'A');
    }
    // Without a known solution there is nothing to judge or check.
    p.Edit([](Game& g) { g.Puzzle().Solution.clear(); });
    for (const auto& c : cases)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(p.Look(col, 0, c.rules).ink, Ink::Plain) << c.name << " " << col;
}

TEST(CellInk, ACheckMarksExactlyTheWrongLetters)
{
    // A 5x5 puzzle half filled, right and wrong letters mixed, two givens.
    PlayModel p;
    PuzzleRecord c;
    c.Name = "Scone";
    c.Size = 5;
    c.Solution = "SCONEHAVENINERTNERVEESTER";
    c.GridLetters = c.InitialGrid = "S...........E............";
    c.FillLetters = "ACEEEEEEHINNNNORRRSTTVV";
    p.Show(c);
    const std::string typed = ".CXNE.A.EN...RT..E..N.T..";   // X, the E at (2,3), the N at (0,4): wrong
    p.Edit([&](Game& g) {
        for (int pos = 0; pos < 25; ++pos)
            if (typed[static_cast<std::size_t>(pos)] != '.')
                g.Grid.SetCell(pos % 5, pos / 5, typed[static_cast<std::size_t>(pos)]);
    });
    std::string marked, shownRight;
    for (int pos = 0; pos < 25; ++pos) {
        const CellLook checked = CellInk(p.Model.Snapshot(), pos % 5, pos / 5, {false, true});
        marked += checked.ink == Ink::Wrong ? 'w' : checked.ink == Ink::Right ? 'r' : '.';
        // Until the check, not one of the player's letters gives its verdict away.
        const CellLook neutral = CellInk(p.Model.Snapshot(), pos % 5, pos / 5, {false, false});
        shownRight += neutral.ink == Ink::Plain ? '.' : '?';
    }
    EXPECT_EQ(marked, "r.w.........r....w..w....");   // the givens S and E keep their ink
    EXPECT_EQ(shownRight, "?...........?............");
}

}  // namespace
}  // namespace quadlex
