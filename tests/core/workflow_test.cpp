// Where the current puzzle comes from: the puzzle-source choice, manual entry and modify mode
// through the letters box, and "Set as current puzzle".
#include <gtest/gtest.h>

#include <functional>

#include "PlayFixture.h"
#include "core/common/Random.h"

namespace quadlex {
namespace {

using testing::PlayModel;

// The enumerators are the indexes handed to the fixture's Source(...) call, so their numbers
// matter and the order must not change. The enum is unscoped because the tests loop over the
// choices as plain int. Inside Workflow, Source(Manual) calls the inherited method, which hides
// this enum's name.
enum Source { Load = 0, Generate = 1, Manual = 2, Modify = 3 };

// Prompter.Questions holds this bare text, while Prompter.Log holds it behind "ask: ", which is
// why the log comparisons below put the prefix in front.
const char* const kSetCurrentQuestion =
    "Current grid contents will become permanent hint when puzzle is saved.  Continue?";
const char* const kModifyQuestion =
    "Do you want to switch to modify mode? (Any existing solution will be removed.)";

// The program right after start-up, with a Medium and a Large list and two saved puzzles.
struct Workflow : PlayModel {
    // The files are written before FormCreate so that start-up finds them. The two lists differ in
    // one word, so a lookup of "zebra" tells which list is loaded. The six short words fill a 3x3
    // grid both ways: TUB/ERA/ANY read down its columns is TEA/URN/BAY, so the letters AABENRTUY
    // have two solutions. The Default puzzle has the hint B at index 2 plus eight pool letters,
    // which makes nine.
    Workflow()
    {
        Folder.Write("General.Dic", "tub\nera\nany\ntea\nurn\nbay\n");
        Folder.Write("Full.Dic", "tub\nera\nany\ntea\nurn\nbay\nzebra\n");
        Folder.Write("PuzzleFile.ini",
                     "[Default]\r\nSize=3\r\nFillLetters=AAENRTUY\r\nGridLetters=..B......\r\n"
                     "Solution=TUBERAANY\r\nDictionary=0\r\nUnique=1\r\nHighscore=0\r\n"
                     "[Open]\r\nSize=3\r\nFillLetters=AABENRTUY\r\nGridLetters=.........\r\n"
                     "Solution=\r\nDictionary=0\r\nUnique=0\r\nHighscore=5\r\n");
        Model.FormCreate();
    }

    // "Manually enter a new puzzle" with the size choice `sizeIndex`, answered OK.
    void StartManualEntry(int sizeIndex)
    {
        // The answer is queued before Source runs because the dialog is answered inside that call.
        // Returning true stands for OK. Index 0 gives a 3x3 grid, 1 gives 4x4 and 2 gives 5x5.
        Host.OptionsAnswers.push_back([sizeIndex](OptionsState& o) {
            o.Sizegrp = sizeIndex;
            return true;
        });
        Source(Manual);
    }
    // Types `letters` into the letters box, one key at a time as the box delivers them.
    void TypeInBox(const std::string& letters)
    {
        // Each key is appended to what the box shows at that moment, not to the text typed so far,
        // because the box sorts its letters after a key and may drop some. The result of
        // AvailableKeyDown is ignored here, so this helper suits modes in which the box asks
        // nothing.
        for (char ch : letters) {
            Model.AvailableKeyDown();
            Model.AvailableKeyUp(Model.LettersBoxText() + ch);
        }
    }
};

// The choice must go back to -1 after a load; a group still standing on "load" would not register
// the same choice a second time.
TEST(PuzzleSources, LoadingTwiceInARowWorksBothTimes)
{
    Workflow p;
    for (const char* name : {"Open", "Default"}) {
        // The saved puzzle is picked by name, so the test does not depend on the order in which
        // the file lists them. An unknown name would leave `selected` as it came, and the name
        // checks below would then fail.
        p.Host.PuzzleAnswers.push_back([name](const std::vector<std::string>& names, int& selected) {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == name)
                    selected = static_cast<int>(i);
            return true;
        });
        p.Source(Load);
        EXPECT_EQ(p.Case().Name, name);
        EXPECT_EQ(p.Model.Puzzle().Name, name);
        EXPECT_EQ(p.Model.Page().OpsGrp1Index, -1);
        EXPECT_EQ(p.State().PuzzleMode, pmPlay);
        EXPECT_EQ(p.Model.Page().FrontMemo, GuideMemo::Play);
    }
    EXPECT_TRUE(p.Prompter.Unexpected.empty()) << p.Prompter.Unexpected;
}

// Cancel must stop each of the four choices before it touches the puzzle, the mode or the guide
// text, and must still clear the choice itself.
TEST(PuzzleSources, CancelInTheSaveQuestionChangesNothing)
{
    for (int source : {Load, Generate, Manual, Modify}) {
        Workflow p;
        p.TypeAt(0, 0, 'T');
        // Modified is set directly so that the save question is due, and the memo is put on Play
        // so that a premature switch to another guide text would show.
        p.Edit([&](Game& g) {
            g.State.Modified = true;
            g.Page.FrontMemo = GuideMemo::Play;
        });
        // The snapshot is taken after the staging above, so it holds the placed T and the current
        // mode.
        const PlayState before = p.State();
        p.Prompter.Answers = {Answer::Cancel};
        p.Source(source);
        // An opened options dialog would add "options" to the log, so a single entry also shows
        // that nothing went on after Cancel.
        EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{"ask: Save current case first?"}) << source;
        EXPECT_EQ(p.Case(), before.CurrentCase) << source;
        EXPECT_EQ(p.State().PuzzleMode, before.PuzzleMode) << source;
        EXPECT_TRUE(p.State().Modified) << source;
        EXPECT_EQ(p.Model.Page().FrontMemo, GuideMemo::Play) << source;
        EXPECT_EQ(p.Model.Page().OpsGrp1Index, -1) << source;
    }
}

