// Start-up: the first state of the program, a whole play of the default puzzle from there, and
// the reflow of the introduction text.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "core/common/ReflowText.h"

namespace quadlex {
namespace {

using testing::ExpectDefaultPuzzleLabels;
using testing::PlayModel;

struct Started : PlayModel {
    Started()
    {
        Folder.Write("General.Dic", "tub\nera\nany\ntea\nurn\nbay\n");
        Model.FormCreate();
    }
};

TEST(Startup, TheDefaultPuzzleIsCurrentAndShown)
{
    Started p;
    EXPECT_EQ(p.Case(), DefaultCase());
    EXPECT_EQ(p.State().TransposedSolution, "TEAURNBAY");
    EXPECT_EQ(p.State().GridSize, 3);
    EXPECT_EQ(p.State().PuzzleMode, pmReady);
    EXPECT_FALSE(p.State().Modified);
    EXPECT_EQ(p.State().Score, 0);
    EXPECT_TRUE(p.State().HintCells.empty());   // the pre-placed B is entered by the first restart
    EXPECT_EQ(p.Model.FilePlaces().puzzleFile, p.Folder.Dir() + "PuzzleFile.ini");

    ExpectDefaultPuzzleLabels(p.Model);
    EXPECT_EQ(p.Model.Grid().Cell(2, 0), 'B');
    EXPECT_EQ(p.Model.Page().FrontMemo, GuideMemo::Play);
    EXPECT_FALSE(p.Model.Page().SetCurrentBtnVisible);
    EXPECT_FALSE(p.Model.IsBusy());
    EXPECT_EQ(p.Model.Page().OpsGrp1Index, -1);

    // The Medium list from the program's folder is loaded.
    EXPECT_TRUE(p.Dic.IsValidWord("urn"));
    EXPECT_FALSE(p.Dic.IsValidWord("at"));
    EXPECT_TRUE(p.Prompter.Log.empty());
}

TEST(Startup, AMissingWordListIsAskedForAndTheProgramStillStarts)
{
    PlayModel p;
    p.Prompter.FileAnswers = {std::nullopt};
    p.Model.FormCreate();
    ASSERT_FALSE(p.Prompter.Log.empty());
    EXPECT_EQ(p.Prompter.Log.front().rfind("open: ", 0), 0u) << p.Prompter.Log.front();
    EXPECT_EQ(p.Model.Puzzle().Name, "Default");
    EXPECT_EQ(p.State().PuzzleMode, pmReady);
    EXPECT_FALSE(p.Dic.IsValidWord("tub"));
}

TEST(Startup, AWholePlayOfTheDefaultPuzzle)
{
    Started p;
    // Row by row: T U, over the hint with Right, E R A, A N Y.
    const char* const strokes = "TU>ERAANY";
    int expected = 0;
    for (const char* s = strokes; *s; ++s) {
        if (*s == '>') {
            p.Stroke(vk::Right);
            continue;
        }
        p.Type(static_cast<char>(std::tolower(*s)));
        expected += 2;
        if (s[1] != 0) {
            EXPECT_TRUE(p.Prompter.Log.empty()) << "after " << *s;
        }
    }
    EXPECT_EQ(p.Case().GridLetters, "TUBERAANY");
    EXPECT_TRUE(p.Case().FillLetters.empty());
    EXPECT_EQ(p.State().Score, expected);
    EXPECT_EQ(p.Model.State().Score, 16);
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{"inform: You solved it! \r   "
                                                       "Congratulations!\rYou have the new high "
                                                       "score of 16"});
    EXPECT_EQ(p.Case().HighScore, 16);
    EXPECT_TRUE(p.State().Modified);
    EXPECT_EQ(p.State().PuzzleMode, pmPlay);
    EXPECT_EQ(p.Model.Grid().Col(), 0);   // wrapped from the last cell
    EXPECT_EQ(p.Model.Grid().Row(), 0);

    // Restart and play again: the same score is no new high score.
    p.Model.ResetBtnClick();
    p.Prompter.Log.clear();
    p.Model.GridSelectCell(0, 0);
    for (const char* s = strokes; *s; ++s)
        *s == '>' ? p.Stroke(vk::Right) : p.Type(*s);
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{"inform: You solved it! \r   Congratulations!"});
    EXPECT_EQ(p.Case().HighScore, 16);
}

TEST(ReflowText, JoinsTheLinesOfAParagraph)
{
    struct Case {
        const char* name;
        std::string in, out;
    };
    const Case cases[] = {
        {"two lines", "Quadlexes are\r\nword squares.", "Quadlexes are word squares."},
        {"two paragraphs", "One\r\nline.\r\n\r\nTwo\r\nlines.", "One line.\r\n\r\nTwo lines."},
        {"no line break", "Just one line.", "Just one line."},
        {"empty", "", ""},
        {"trailing break", "End.\r\n", "End. "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReflowText(c.in), c.out) << c.name;
        EXPECT_EQ(ReflowText(ReflowText(c.in)), c.out) << c.name << " (twice)";
    }
}

}  // namespace
}  // namespace quadlex
