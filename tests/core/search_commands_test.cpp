// The solve and generate commands of the main window: the questions and their order, what is
// stored in the current puzzle, the STOP panel, the timer and the keep-looking question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "core/common/Random.h"
#include "core/search/Generator.h"
#include "core/search/Progress.h"
#include "core/search/SearchMessages.h"

namespace quadlex {
namespace {

using testing::GridText;
using testing::PlayModel;

const std::string kAskSearch = "ask: Solution already exists, search anyway?";
const std::string kAskReplace = "ask: Replace previous non-matching solution?";
const std::string kAskEndManual = "ask: End manual entry mode and set as current puzzle?";
const std::string kFound = "inform: Solution found";
const std::string kNotFound = "inform: No solution found";

// The default puzzle over TUB ERA ANY / TEA URN BAY, with `solution` as its known solution.
PuzzleRecord TubPuzzle(const std::string& solution)
{
    PuzzleRecord c = DefaultCase();
    c.Solution = solution;
    return c;
}

void LoadShipped(PlayModel& p, const std::string& file)
{
    p.Dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/" + file);
    ASSERT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
}

// A window that remembers what its last repaint showed: the STOP panel and the two progress
// labels, so a test can tell what is on screen behind a message box.
class ScreenHost : public testing::FakeHost {
public:
    using FakeHost::FakeHost;
    const MainModel* Model = nullptr;
    bool PanelShown = false;
    SearchProgress ProgressShown;

    void RefreshWindow() override
    {
        FakeHost::RefreshWindow();
        PanelShown = Model->IsBusy();
        ProgressShown = Model->Snapshot().Progress;
    }
};

struct ScreenModel {
    testing::TempDir Folder;
    testing::ScriptedPrompter Prompter;
    ScreenHost Host{Prompter};
    Dictionary Dic{Prompter, Folder.Dir()};
    MainModel Model{Prompter, Host, Dic, PortablePlaces(Folder.Dir())};