// Modified is set together with Busy on purpose: if the busy check came after the save question,
// that question would turn up in the log. The choice still returns to -1, although it was refused.
TEST(PuzzleSources, NothingIsChosenWhileASearchRuns)
{
    for (int source : {Load, Generate, Manual, Modify}) {
        Workflow p;
        p.Edit([&](Game& g) {
            g.State.Modified = true;
            g.Busy = true;
        });
        p.Source(source);
        EXPECT_TRUE(p.Prompter.Log.empty()) << source;
        EXPECT_EQ(p.Case(), DefaultCase()) << source;
        EXPECT_EQ(p.Model.Page().OpsGrp1Index, -1) << source;
    }
}

// Manual entry replaces the puzzle as soon as the dialog is answered OK: 4 x 4 gives 16 dots, with
// no pool and no solution. The size is checked in the record, the puzzle and the grid, as the
// three must agree.
TEST(PuzzleSources, ManualEntryStartsFromABlankGrid)
{
    Workflow p;
    p.StartManualEntry(1);
    EXPECT_EQ(p.Case().Size, 4);
    EXPECT_EQ(p.Case().GridLetters, std::string(16, '.'));
    EXPECT_TRUE(p.Case().FillLetters.empty());
    EXPECT_EQ(p.Model.LettersBoxText(), "");
    EXPECT_EQ(p.Model.Puzzle().Solution.empty(), true);
    EXPECT_EQ(p.Model.Puzzle().Size, 4);
    EXPECT_EQ(p.Model.Grid().ColCount(), 4);
    EXPECT_TRUE(p.Model.Page().SetCurrentBtnVisible);
    EXPECT_EQ(p.State().PuzzleMode, pmManualEntry);
    EXPECT_EQ(p.Model.Page().FrontMemo, GuideMemo::New);
    EXPECT_EQ(p.Model.Page().OpsGrp1Index, -1);
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{"options"});   // no consistency message
}

// The guide text changes before the dialog is answered, so Cancel leaves the new memo showing
// while the puzzle stays. Manual is the odd one out: its Cancel ends in pmPlay rather than in the
// pmReady it started from.
TEST(PuzzleSources, CancelledOptionsDialog)
{
    struct Case {
        int source;
        TPuzzleMode mode;   // after Cancel, from pmReady
        GuideMemo memo;
    };
    const Case cases[] = {{Generate, pmReady, GuideMemo::Gen},
                          {Manual, pmPlay, GuideMemo::New},
                          {Modify, pmReady, GuideMemo::Change}};
    for (const Case& c : cases) {
        Workflow p;
        p.Host.OptionsAnswers = {[](OptionsState&) { return false; }};
        p.Source(c.source);
        EXPECT_EQ(p.State().PuzzleMode, c.mode) << c.source;
        EXPECT_EQ(p.Model.Page().FrontMemo, c.memo) << c.source;
        EXPECT_EQ(p.Case(), DefaultCase()) << c.source;
        // "Set as current" stays hidden, since after a cancelled dialog there is no new grid to
        // take over.
        EXPECT_FALSE(p.Model.Page().SetCurrentBtnVisible) << c.source;
        EXPECT_EQ(p.Model.Page().OpsGrp1Index, -1) << c.source;
    }
}

// The box sorts its letters at each key, but the puzzle's pool is filled in one go when the count
// reaches the number of cells. On 4 x 4, 15 letters leave FillLetters empty and the added S, the
// 16th, makes the whole set the pool.
TEST(PuzzleSources, TheLettersBoxTakesAFullSetAsThePool)
{
    Workflow p;
    p.StartManualEntry(1);
    p.TypeInBox("QUADLEXPUZZLEAB");   // 15 letters
    EXPECT_EQ(p.Model.LettersBoxText(), "AABDEELLPQUUXZZ");
    EXPECT_TRUE(p.Case().FillLetters.empty());
    p.TypeInBox("S");
    EXPECT_EQ(p.Model.LettersBoxText(), "AABDEELLPQSUUXZZ");
    EXPECT_EQ(p.Case().FillLetters, "AABDEELLPQSUUXZZ");
    EXPECT_TRUE(p.Prompter.Questions.empty());   // no modify question in manual entry
}

