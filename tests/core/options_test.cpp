// The options for new puzzles: the word list switches at once, the size waits for a new
// puzzle, the size choice is fixed while modifying, and the blank puzzle made from them.
#include <gtest/gtest.h>

#include "PlayFixture.h"

namespace quadlex {
namespace {

using testing::PlayModel;

// A program folder with a Medium and a Large list that tell each other apart.
struct OptionsModel : PlayModel {
    OptionsModel()
    {
        Folder.Write("General.Dic", "tub era any\n");
        Folder.Write("Full.Dic", "tub era any zebra\n");
        Dic.LoadMediumDic();
    }
};

TEST(Options, TheWordListSwitchesAtOnceAndStaysAfterCancel)
{
    OptionsModel p;
    ASSERT_FALSE(p.Dic.IsValidWord("zebra"));
    p.Host.OptionsAnswers = {[](OptionsState& o) {
        o.DicGrp = 1;
        return false;   // Cancel
    }};
    p.Source(1);
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{"options"});
    EXPECT_TRUE(p.Dic.IsValidWord("zebra"));
    EXPECT_EQ(p.Model.Options().DicGrp, 1);

    // Back to Medium reads the Medium file again, as it is now on disk.
    p.Folder.Write("General.Dic", "tub era any quartz\n");
    p.Model.DicGrpClick(0);
    EXPECT_TRUE(p.Dic.IsValidWord("quartz"));
    EXPECT_FALSE(p.Dic.IsValidWord("zebra"));
    EXPECT_TRUE(p.Prompter.Unexpected.empty()) << p.Prompter.Unexpected;
}

TEST(Options, SettingAChoiceRunsItsHandlerOnlyWhenItChanges)
{
    OptionsModel p;
    p.Folder.Write("General.Dic", "quartz\n");
    p.Model.SetDicChoice(0);   // already Medium: nothing is loaded
    EXPECT_TRUE(p.Dic.IsValidWord("tub"));
    p.Model.SetDicChoice(1);
    EXPECT_TRUE(p.Dic.IsValidWord("zebra"));
    p.Model.SetDicChoice(7);   // no such item: nothing selected, nothing loaded
    EXPECT_EQ(p.Model.Options().DicGrp, -1);
    EXPECT_TRUE(p.Dic.IsValidWord("zebra"));

    p.Model.SetSizeChoice(2);
    EXPECT_EQ(p.Model.Options().Sizegrp, 2);
}

TEST(Options, TheSizeChoiceWaitsForANewPuzzle)
{
    OptionsModel p;
    p.Show(DefaultCase());
    p.Model.SizegrpClick(2);
    EXPECT_EQ(p.State().GridSize, 3);   // the shown 3×3 puzzle keeps its working size
    p.TypeAt(2, 2, 'Y');
    EXPECT_EQ(p.Case().GridLetters, "..B.....Y");
}

TEST(Options, TheSizeChoiceIsDisabledInModifyMode)
{
    struct Case {
        TPuzzleMode mode;
        int source;
        bool enabled;
    };
    const Case cases[] = {{pmPlay, 1, true},        {pmReady, 2, true}, {pmManualEntry, 4, true},
                          {pmModify, 1, false},     {pmPlay, 3, false}};
    for (const Case& c : cases) {
        OptionsModel p;
        p.Edit([&](Game& g) { g.State.PuzzleMode = c.mode; });
        p.Host.OptionsAnswers = {[](OptionsState&) { return false; }};
        p.Source(c.source);
        ASSERT_TRUE(p.Host.OptionsShown) << int(c.mode);
        EXPECT_EQ(p.Host.OptionsShown->SizeEnabled, c.enabled) << int(c.mode) << " source " << c.source;
    }
}

// The dialog's choices reach the model once it has closed: only the ones that changed run their
// handlers (the remembered one-solution setting is written only then).
TEST(Options, OnlyTheChangedChoicesTakeEffect)
{
    OptionsModel p;
    p.Host.OptionsAnswers = {[](OptionsState& o) {
        o.Sizegrp = 1;
        o.UniqueWordsBox = true;
        return false;
    }};
    p.Source(1);
    EXPECT_EQ(p.Model.Options().Sizegrp, 1);
    EXPECT_TRUE(p.Model.Options().UniqueWordsBox);
    EXPECT_FALSE(std::filesystem::exists(p.Folder.Path("Settings.ini")));
    EXPECT_EQ(p.Model.Options().DicGrp, 0);
}

TEST(NewBlankPuzzle, MakesAnEmptyPuzzleFromTheSettings)
{
    struct Case {
        int size, dic;
        bool unique;
    };
    const Case cases[] = {{2, 1, true}, {0, 0, false}, {1, 0, true}};
    for (const Case& c : cases) {
        OptionsModel p;
        p.Show(DefaultCase());
        p.Edit([&](Game& g) {
            g.State.Score = 9;
            g.State.CurrentCase.HighScore = 20;
            g.State.HintCells = {{2, 0}};
            g.Options.Sizegrp = c.size;
            g.Options.DicGrp = c.dic;
            g.Options.UniqueWordsBox = c.unique;
        });
        const int fits = p.Host.Fits;
        p.Model.NewBlankPuzzle();

        const int n = c.size + 3;
        const PuzzleRecord& puzzle = p.Case();
        EXPECT_EQ(puzzle.Size, n);
        EXPECT_EQ(p.State().GridSize, n);
        EXPECT_EQ(puzzle.GridLetters, std::string(static_cast<std::size_t>(n * n), '.'));
        EXPECT_EQ(puzzle.InitialGrid, puzzle.GridLetters);
        EXPECT_TRUE(puzzle.FillLetters.empty());
        EXPECT_TRUE(puzzle.Solution.empty());
        EXPECT_EQ(puzzle.HintCount, 0);
        EXPECT_EQ(puzzle.HighScore, 0);
        EXPECT_EQ(puzzle.Dictionary, c.dic);
        EXPECT_EQ(puzzle.Unique, c.unique);
        EXPECT_EQ(puzzle.Name, "New puzzle");   // no file holds it yet
        EXPECT_EQ(p.State().Score, 0);
        EXPECT_TRUE(p.State().HintCells.empty());
        ASSERT_EQ(p.Model.Grid().ColCount(), n);
        ASSERT_EQ(p.Model.Grid().RowCount(), n);
        for (int r = 0; r < n; ++r)
            for (int col = 0; col < n; ++col)
                EXPECT_EQ(p.Model.Grid().Cell(col, r), kEmptyCell);
        EXPECT_EQ(p.Host.Fits, fits + 1);
    }
}

}  // namespace
}  // namespace quadlex
