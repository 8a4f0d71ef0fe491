// Play → Check: with letters not judged as typed, a check marks the wrong ones until the next
// move, costs a point that undo never gives back (as a hint's), and is refused where it could
// tell nothing. The key table is the same with judging on or off, and after a check.
#include <gtest/gtest.h>

#include <functional>

#include "PlayFixture.h"
#include "core/play/Check.h"

namespace quadlex {
namespace {

using testing::PlayModel;

// The default puzzle (solution TUB/ERA/ANY, the given B at (2, 0)) with judging as typed off.
void ShowNeutral(PlayModel& p)
{
    p.Show(DefaultCase());
    p.Edit([](Game& g) { g.Options.JudgeAsTypedBox = false; });
}

// The ink of every cell as the grid draws it now: r right, w wrong, '.' neither.
std::string Marks(const PlayModel& p)
{
    const Game& g = p.Model.Snapshot();
    std::string marks;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Ink ink = CellInk(g, col, row, check::RulesOf(g)).ink;
            marks += ink == Ink::Wrong ? 'w' : ink == Ink::Right ? 'r' : '.';
        }
    return marks;
}

// T right at (0, 0), A wrong at (1, 0), R wrong at (0, 1), A right at (2, 1).
void TypeRightAndWrong(PlayModel& p)
{
    p.TypeAt(0, 0, 't');
    p.TypeAt(1, 0, 'a');
    p.TypeAt(0, 1, 'r');
    p.TypeAt(2, 1, 'a');
}

TEST(Check, MarksExactlyTheWrongLettersAtAHintsCost)
{
    PlayModel p;
    ShowNeutral(p);
    TypeRightAndWrong(p);
    ASSERT_EQ(p.Case().GridLetters, "TABR.A...");
    EXPECT_EQ(Marks(p), "..r......");   // only the given shows its ink before the check
    const int score = p.State().Score;
    const std::size_t points = p.Model.Moves().Points().size();
    ASSERT_TRUE(p.Model.CanCheck());

    p.Model.CheckClick();
    EXPECT_EQ(Marks(p), ".wrw.....");   // the right T and A stay neutral; empty cells show nothing
    EXPECT_EQ(p.State().Score, score - 1);
    EXPECT_EQ(p.Model.Snapshot().Run.Hints, 1);   // a solve after a check is not one without hints
    EXPECT_EQ(p.Model.Moves().Points().size(), points);   // no move: nothing for undo to step over
    EXPECT_EQ(p.Model.Moves().Current(), PointOf(p.Model.Snapshot()));
    EXPECT_TRUE(p.Prompter.Log.empty());
    // Asked again before the next move, a check would tell nothing new and cost a second point.
    EXPECT_FALSE(p.Model.CanCheck());
    p.Model.CheckClick();
    EXPECT_EQ(p.State().Score, score - 1);
    // After the next move the new position may be checked again.
    p.TypeAt(1, 1, 'n');
    EXPECT_TRUE(p.Model.CanCheck());
}

TEST(Check, WithNoWrongLetterThePlayerIsToldSo)
{
    PlayModel p;
    ShowNeutral(p);
    p.TypeAt(0, 0, 't');
    p.Model.CheckClick();
    EXPECT_EQ(p.Prompter.Informs, std::vector<std::string>{"All your letters on the grid are right."});
    EXPECT_EQ(Marks(p), "..r......");
    EXPECT_EQ(p.State().Score, 1);
}

TEST(Check, ItsCostSurvivesUndoAsAHintsDoes)
{
    // The same play with a hint or a check at the same moment: undo and redo leave the same
    // point paid.
    for (const bool hint : {true, false}) {
        SCOPED_TRACE(hint ? "hint" : "check");
        PlayModel p;
        ShowNeutral(p);
        p.TypeAt(0, 0, 't');   // +2
        p.TypeAt(1, 0, 'a');   // wrong: +0
        if (hint)
            p.Model.HintBrnClick();   // takes the A back
        else
            p.Model.CheckClick();
        ASSERT_EQ(p.State().Score, 1);
        // Undo takes back the hint's move, or the A (a check is no move): the point stays paid.
        p.Model.Undo();
        EXPECT_EQ(p.Case().GridLetters, hint ? "TAB......" : "T.B......");
        EXPECT_EQ(p.State().Score, 1);
        while (p.Model.CanUndo())
            p.Model.Undo();
        EXPECT_EQ(p.Case().GridLetters, "..B......");
        EXPECT_EQ(p.State().Score, -1);   // the empty grid, one point paid
        while (p.Model.CanRedo())
            p.Model.Redo();
        EXPECT_EQ(p.State().Score, 1);
        EXPECT_EQ(p.Model.Snapshot().Run.Hints, 1);
    }
}

TEST(Check, TheNextChangeOfThePositionEndsTheMarks)
{
    struct Case {
        const char* name;
        std::function<void(PlayModel&)> then;
        bool stillShows;
    };
    const Case cases[] = {
        {"a letter placed", [](PlayModel& p) { p.TypeAt(1, 1, 'e'); }, false},
        {"a wrong letter typed over", [](PlayModel& p) { p.TypeAt(1, 0, 'u'); }, false},
        {"Space on a letter", [](PlayModel& p) { p.Model.GridSelectCell(0, 0), p.Stroke(vk::Space, ' '); }, false},
        {"Delete on a letter", [](PlayModel& p) { p.Model.GridSelectCell(0, 1), p.Stroke(vk::Delete); }, false},
        {"a hint", [](PlayModel& p) { p.Model.HintBrnClick(); }, false},
        {"Restart", [](PlayModel& p) { p.Model.ResetBtnClick(); }, false},
        {"undo", [](PlayModel& p) { p.Model.Undo(); }, false},
        {"undo, then redo back to the checked grid",
         [](PlayModel& p) {
             p.Model.Undo();
             p.Model.Redo();
         },
         false},
        {"the puzzle shown afresh", [](PlayModel& p) { p.Model.ShowCase(); }, false},
        // Strokes that leave the position as it is leave the marks.
        {"arrow keys", [](PlayModel& p) { p.Stroke(vk::Right), p.Stroke(vk::Down); }, true},
        {"a letter the pool has not got", [](PlayModel& p) { p.TypeAt(1, 1, 'z'); }, true},
        {"Delete on an empty cell", [](PlayModel& p) { p.Model.GridSelectCell(2, 2), p.Stroke(vk::Delete); }, true},
        {"a cell's own letter again", [](PlayModel& p) { p.TypeAt(1, 0, 'a'); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayModel p;
        p.Prompter.OnUnexpected = nullptr;   // a refused letter beeps
        ShowNeutral(p);
        TypeRightAndWrong(p);
        p.Model.CheckClick();
        ASSERT_TRUE(check::Showing(p.Model.Snapshot()));
        c.then(p);
        EXPECT_EQ(check::Showing(p.Model.Snapshot()), c.stillShows);
        EXPECT_EQ(Marks(p).find('w') != std::string::npos, c.stillShows);
    }
}

TEST(Check, IsRefusedWhereItCouldTellNothing)
{
    struct Case {
        const char* name;
        std::function<void(PlayModel&)> setUp;
    };
    const Case cases[] = {
        {"letters judged as typed",
         [](PlayModel& p) {
             p.TypeAt(1, 0, 'a');
             p.Edit([](Game& g) { g.Options.JudgeAsTypedBox = true; });
         }},
        {"no solution known",
         [](PlayModel& p) {
             p.Edit([](Game& g) { g.Puzzle().Solution.clear(); });
             p.TypeAt(1, 0, 'a');
         }},
        {"only the given on the grid", [](PlayModel&) {}},
        {"only givens: a hint's letter", [](PlayModel& p) { p.Model.HintBrnClick(); }},
        {"the grid solved",
         [](PlayModel& p) {
             p.Prompter.OnUnexpected = nullptr;   // the congratulations
             const std::string solution = DefaultCase().Solution;
             for (int pos = 0; pos < 9; ++pos)
                 if (pos != 2)   // the given B
                     p.TypeAt(pos % 3, pos / 3, solution[static_cast<std::size_t>(pos)]);
             ASSERT_TRUE(IsSolved(p.Case()));
         }},
        {"a puzzle being modified",
         [](PlayModel& p) {
             p.TypeAt(1, 0, 'a');
             p.Edit([](Game& g) { g.State.PuzzleMode = pmModify; });
         }},
        {"a search running",
         [](PlayModel& p) {
             p.TypeAt(1, 0, 'a');
             p.Edit([](Game& g) { g.Busy = true; });
         }},
        {"the grid showing the known solution over the player's letters",
         [](PlayModel& p) {
             p.TypeAt(1, 0, 'a');
             p.Edit([](Game& g) {
                 for (int i = 0; i < 9; ++i)
                     g.Grid.SetCell(i % 3, i / 3, g.Puzzle().Solution[static_cast<std::size_t>(i)]);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayModel p;
        ShowNeutral(p);
        c.setUp(p);
        const PlayPoint before = PointOf(p.Model.Snapshot());
        const std::size_t shown = p.Prompter.Log.size();
        EXPECT_FALSE(p.Model.CanCheck());
        p.Model.CheckClick();
        EXPECT_EQ(PointOf(p.Model.Snapshot()), before);   // not a point taken
        EXPECT_FALSE(check::Showing(p.Model.Snapshot()));
        EXPECT_EQ(p.Prompter.Log.size(), shown);
    }
}

// The key table of play with judging on, with it off, and right after a check: every stroke
// leaves the same grid, pool, cursor and beeps, and the same score (less the check's point).
TEST(Check, TheKeyTableHoldsWithJudgingOnOrOffAndAfterACheck)
{
    struct Step {
        int code;
        char ch;
    };
    const Step strokes[] = {
        {'T', 't'}, {'A', 'a'}, {'Z', 'z'}, {vk::Space, ' '}, {'B', 'b'}, {vk::Left, 0}, {vk::Back, '\b'},
        {'E', 'e'}, {vk::Delete, 0}, {vk::Return, '\r'}, {vk::Down, 0}, {'N', 'n'}, {vk::Up, 0}, {'U', 'u'},
    };
    struct Seen {
        std::string grid, pool;
        int score, col, row, beeps;
        bool operator==(const Seen&) const = default;
    };
    const auto play = [&](bool judged, bool checked) {
        PlayModel p;
        p.Prompter.OnUnexpected = nullptr;   // refused letters beep
        p.Show(DefaultCase());
        p.Edit([&](Game& g) { g.Options.JudgeAsTypedBox = judged; });
        p.TypeAt(1, 2, 'r');   // wrong, on a cell the strokes leave alone
        if (checked) {
            p.Model.CheckClick();
            EXPECT_TRUE(check::Showing(p.Model.Snapshot()));
        }
        const int paid = checked ? 1 : 0;
        p.Model.GridSelectCell(0, 0);
        std::vector<Seen> seen;
        for (const Step& s : strokes) {
            p.Stroke(s.code, s.ch);
            seen.push_back({p.Case().GridLetters, p.Case().FillLetters, p.State().Score + paid,
                            p.Model.Grid().Col(), p.Model.Grid().Row(), p.Prompter.Beeps});
        }
        return seen;
    };
    const std::vector<Seen> judged = play(true, false);
    EXPECT_EQ(play(false, false), judged);
    EXPECT_EQ(play(false, true), judged);
    // And the table is the standard one: the end of the walk, worked out by hand (T, E right; A, N
    // wrong; Z, B, Backspace and Return beep; U typed over the right T, which goes back free).
    EXPECT_EQ(judged.back(), (Seen{"UABE...RN", "ATY", 4, 1, 0, 4}));
}

}  // namespace
}  // namespace quadlex