// The box keeps the letters A-Z only (lower case upper-cased) and never more than the grid
// holds; whatever else arrives (a digit, a blank, a pasted line break, the UTF-8 bytes of é or
// ß) is left out with a beep, and never becomes the pool.
TEST(PuzzleSources, TheLettersBoxKeepsLettersOnly)
{
    // `kept` is the sorted text the box must show. `beeps` counts one per delivery and not one per
    // rejected character: "AB\nC\r\n" loses three characters but beeps once, and so does the
    // two-byte é.
    struct Case {
        const char* name;
        std::string text;
        std::string kept;
        int beeps;
    };
    const Case cases[] = {
        {"letters", "quadLEX", "ADELQUX", 0},
        {"a digit and a blank", "AB1 C", "ABC", 1},
        {"a pasted line", "AB\nC\r\n", "ABC", 1},
        {"e acute", "A\xC3\xA9", "A", 1},
        {"sharp s", "\xC3\x9F", "", 1},
        {"more than the grid holds", std::string(40, 'Q') + "\xEF\xBF\xBD", std::string(16, 'Q'), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workflow p;
        p.StartManualEntry(1);   // 4 x 4
        p.Model.AvailableKeyDown();
        // The whole text arrives in one key-up, as a paste does, so filtering, trimming and
        // sorting have to cope with more than one new character at a time.
        p.Model.AvailableKeyUp(c.text);
        EXPECT_EQ(p.Model.LettersBoxText(), c.kept);
        EXPECT_EQ(p.Prompter.Beeps, c.beeps);
        // A pool appears at exactly 16 kept letters, which here happens just in the case of the 40
        // Qs cut down to the grid's size.
        EXPECT_EQ(p.Case().FillLetters, c.kept.size() == 16 ? c.kept : "");
    }
}

// The rule tested is that letters in the box plus letters on the grid must equal the number of
// cells. With 15 in the box and the J on the grid the sum is 16 and the puzzle is taken; with 14
// it is 15 and the message names that sum.
TEST(SetCurrent, MakesTheGridTheStartingPosition)
{
    struct Case {
        const char* name;
        int boxAfter;      // letters left in the box after the hint was placed
        bool succeeds;
        const char* message;
    };
    const Case cases[] = {
        {"15 in the box and one hint", 15, true, nullptr},
        {"14 in the box and one hint", 14, false,
         "There must be 16 Available letters + prefilled grid letters\rYou have defined 15 "
         "letters, correct and retry"},
    };
    for (const Case& c : cases) {
        Workflow p;
        p.StartManualEntry(1);
        p.TypeInBox("ABCDEFGHIJKLMNOP");
        // Cells are given as column, then row, so (1, 2) on a 4-wide grid is index 2 * 4 + 1 = 9.
        // Placing J also takes it out of the box, which leaves 15 letters.
        p.TypeAt(1, 2, 'J');   // the hint: the grid key ends manual entry
        ASSERT_EQ(p.State().PuzzleMode, pmPlay) << c.name;
        ASSERT_EQ(p.Model.LettersBoxText(), "ABCDEFGHIKLMNOP") << c.name;
        // This delivers the box text without its P and without a key-down first, so the question
        // about modify mode does not come up. The ASSERTs above make sure that the sum is off by
        // this one letter alone.
        if (c.boxAfter == 14)
            p.Model.AvailableKeyUp("ABCDEFGHIKLMNO");
        p.Prompter.Log.clear();
        p.Prompter.Answers = {Answer::Yes};
        p.Model.SetCurrentBtnClick();

        std::vector<std::string> log{std::string("ask: ") + kSetCurrentQuestion};
        if (c.message)
            log.push_back(std::string("inform: ") + c.message);
        EXPECT_EQ(p.Prompter.Log, log) << c.name;
        // The starting position is rebuilt on Yes either way.
        const std::string grid = std::string(9, '.') + "J" + std::string(6, '.');
        EXPECT_EQ(p.Case().GridLetters, grid) << c.name;
        EXPECT_EQ(p.Case().InitialGrid, grid) << c.name;
        EXPECT_EQ(p.Case().HintCount, 1) << c.name;
        EXPECT_EQ(p.State().HintCells, (std::vector<TCell>{{1, 2}})) << c.name;
        // A refused attempt has already rebuilt the hints, but it neither marks the puzzle as
        // modified nor hides the button, so the user can correct the letters and try again.
        EXPECT_EQ(p.State().Modified, c.succeeds) << c.name;
        EXPECT_EQ(p.Model.Page().SetCurrentBtnVisible, !c.succeeds) << c.name;
        EXPECT_EQ(p.State().PuzzleMode, pmPlay) << c.name;
    }
}

// No is an answer and not a way out: the grid is not turned into hints, yet the puzzle is still
// completed with the typed pool, marked as modified and put into play. Compare
// ClosingTheQuestionDoesNothing, where Cancel leaves the record alone.
TEST(SetCurrent, NoOnAFreshManualEntryKeepsAnEmptyStart)
{
    Workflow p;
    p.StartManualEntry(1);
    p.TypeInBox("ABCDEFGHIJKLMNOP");
    p.Prompter.Log.clear();
    p.Prompter.Answers = {Answer::No};
    p.Model.SetCurrentBtnClick();
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{std::string("ask: ") + kSetCurrentQuestion});
    EXPECT_TRUE(p.State().HintCells.empty());
    EXPECT_EQ(p.Case().GridLetters, std::string(16, '.'));
    EXPECT_EQ(p.Case().FillLetters, "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(p.State().Modified);
    EXPECT_FALSE(p.Model.Page().SetCurrentBtnVisible);
    EXPECT_EQ(p.State().PuzzleMode, pmPlay);
}

TEST(SetCurrent, UsesTheShownPuzzlesSizeAfterACancelledDialog)
{
    // The options dialog is left with 5x5 chosen while the 3×3 default puzzle stays shown.
    Workflow p;
    p.Host.OptionsAnswers = {[](OptionsState& o) {
        o.Sizegrp = 2;
        return false;
    }};
    // The cancelled dialog leaves size index 2 behind in the options, which must not be mistaken
    // for the size of the puzzle on show.
    p.Source(Generate);
    p.TypeAt(0, 0, 'T');
    p.Prompter.Log.clear();
    p.Prompter.Answers = {Answer::Yes};
    p.Model.SetCurrentBtnClick();
    EXPECT_EQ(p.State().GridSize, 3);
    // The T at index 0 joins the B at index 2. Seven letters remain in the box, and 7 + 2 = 9 fits
    // the 3x3 puzzle; measured against 5x5 the same letters would fall short of 25 and bring up
    // the message.
    EXPECT_EQ(p.Case().GridLetters, "T.B......");
    EXPECT_EQ(p.Case().InitialGrid, "T.B......");
    EXPECT_EQ(p.State().HintCells, (std::vector<TCell>{{0, 0}, {2, 0}}));
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{std::string("ask: ") + kSetCurrentQuestion});
    EXPECT_EQ(p.Model.Puzzle().Size, 3);
}