    explicit ScreenModel(const std::string& words)
    {
        Host.Model = &Model;
        Dic.LoadDicBuffer(words);
    }
};

void ExpectIdle(PlayModel& p)
{
    EXPECT_FALSE(p.Model.IsBusy());
    EXPECT_FALSE(p.Host.Busy);
    EXPECT_FALSE(p.Host.TimerRunning);
}

TEST(SearchBtnClick, KnownSolutionShownInstead)
{
    PlayModel p;
    p.Show(TubPuzzle("TUBERAANY"));
    p.TypeAt(0, 0, 'A');   // a letter placed and scored
    const PuzzleRecord before = p.Case();
    const int score = p.State().Score;
    p.Prompter.Log.clear();
    p.Prompter.Answers = {Answer::No};

    p.Model.SearchBtnClick();

    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{kAskSearch});
    EXPECT_EQ(GridText(p.Model.Grid()), "TUBERAANY");
    EXPECT_EQ(p.Model.LettersBoxText(), "");
    EXPECT_EQ(p.Case(), before);
    EXPECT_EQ(p.State().Score, score);
    EXPECT_EQ(p.Host.TimerStarts, 0);
    ExpectIdle(p);
}

TEST(SearchBtnClick, StoringTheFoundGrid)
{
    // The hint B makes the search find TUB ERA ANY.
    struct Row {
        const char* name;
        const char* solution;
        std::vector<Answer> answers;   // after "search anyway?"
        bool askReplace;
        const char* solutionAfter;
        bool modified;
    };
    const Row rows[] = {
        {"unknown solution", "", {}, false, "TUBERAANY", true},
        {"same solution", "TUBERAANY", {Answer::Yes}, false, "TUBERAANY", false},
        {"transposed solution", "TEAURNBAY", {Answer::Yes}, false, "TEAURNBAY", false},
        {"other solution kept", "AAENRTUYB", {Answer::Yes, Answer::No}, true, "AAENRTUYB", false},
        {"other solution replaced", "AAENRTUYB", {Answer::Yes, Answer::Yes}, true, "TUBERAANY", true},
    };
    for (const Row& r : rows) {
        PlayModel p;
        p.Show(TubPuzzle(r.solution));
        p.TypeAt(0, 0, 'T');
        p.Prompter.Log.clear();
        p.Prompter.Answers.assign(r.answers.begin(), r.answers.end());

        p.Model.SearchBtnClick();

        std::vector<std::string> log;
        if (!std::string(r.solution).empty())
            log.push_back(kAskSearch);
        if (r.askReplace)
            log.push_back(kAskReplace);
        log.push_back(kFound);
        EXPECT_EQ(p.Prompter.Log, log) << r.name;
        EXPECT_EQ(p.Case().Solution, r.solutionAfter) << r.name;
        EXPECT_EQ(p.State().Modified, r.modified) << r.name;
        if (r.modified) {
            EXPECT_EQ(p.State().TransposedSolution, "TEAURNBAY") << r.name;
        }
        // Whatever happens to the solution, the grid shows what was found.
        EXPECT_EQ(p.Case().GridLetters, "TUBERAANY") << r.name;
        EXPECT_EQ(p.Case().FillLetters, "") << r.name;
        EXPECT_EQ(p.Case().InitialGrid, "..B......") << r.name;
        EXPECT_EQ(GridText(p.Model.Grid()), "TUBERAANY") << r.name;
        EXPECT_EQ(p.Model.LettersBoxText(), "") << r.name;
        EXPECT_EQ(p.Model.Puzzle().Solution.empty(), false) << r.name;
        EXPECT_EQ(p.State().Score, 0) << r.name;   // restarted before the search
        EXPECT_GE(p.Model.Search().Tests(), 3) << r.name;
        EXPECT_EQ(p.Host.TimerStarts, 1) << r.name;
        ExpectIdle(p);
    }
}

TEST(SearchBtnClick, LetterPoolOfTheWrongSize)
{
    struct Row {
        int size;
        const char* fill;
        const char* message;
    };
    const Row rows[] = {
        {3, "AAENRTU", "There must be 9 letters in grid + letters area"},
        {4, "ABCDEFGHIJKLMN", "There must be 16 letters in grid + letters area"},
    };
    for (const Row& r : rows) {
        PlayModel p;
        PuzzleRecord c;
        c.Name = "Typed";
        c.Size = r.size;
        c.FillLetters = r.fill;
        c.GridLetters = std::string(static_cast<std::size_t>(r.size * r.size), '.');
        c.GridLetters[2] = 'B';
        c.InitialGrid = c.GridLetters;
        p.Show(c, pmManualEntry);
        p.Prompter.Log.clear();
        p.Prompter.Answers = {Answer::No};

        p.Model.SearchBtnClick();

        EXPECT_EQ(p.Prompter.Log, (std::vector<std::string>{kAskEndManual, std::string("inform: ") + r.message}));
        EXPECT_EQ(p.Model.Search().Tests(), 0);
        EXPECT_EQ(p.Case().FillLetters, r.fill);
        ExpectIdle(p);
    }
}

// The pool and one letter typed onto the empty grid of a puzzle in manual entry, not yet a hint.
void ShowTypedPuzzle(PlayModel& p)
{
    PuzzleRecord c;
    c.Name = "Typed";
    c.Size = 3;
    c.FillLetters = "AAENRTUY";
    c.GridLetters = "..B......";
    c.InitialGrid = ".........";
    p.Show(c, pmManualEntry);
    p.Prompter.Log.clear();
}

const std::string kAskSetCurrent =
    "ask: Current grid contents will become permanent hint when puzzle is saved.  Continue?";

TEST(SearchBtnClick, ManualEntryEndedFirst)
{
    PlayModel p;
    ShowTypedPuzzle(p);
    p.Prompter.Answers = {Answer::Yes, Answer::Yes};

    p.Model.SearchBtnClick();

    EXPECT_EQ(p.Prompter.Log, (std::vector<std::string>{kAskEndManual, kAskSetCurrent, kFound}));
    EXPECT_EQ(p.Case().InitialGrid, "..B......");   // the B became the hint before the search
    EXPECT_EQ(p.Case().GridLetters, "TUBERAANY");
    EXPECT_EQ(p.State().PuzzleMode, pmPlay);
}

TEST(SearchBtnClick, ClosingTheSetAsCurrentQuestionEndsTheSolveToo)
{
    PlayModel p;
    ShowTypedPuzzle(p);
    p.Prompter.Answers = {Answer::Yes, Answer::Cancel};

    p.Model.SearchBtnClick();

    EXPECT_EQ(p.Prompter.Log, (std::vector<std::string>{kAskEndManual, kAskSetCurrent}));
    EXPECT_EQ(p.Case().GridLetters, "..B......");
    EXPECT_TRUE(p.Case().Solution.empty());
    EXPECT_EQ(p.State().PuzzleMode, pmManualEntry);
}

// A 5x5 puzzle of the Large list with no hints and a pool that makes no square: a search of
// some hundred thousand row words, long enough to be stopped or closed in the middle.
void ShowHardPuzzle(PlayModel& p)
{
    LoadShipped(p, "Full.Dic");
    PuzzleRecord c;
    c.Name = "Hard";
    c.Size = 5;
    c.Unique = false;
    c.FillLetters = "AAACDEEEGHIILMNNOOSSTUUVY";
    c.GridLetters = std::string(25, '.');
    c.InitialGrid = c.GridLetters;
    p.Show(c);
}

TEST(SearchBtnClick, StopDuringTheSearch)
{
    PlayModel p("");
    ShowHardPuzzle(p);
    p.Prompter.Log.clear();
    const PuzzleRecord restarted = p.Case();

    // The first pump is the STOP panel's own, before the search; the second comes from inside it.
    int pumps = 0;
    p.Host.OnPump = [&] {
        if (++pumps != 2)
            return;
        EXPECT_TRUE(p.Model.IsBusy());
        EXPECT_TRUE(p.Host.Busy);
        EXPECT_GT(p.Model.Search().Tests(), 0);
        // Everything that would start another search is refused while this one runs.
        p.Model.SearchBtnClick();
        p.Model.genBtnClick();
        EXPECT_TRUE(p.Prompter.Log.empty());
        EXPECT_EQ(p.Case(), restarted);   // nothing is written before the search ends
        p.Model.StopPanelClick();
        p.Model.StopPanelClick();
    };

    p.Model.SearchBtnClick();

    EXPECT_EQ(pumps, 2);   // the search ended at the stop, and says so
    EXPECT_EQ(p.Prompter.Log,
              std::vector<std::string>{"inform: " + SearchStoppedMessage(p.Model.Search().Tests()).Filled()});
    EXPECT_EQ(p.Case(), restarted);
    EXPECT_TRUE(p.Model.Search().StopRequested());
    ExpectIdle(p);
}

// The solve keeps the player's work: a search that ends without a grid (stopped, finished, a
// pool of the wrong size) leaves the letters typed and their undo as they were; a found grid is
// one step that undo takes back to them.
TEST(SearchBtnClick, ThePlayersLettersOutliveTheSearch)
{
    struct Case {
        const char* name;
        const char* words;
        bool stop;
        bool fullPool;
        std::string message;
    };
    const Case cases[] = {
        // Stopped at the STOP panel's first pump, before the search's first test: the list
        // holds the answer, so only the stop keeps it from being found.
        {"stopped", testing::kPlayWords, true, true, "Search stopped after 0 tests; no solution found so far."},
        {"nothing found", "tub era any", false, true, "No solution found"},
        {"pool of the wrong size", testing::kPlayWords, false, false, "There must be 9 letters in grid + letters area"},
        {"found", testing::kPlayWords, false, true, "Solution found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayModel p(c.words);
        PuzzleRecord puzzle = DefaultCase();
        puzzle.Solution.clear();
        if (!c.fullPool)
            puzzle.FillLetters.pop_back();
        p.Show(puzzle);
        p.TypeAt(0, 0, 'A');
        p.TypeAt(1, 1, 'R');
        const PuzzleRecord typed = p.Case();
        const std::int32_t score = p.State().Score;
        ASSERT_TRUE(p.Model.CanUndo());
        p.Prompter.Informs.clear();
        p.Host.OnPump = [&] {
            if (c.stop)
                p.Model.StopPanelClick();
        };

        p.Model.SearchBtnClick();

        // The wrong pool is also a definition error, as the solve shows the puzzle again.
        ASSERT_FALSE(p.Prompter.Informs.empty());
        ASSERT_EQ(p.Prompter.Informs.back(), c.message);
        if (c.message == "Solution found") {
            EXPECT_EQ(p.Case().GridLetters, "TUBERAANY");
            p.Model.Undo();
            EXPECT_TRUE(p.Model.CanRedo());
        }
        EXPECT_EQ(p.Case().GridLetters, typed.GridLetters);
        EXPECT_EQ(p.Case().FillLetters, typed.FillLetters);
        EXPECT_EQ(p.State().Score, score);
        EXPECT_EQ(GridText(p.Model.Grid()), "A B R    ");
        // The letters typed are still the moves they were.
        p.Model.Undo();
        EXPECT_EQ(p.Case().GridLetters.substr(0, 5), "A.B..");
        ExpectIdle(p);
    }
}

TEST(SearchEnd, ThePanelIsGoneAndTheLabelsAreFinalBeforeTheMessage)
{
    struct Case {
        const char* name;
        const char* words;
        bool generate;
        std::vector<Answer> answers;
        std::string message;
    };
    const Case cases[] = {
        {"solved", testing::kPlayWords, false, {}, "Solution found"},
        {"not solved", "tub era any", false, {}, "No solution found"},
        {"not generated", "tubs bays", true, {}, "No solution found"},
        {"not generated after asking", "abc", true, {Answer::No}, "No solution found"},
    };
    for (const Case& c : cases) {
        ScreenModel m(c.words);
        PuzzleRecord puzzle = DefaultCase();
        puzzle.Solution.clear();
        testing::Edit(m.Model, [&](Game& g) { g.State.CurrentCase = puzzle; });
        m.Model.ShowCase();
        testing::Edit(m.Model, [&](Game& g) {
            g.Options.Sizegrp = 0;
            if (c.generate)
                g.State.PuzzleMode = pmManualEntry;   // as the puzzle-source choice leaves it
            g.Progress = {true, true, 999.0, -1};   // stale
        });
        m.Prompter.Answers.assign(c.answers.begin(), c.answers.end());
        bool panel = true, timer = true;
        SearchProgress shown;
        std::int64_t finalTests = -2;
        m.Prompter.OnShow = [&](const std::string& text) {
            if (text != c.message)
                return;
            panel = m.Host.PanelShown;
            timer = m.Host.TimerRunning;
            shown = m.Host.ProgressShown;
            finalTests = m.Model.Search().Tests();
        };

        if (c.generate)
            m.Model.genBtnClick();
        else
            m.Model.SearchBtnClick();

        ASSERT_EQ(m.Prompter.Informs, std::vector<std::string>{c.message}) << c.name;
        EXPECT_FALSE(panel) << c.name;
        EXPECT_FALSE(timer) << c.name;
        // The labels show the search's last reading, taken as it ended.
        EXPECT_TRUE(shown.Read && !shown.GenerationBegun) << c.name;
        EXPECT_LT(shown.Seconds, 60.0) << c.name;
        EXPECT_EQ(shown.Tests, finalTests) << c.name;
    }
}

TEST(SearchEnd, ClosingTheWindowEndsTheSolveWithoutAWord)
{
    PlayModel p("");
    ShowHardPuzzle(p);
    int pumps = 0;
    p.Host.OnPump = [&] {
        if (++pumps == 2)   // inside the search
            p.Model.FormClose();
    };

    p.Model.SearchBtnClick();

    EXPECT_EQ(pumps, 2);
    EXPECT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
    EXPECT_TRUE(p.Model.Search().StopRequested());
    ExpectIdle(p);

    // The next search that ends is reported again.
    p.Host.OnPump = nullptr;
    p.Model.genBtnClick();
    EXPECT_EQ(p.Prompter.Log.size(), 1u);
}

TEST(SearchEnd, ClosingTheWindowEndsTheGenerationWithoutAWord)
{
    // No square can start with ABC, so every try fails and every 16th asks to keep looking. The
    // window closes at a pump just before one of those questions would come.
    PlayModel p("abc");
    p.Edit([&](Game& g) {
        g.Options.Sizegrp = 0;
        g.State.PuzzleMode = pmManualEntry;
    });
    bool closed = false;
    p.Host.OnPump = [&] {
        if (p.Model.IsBusy() && p.Model.Search().Tests() % 16 == 15) {
            closed = true;
            p.Model.FormClose();
        }
    };
    int asked = 0;
    p.Prompter.OnShow = [&](const std::string& text) {
        EXPECT_FALSE(closed) << text;
        ++asked;
        p.Prompter.Log.clear();
        p.Prompter.Questions.clear();
        p.Prompter.Answers.push_back(Answer::Yes);
    };

    p.Model.genBtnClick();

    EXPECT_TRUE(closed);
    // The search ended on a try whose question was left out.
    EXPECT_EQ(p.Model.Search().Tests() % 16, 0);
    EXPECT_EQ(asked, p.Model.Search().Tests() / 16 - 1);
    EXPECT_TRUE(p.Prompter.Informs.empty());
    EXPECT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
    ExpectIdle(p);
}

TEST(SearchEnd, ClosingTheWindowWhileIdleChangesNothing)
{
    PlayModel p;
    p.Show(DefaultCase());
    p.Model.FormClose();
    EXPECT_FALSE(p.Model.Search().StopRequested());
    p.Prompter.Answers = {Answer::Yes};
    p.Model.SearchBtnClick();
    EXPECT_EQ(p.Prompter.Log, (std::vector<std::string>{kAskSearch, kFound}));
}

// ---------------------------------------------------------------------------------------------

TEST(GenBtnClick, MakesTheGenCasePuzzle)
{
    for (int size = 3; size <= 5; ++size) {
        PlayModel p("");
        LoadShipped(p, "General.Dic");
        p.Edit([&](Game& g) {
            g.Options.Sizegrp = size - 3;
            g.Options.UniqueWordsBox = true;
            g.Page.SetCurrentBtnVisible = true;
            g.State.PuzzleMode = pmManualEntry;   // as the puzzle-source choice leaves it
            g.State.Modified = false;
        });
        ProgramRandom().seed(static_cast<std::uint64_t>(size));

        p.Model.genBtnClick();

        const PuzzleRecord& c = p.Case();
        const auto cells = static_cast<std::size_t>(size * size);
        EXPECT_TRUE(p.Prompter.Log.empty()) << p.Prompter.Log.front();
        EXPECT_EQ(c.Name, "GenCase");
        EXPECT_EQ(c.Size, size);
        ASSERT_EQ(c.Solution.size(), cells);
        EXPECT_EQ(c.GridLetters, c.Solution.substr(0, 1) + std::string(cells - 1, '.'));
        EXPECT_EQ(c.InitialGrid, c.GridLetters);
        std::string rest = c.Solution.substr(1);
        SortLetters(rest);
        EXPECT_EQ(c.FillLetters, rest);
        EXPECT_EQ(p.Model.LettersBoxText(), rest);
        EXPECT_EQ(c.HintCount, 1);
        EXPECT_EQ(p.State().HintCells, (std::vector<TCell>{TCell{0, 0}}));
        EXPECT_EQ(p.State().Score, 0);
        EXPECT_TRUE(c.Unique);
        EXPECT_FALSE(p.State().Modified);
        EXPECT_EQ(p.State().PuzzleMode, pmReady);
        EXPECT_FALSE(p.Model.Page().SetCurrentBtnVisible);
        const SearchProgress& shown = p.Model.Snapshot().Progress;
        EXPECT_TRUE(shown.Read && !shown.GenerationBegun);
        EXPECT_EQ(shown.Tests, p.Model.Search().Tests());
        EXPECT_GE(p.Model.Search().Tests(), 1);
        EXPECT_EQ(p.Host.Focus, 1);
        EXPECT_TRUE(AllWordsDistinct(size, c.Solution)) << c.Solution;
        for (int i = 0; i < size; ++i) {
            std::string row = c.Solution.substr(static_cast<std::size_t>(i * size), static_cast<std::size_t>(size));
            std::string col;
            for (int r = 0; r < size; ++r)
                col += c.Solution[static_cast<std::size_t>(r * size + i)];
            EXPECT_TRUE(p.Dic.IsValidWord(row)) << row;
            EXPECT_TRUE(p.Dic.IsValidWord(col)) << col;
        }
        ExpectIdle(p);
    }
}

TEST(GenBtnClick, FailureLeavesTheBlankPuzzle)
{
    struct Row {
        const char* name;
        const char* words;
        std::vector<Answer> answers;
        std::vector<std::string> log;
        std::int64_t tries;
    };
    const std::string keep16 = "ask: No solution after trying 16 start words.  Keep looking?";
    const std::string keep32 = "ask: No solution after trying 32 start words.  Keep looking?";
    const Row rows[] = {
        {"no word of three letters", "tubs bays", {}, {kNotFound}, 0},
        // No square can start with ABC (no word begins with B or C): every try fails.
        {"keep looking, then not", "abc", {Answer::Yes, Answer::No}, {keep16, keep32, kNotFound}, 32},
    };
    for (const Row& r : rows) {
        PlayModel p(r.words);
        p.Edit([&](Game& g) {
            g.Options.Sizegrp = 0;
            g.State.PuzzleMode = pmManualEntry;
        });
        p.Prompter.Answers.assign(r.answers.begin(), r.answers.end());
        bool panelUpAtTheEnd = true;
        p.Prompter.OnShow = [&](const std::string& text) {
            if (text == "No solution found")
                panelUpAtTheEnd = p.Model.IsBusy();
        };

        p.Model.genBtnClick();

        EXPECT_FALSE(panelUpAtTheEnd) << r.name;
        // No definition error after the failure: the blank puzzle is simply left as it is.
        EXPECT_EQ(p.Prompter.Log, r.log) << r.name;
        EXPECT_EQ(p.Model.Search().Tests(), r.tries) << r.name;
        EXPECT_EQ(p.Case().GridLetters, ".........") << r.name;
        EXPECT_EQ(p.Case().FillLetters, "") << r.name;
        EXPECT_EQ(p.Case().Solution, "") << r.name;
        EXPECT_EQ(GridText(p.Model.Grid()), "         ") << r.name;
        EXPECT_EQ(p.State().PuzzleMode, pmReady) << r.name;
        EXPECT_EQ(p.Host.Focus, 1) << r.name;
        ExpectIdle(p);
    }
}

TEST(GenBtnClick, StopBeforeTheFirstTry)
{
    PlayModel p("");
    LoadShipped(p, "General.Dic");
    p.Edit([&](Game& g) {
        g.Options.Sizegrp = 2;
        g.State.PuzzleMode = pmManualEntry;
    });
    // The STOP panel's own pump already sees the click.
    p.Host.OnPump = [&] { p.Model.StopPanelClick(); };

    p.Model.genBtnClick();

    EXPECT_EQ(p.Prompter.Log, std::vector<std::string>{kNotFound});
    EXPECT_EQ(p.Model.Search().Tests(), 1);
    EXPECT_EQ(p.Case().Solution, "");
    ExpectIdle(p);
}

// Memory running out inside a search (in its pump, or in a question it asks) ends the handler
// with the exception, which the application reports; the busy state ends with it, so that the
// window does not refuse every later action.
TEST(SearchEnd, AnExceptionInsideTheSearchEndsTheBusyState)
{
    struct Row {
        const char* name;
        const char* words;
        bool generate;
        bool fromTheQuestion;   // thrown from the keep-looking box, else from the first pump
    };
    const Row rows[] = {
        {"solve, the panel's pump", testing::kPlayWords, false, false},
        {"generate, the panel's pump", "abc", true, false},
        {"generate, the keep-looking question", "abc", true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PlayModel p(r.words);
        p.Show(DefaultCase());
        p.Edit([&](Game& g) {
            g.State.CurrentCase.Solution.clear();
            g.Options.Sizegrp = 0;
        });
        if (r.fromTheQuestion)
            p.Prompter.OnShow = [](const std::string&) { throw std::bad_alloc(); };
        else
            p.Host.OnPump = [] { throw std::bad_alloc(); };

        EXPECT_THROW(r.generate ? p.Model.genBtnClick() : p.Model.SearchBtnClick(), std::bad_alloc);

        EXPECT_FALSE(p.Model.IsBusy());
        EXPECT_FALSE(p.Host.TimerRunning);
        EXPECT_FALSE(p.Host.Busy);
        // The next action is not refused.
        p.Host.OnPump = nullptr;
        p.Prompter.OnShow = nullptr;
        p.Model.ResetBtnClick();
        p.Model.HintBrnClick();
        EXPECT_FALSE(p.Prompter.Log.empty()) << "the hint button was refused";
    }
}

}  // namespace
}  // namespace quadlex