// Two gates come before the button's own question: the busy state, which refuses silently, and the
// save question, which can be cancelled.
TEST(SetCurrent, IsRefusedWhileBusyOrOnCancel)
{
    Workflow p;
    p.StartManualEntry(0);
    p.TypeInBox("AABENRTUY");
    p.Edit([&](Game& g) {
        g.State.Modified = true;
        g.Busy = true;
    });
    p.Model.SetCurrentBtnClick();
    EXPECT_TRUE(p.Prompter.Questions.empty());

    // Modified is still set, so the same click now gets as far as the save question. Cancel there
    // ends it: the "permanent hint" question is never asked and manual entry goes on.
    p.Edit([&](Game& g) { g.Busy = false; });
    p.Prompter.Answers = {Answer::Cancel};
    p.Model.SetCurrentBtnClick();
    EXPECT_EQ(p.Prompter.Questions, std::vector<std::string>{"Save current case first?"});
    EXPECT_TRUE(p.Model.Page().SetCurrentBtnVisible);
    EXPECT_EQ(p.State().PuzzleMode, pmManualEntry);
}

TEST(SetCurrent, ClosingTheQuestionDoesNothing)
{
    Workflow p;
    p.StartManualEntry(0);
    p.TypeInBox("AABENRTUY");
    p.TypeAt(1, 1, 'R');
    // The snapshot is taken after the R is placed. The R must stay an ordinary letter on the grid
    // and not become a hint when the question is closed.
    const PuzzleRecord before = p.Case();
    p.Prompter.Log.clear();
    p.Prompter.Answers = {Answer::Cancel};   // Escape or the close button
    p.Model.SetCurrentBtnClick();
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{std::string("ask: ") + kSetCurrentQuestion});
    EXPECT_EQ(p.Case(), before);
    EXPECT_TRUE(p.State().HintCells.empty());
    EXPECT_TRUE(p.Model.Page().SetCurrentBtnVisible);
    EXPECT_FALSE(p.State().Modified);
}

// Points collected while the hints were being typed belong to no game, so making the grid the
// start must clear them.
TEST(SetCurrent, StartsTheNewPuzzlesScoreAtZero)
{
    Workflow p;
    p.StartManualEntry(0);
    p.TypeInBox("AABENRTUY");
    p.TypeAt(1, 1, 'R');   // scored: no solution is known
    p.TypeAt(2, 2, 'Y');
    // The precondition is asserted because a score that was already zero would let the final
    // checks pass without testing the reset.
    ASSERT_EQ(p.State().Score, 4);
    p.Prompter.Answers = {Answer::Yes};
    p.Model.SetCurrentBtnClick();
    ASSERT_FALSE(p.Model.Page().SetCurrentBtnVisible);
    EXPECT_EQ(p.State().Score, 0);
    EXPECT_EQ(p.Model.State().Score, 0);
}

// Letters typed in manual entry count as unsaved work even before Modified is set. The four
// actions in the table would each discard them, so each must ask first, and Cancel must keep the
// letters and the mode.
TEST(ManualEntry, TypedInWorkIsOfferedForSavingUntilSaved)
{
    struct Case {
        const char* name;
        std::function<void(Workflow&)> act;
    };
    const Case cases[] = {
        {"load", [](Workflow& p) { p.Source(Load); }},
        {"generate", [](Workflow& p) { p.Source(Generate); }},
        {"another manual entry", [](Workflow& p) { p.Source(Manual); }},
        {"close", [](Workflow& p) { EXPECT_FALSE(p.Model.FormCloseQuery()); }},
    };
    const std::vector<std::string> saveFirst{"ask: Save current case first?"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workflow p;
        p.StartManualEntry(0);
        // Nothing typed yet: nothing to lose.
        EXPECT_TRUE(p.Model.FormCloseQuery());
        p.Prompter.Log.clear();

        p.TypeInBox("T");
        // One Cancel is enough, as the save question comes before anything else the action would
        // ask or open. For "another manual entry" the log therefore holds no "options".
        p.Prompter.Answers = {Answer::Cancel};
        c.act(p);
        EXPECT_EQ(p.Prompter.Log, saveFirst);
        EXPECT_EQ(p.Model.LettersBoxText(), "T");
        EXPECT_EQ(p.State().PuzzleMode, pmManualEntry);
    }

    // Set as current takes the typed letters over without asking; they stay unsaved until a
    // save, and play on the saved puzzle asks nothing again.
    Workflow p;
    p.StartManualEntry(0);
    p.TypeInBox("AABENRTUY");
    p.TypeAt(1, 1, 'R');
    p.Prompter.Log.clear();
    p.Prompter.Answers = {Answer::Yes};
    p.Model.SetCurrentBtnClick();
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{std::string("ask: ") + kSetCurrentQuestion});
    p.Prompter.Log.clear();
    p.Prompter.Answers = {Answer::Cancel};
    // The puzzle is in play by now, so this question comes from the modified state that "Set as
    // current" left behind and not from letters waiting in manual entry.
    EXPECT_FALSE(p.Model.FormCloseQuery());
    EXPECT_EQ(p.Prompter.Log, saveFirst);
    p.Prompter.Answers = {Answer::Yes};                       // "... save anyway?" (no solution)
    p.Prompter.InputAnswers = {std::string("Typed")};
    p.Model.SaveBtnClick();
    // A letter placed in play is not a change to the saved puzzle, so closing afterwards must
    // raise no question.
    p.TypeAt(0, 0, 'T');
    p.Prompter.Log.clear();
    EXPECT_TRUE(p.Model.FormCloseQuery());
    EXPECT_TRUE(p.Prompter.Log.empty());
}

TEST(ModifyMode, AKeyInTheLettersBoxOffersIt)
{
    Workflow p;
    p.TypeAt(0, 0, 'T');   // a letter placed during play
    // The high score is made non-zero so that its reset to 0 on entering modify mode can be seen.
    p.Edit([&](Game& g) { g.State.CurrentCase.HighScore = 12; });
    const PuzzleRecord before = p.Case();

    // The test goes through the same key twice. No must leave the record exactly as it was; Yes
    // then clears the grid, hints, solution and scores but keeps the name and the pool.
    p.Prompter.Answers = {Answer::No};
    p.Model.AvailableKeyDown();
    EXPECT_EQ(p.Prompter.Questions, std::vector<std::string>{kModifyQuestion});
    EXPECT_EQ(p.Case(), before);
    EXPECT_EQ(p.State().PuzzleMode, pmPlay);
    // The key reached the box, making it nine characters long: in play that is no new pool
    // (one letter is on the grid), and the box shows the pool again.
    p.Model.AvailableKeyUp(before.FillLetters + "QQ");
    // The seven pool letters left after placing T, plus QQ, make nine, the size of a full 3x3 set.
    // The length alone must therefore not be enough to replace the pool during play.
    EXPECT_EQ(p.Case(), before);
    EXPECT_EQ(p.Model.LettersBoxText(), before.FillLetters);

    p.Prompter.Log.clear();
    p.Prompter.Answers = {Answer::Yes};
    p.Model.AvailableKeyDown();
    EXPECT_EQ(p.Prompter.Log,
              (std::vector<std::string>{std::string("ask: ") + kModifyQuestion,
                                        "inform: Enter 9 letters here, then enter initial hint "
                                        "letters from this set into the grid."}));
    EXPECT_EQ(p.State().PuzzleMode, pmModify);
    EXPECT_EQ(p.Case().GridLetters, ".........");
    EXPECT_EQ(p.Case().InitialGrid, ".........");
    EXPECT_EQ(p.Case().HintCount, 0);
    EXPECT_TRUE(p.Case().Solution.empty());
    EXPECT_EQ(p.Case().HighScore, 0);
    EXPECT_EQ(p.State().Score, 0);
    EXPECT_TRUE(p.State().HintCells.empty());
    EXPECT_TRUE(p.Model.Page().SetCurrentBtnVisible);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(p.Model.Grid().Cell(i % 3, i / 3), kEmptyCell) << i;
    // Kept as they were.
    EXPECT_EQ(p.Case().FillLetters, before.FillLetters);
    EXPECT_EQ(p.Model.LettersBoxText(), before.FillLetters);
    EXPECT_EQ(p.Case().Name, "Default");
    // Entering modify mode is not itself an unsaved change, so Modified stays clear.
    EXPECT_FALSE(p.State().Modified);

    // In modify mode the box asks nothing any more.
    p.Prompter.Log.clear();
    p.Model.AvailableKeyDown();
    EXPECT_TRUE(p.Prompter.Log.empty());
}

// The order of the two questions matters: modify mode is offered first, and saving is asked about
// after a Yes. Cancel at the second question must undo the first answer, leaving the puzzle, the
// mode and the hidden button as they were.
TEST(ModifyMode, CancelInTheSaveQuestionKeepsThePuzzle)
{
    Workflow p;
    p.TypeAt(0, 0, 'T');
    p.Edit([&](Game& g) { g.State.Modified = true; });
    const PuzzleRecord before = p.Case();
    p.Prompter.Answers = {Answer::Yes, Answer::Cancel};
    p.Model.AvailableKeyDown();
    EXPECT_EQ(p.Prompter.Questions,
              (std::vector<std::string>{kModifyQuestion, "Save current case first?"}));
    EXPECT_EQ(p.Case(), before);
    EXPECT_EQ(p.State().PuzzleMode, pmPlay);
    EXPECT_FALSE(p.Model.Page().SetCurrentBtnVisible);
}

TEST(ModifyMode, TheModifyChoiceTakesTheDialogsWordListAndUniqueness)
{
    // The default puzzle starts with list 0 and unique words on. `modified` is expected when the
    // dialog's answer differs from that in either setting; confirming the same values is not a
    // change.
    struct Case {
        const char* name;
        int dic;
        bool unique;
        bool modified;
    };
    const Case cases[] = {
        {"Medium to Large", 1, true, true},
        {"uniqueness dropped", 0, false, true},
        {"nothing changed", 0, true, false},
    };
    for (const Case& c : cases) {
        Workflow p;
        p.Host.OptionsAnswers = {[&](OptionsState& o) {
            o.DicGrp = c.dic;
            o.UniqueWordsBox = c.unique;
            return true;
        }};
        p.Source(Modify);
        // The size choice is locked because this mode keeps the puzzle's letters, which fit one
        // grid size.
        EXPECT_FALSE(p.Host.OptionsShown->SizeEnabled) << c.name;
        EXPECT_EQ(p.State().PuzzleMode, pmModify) << c.name;
        EXPECT_TRUE(p.Model.Page().SetCurrentBtnVisible) << c.name;
        EXPECT_EQ(p.Model.Page().FrontMemo, GuideMemo::Change) << c.name;
        EXPECT_EQ(p.State().Modified, c.modified) << c.name;
        EXPECT_EQ(p.Case().Dictionary, c.dic) << c.name;
        EXPECT_EQ(p.Case().Unique, c.unique) << c.name;
        // "zebra" is in Full.Dic alone, so this shows that the word list itself was reloaded and
        // not just its number stored.
        EXPECT_EQ(p.Dic.IsValidWord("zebra"), c.dic == 1) << c.name;
        // The puzzle's letters stay.
        EXPECT_EQ(p.Case().GridLetters, "..B......") << c.name;
        EXPECT_EQ(p.Case().FillLetters, "AAENRTUY") << c.name;
    }
}

TEST(ModifyMode, TheDialogOpensOnThePuzzlesOwnSettings)
{
    // Start-up leaves the box unticked and the word list Medium; the default puzzle wants unique
    // words. A Large list chosen and cancelled for a new puzzle must not carry over either.
    Workflow p;
    // The answers are used in order. The first belongs to Manual and leaves list 1 chosen on
    // Cancel; the second belongs to Modify and checks what the dialog shows on opening before
    // confirming it unchanged.
    p.Host.OptionsAnswers = {[](OptionsState& o) {
                                 o.DicGrp = 1;
                                 return false;
                             },
                             [](OptionsState& o) {
                                 EXPECT_EQ(o.DicGrp, 0);
                                 EXPECT_TRUE(o.UniqueWordsBox);
                                 return true;
                             }};
    p.Source(Manual);
    p.Source(Modify);
    // Nothing was altered in the second dialog, so any difference here would mean that a setting
    // from the cancelled one had leaked in.
    EXPECT_FALSE(p.State().Modified);
    EXPECT_TRUE(p.Case().Unique);
    EXPECT_EQ(p.Case().Dictionary, 0);
    EXPECT_EQ(p.Model.Puzzle().Unique, true);
    EXPECT_FALSE(p.Dic.IsValidWord("zebra"));   // the Medium list is loaded again
}

// Modify locks the size choice in the dialog's state. The lock has to be lifted for the next
// dialog even if the first was cancelled, or no other size could be chosen for a new puzzle.
TEST(ModifyMode, TheSizeChoiceIsFreeAgainForTheNextDialog)
{
    Workflow p;
    p.Host.OptionsAnswers = {[](OptionsState&) { return false; }, [](OptionsState&) { return false; }};
    p.Source(Modify);
    ASSERT_FALSE(p.Host.OptionsShown->SizeEnabled);
    p.Source(Generate);
    EXPECT_TRUE(p.Host.OptionsShown->SizeEnabled);
}

TEST(SetCurrent, AShownSolutionBecomesAWhollyHintedPuzzle)
{
    // Declining a new search shows the known solution with an empty box while the puzzle keeps
    // its own pool; making that grid current must not keep the old pool beside nine hints.
    Workflow p;
    p.Host.OptionsAnswers = {[](OptionsState& o) {
        o.UniqueWordsBox = true;   // as the default puzzle: nothing to save
        return true;
    }};
    p.Source(Modify);
    ASSERT_FALSE(p.State().Modified);
    p.Prompter.Answers = {Answer::No};
    p.Model.SearchBtnClick();
    ASSERT_EQ(p.Model.LettersBoxText(), "");

    p.Prompter.Log.clear();
    p.Prompter.Answers = {Answer::Yes};
    p.Model.SetCurrentBtnClick();
    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{std::string("ask: ") + kSetCurrentQuestion});
    // Nine letters on the grid already fill the nine cells, so the pool has to be empty for the
    // letter count to come out right. The original hint B is one of the nine hints.
    EXPECT_EQ(p.Case().GridLetters, "TUBERAANY");
    EXPECT_EQ(p.Case().FillLetters, "");
    EXPECT_EQ(p.Case().HintCount, 9);
    EXPECT_EQ(p.State().PuzzleMode, pmPlay);
    EXPECT_FALSE(p.Model.Page().SetCurrentBtnVisible);
}

TEST(PuzzleSources, GenerateRunsTheGeneratorWithTheDialogsSettings)
{
    Workflow p;
    // A fixed seed makes the draws repeatable from run to run.
    ProgramRandom().seed(7);
    p.Host.OptionsAnswers = {[](OptionsState&) { return true; }};
    for (int i = 0; i < 50; ++i)   // "Keep looking?", should the draws be unlucky
        p.Prompter.Answers.push_back(Answer::Yes);
    // The file is rewritten after start-up, so the check for names in use has to see its present
    // content. "gencase" in lower case still blocks "GenCase", which makes GenCase2 the first free
    // name.
    p.Folder.Write("PuzzleFile.ini", "[Default]\n[gencase]\n");
    p.Source(Generate);
    EXPECT_EQ(p.Case().Name, "GenCase2");   // a name the file doesn't hold yet
    EXPECT_EQ(p.Model.Puzzle().Name, "GenCase2");
    EXPECT_EQ(p.Case().Size, 3);
    EXPECT_EQ(p.Case().Solution.size(), 9u);
    EXPECT_EQ(p.State().PuzzleMode, pmReady);
    EXPECT_FALSE(p.Model.Page().SetCurrentBtnVisible);
    EXPECT_EQ(p.Model.Page().FrontMemo, GuideMemo::Gen);
    EXPECT_EQ(p.Model.Page().OpsGrp1Index, -1);
    EXPECT_FALSE(p.Model.IsBusy());
}

// A search started in manual entry goes through two questions, one to end the entry and one to
// make the grid permanent, and the search follows when both are answered Yes.
TEST(SolveInManualEntry, YesMakesTheGridTheStartBeforeTheSearch)
{
    Workflow p;
    p.StartManualEntry(0);
    // The letters are typed out of order; the box sorts them, and nine of them complete the 3x3
    // pool.
    p.TypeInBox("YUTRNEBAA");
    p.Prompter.Log.clear();
    p.Prompter.Answers = {Answer::Yes, Answer::Yes};
    p.Model.SearchBtnClick();
    EXPECT_EQ(p.Prompter.Log,
              (std::vector<std::string>{"ask: End manual entry mode and set as current puzzle?",
                                        std::string("ask: ") + kSetCurrentQuestion,
                                        "inform: Solution found"}));
    EXPECT_EQ(p.State().PuzzleMode, pmPlay);
    EXPECT_FALSE(p.Model.Page().SetCurrentBtnVisible);
    EXPECT_EQ(p.Case().InitialGrid, ".........");
    // Both arrangements are valid, one being the other with rows and columns swapped, so the test
    // does not fix which of them the search finds first.
    EXPECT_TRUE(p.Case().Solution == "TUBERAANY" || p.Case().Solution == "TEAURNBAY")
        << p.Case().Solution;
    EXPECT_TRUE(p.State().Modified);
}

// No and Cancel part ways here: No still searches, using the typed letters without leaving manual
// entry, while Cancel drops the search altogether. In both cases the grid gains no hints and the
// button stays visible.
TEST(SolveInManualEntry, NoSearchesThePuzzleAsItIsAndClosingTheQuestionSearchesNothing)
{
    const std::string question = "ask: End manual entry mode and set as current puzzle?";
    struct Case {
        const char* name;
        Answer answer;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"No", Answer::No, {question, "inform: Solution found"}},
        {"closed", Answer::Cancel, {question}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workflow p;
        p.StartManualEntry(0);
        p.TypeInBox("YUTRNEBAA");
        p.Prompter.Log.clear();
        p.Prompter.Answers = {c.answer};
        p.Model.SearchBtnClick();
        EXPECT_EQ(p.Prompter.Log, c.log);
        EXPECT_EQ(p.State().PuzzleMode, pmManualEntry);
        EXPECT_TRUE(p.Model.Page().SetCurrentBtnVisible);
        EXPECT_EQ(p.Case().HintCount, 0);
        if (c.answer == Answer::No) {
            EXPECT_TRUE(p.Case().Solution == "TUBERAANY" || p.Case().Solution == "TEAURNBAY")
                << p.Case().Solution;
        } else {
            EXPECT_TRUE(p.Case().Solution.empty());
            EXPECT_EQ(p.Model.LettersBoxText(), "AABENRTUY");
        }
    }
}

// AvailableKeyDown returns whether the key may go on to the box. It must be false whenever a
// question on the way was declined or closed, or the letter would change the box although the
// puzzle stayed the same.
TEST(LettersBox, ADeclinedKeyNeverReachesTheBox)
{
    struct Case {
        const char* name;
        TPuzzleMode mode;
        bool modified;
        std::vector<Answer> answers;   // modify mode?, then "Save current case first?"
        bool passes;
    };
    const Case cases[] = {
        {"No to modify mode", pmPlay, false, {Answer::No}, false},
        {"the question closed", pmReady, false, {Answer::Cancel}, false},
        {"Cancel in the save question", pmPlay, true, {Answer::Yes, Answer::Cancel}, false},
        {"Yes: the key is the first letter", pmPlay, false, {Answer::Yes}, true},
        {"manual entry asks nothing", pmManualEntry, false, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workflow p;
        // The mode and the modified flag are set directly, so each row begins from exactly the
        // state it names without playing its way there.
        p.Edit([&](Game& g) {
            g.State.PuzzleMode = c.mode;
            g.State.Modified = c.modified;
        });
        p.Prompter.Answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(p.Model.AvailableKeyDown(), c.passes);
        // An empty queue shows that the listed questions were really asked; a row that expects two
        // would leave an answer over if the second never came.
        EXPECT_TRUE(p.Prompter.Answers.empty());
        EXPECT_EQ(p.Prompter.Unexpected, "");
    }
}

// Nine letters would be a full set for the 3x3 grid, so a handler that ignored the busy state
// could replace the pool in the middle of a search. The empty log shows that modify mode was not
// offered either.
TEST(LettersBox, HandlersAreRefusedWhileASearchRuns)
{
    Workflow p;
    p.Edit([&](Game& g) { g.Busy = true; });
    p.Model.AvailableKeyDown();
    p.Model.AvailableKeyUp("ZZZZZZZZZ");
    EXPECT_TRUE(p.Prompter.Log.empty());
    EXPECT_EQ(p.State().PuzzleMode, pmReady);
    EXPECT_EQ(p.Case().FillLetters, "AAENRTUY");
}

}  // namespace
}  // namespace quadlex
