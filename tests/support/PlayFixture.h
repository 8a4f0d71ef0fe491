#pragma once
// Helpers for core tests of the play model: a temporary program folder, a MainModel wired to a
// scripted prompter, a fake window and a dictionary loaded from a few words, and key strokes
// delivered through the same key path as the grid widget's (press, then release).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "FakeHost.h"
#include "KeyStroke.h"
#include "ScriptedPrompter.h"
#include "TempDir.h"
#include "core/app/MainModel.h"
#include "core/play/Keys.h"
#include "core/search/SolutionCount.h"

namespace quadlex::testing {

// The words of the default puzzle (rows TUB ERA ANY, columns TEA URN BAY) and a few more: the
// symmetric square TEA/EAR/ARE and words of other lengths.
inline const char* const kPlayWords =
    "tub era any tea urn bay ear are at tubs\n";

// A change of the model's state that no handler makes, for a test's starting position.
inline void Edit(MainModel& model, const std::function<void(Game&)>& change)
{
    Game g = model.Snapshot();
    change(g);
    model.Restore(std::move(g));
}

// Everything a handler of the main window needs, without a window.
struct PlayModel {
    TempDir Folder;
    ScriptedPrompter Prompter;
    FakeHost Host{Prompter};
    Dictionary Dic{Prompter, Folder.Dir()};
    MainModel Model{Prompter, Host, Dic, PortablePlaces(Folder.Dir())};

    explicit PlayModel(const std::string& words = kPlayWords)
    {
        Dic.LoadDicBuffer(words);
        // A question the test did not script is a fault of the rules or of the test.
        Prompter.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << "unexpected: " << what; };
    }

    const PlayState& State() const { return Model.State(); }
    const PuzzleRecord& Case() const { return Model.Puzzle(); }
    // A change of the state that no handler makes, for a test's starting position.
    void Edit(const std::function<void(Game&)>& change) { testing::Edit(Model, change); }

    // Makes `puzzle` current and shows it in `mode`, as loading (play) or manual entry do.
    void Show(const PuzzleRecord& puzzle, TPuzzleMode mode = pmPlay)
    {
        Edit([&](Game& g) {
            g.State.CurrentCase = puzzle;
            g.State.PuzzleMode = mode;
        });
        Model.ShowCase();
    }

    // A choice in "Select puzzle source", the options dialog answered from Host.OptionsAnswers.
    void Source(int index) { ChooseSource(Model, Host, index); }
    // One stroke on the grid: the key's press and its release. `ch` is the character the key
    // produces (0: none).
    void Stroke(int code, char ch = 0) { testing::Stroke(Model, code, ch); }
    // Typing a letter (either case): the key's code is that of the upper-case letter.
    void Type(char letter)
    {
        Stroke(std::toupper(static_cast<unsigned char>(letter)), letter);
    }
    void TypeAt(int col, int row, char letter)
    {
        Model.GridSelectCell(col, row);
        Type(letter);
    }
};

// What the grid shows, row by row (an empty cell is a blank).
inline std::string GridText(const Board& grid)
{
    std::string s;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            s += grid.Cell(c, r);
    return s;
}

// What the five puzzle labels are worded from, and the pool, as showing the default puzzle sets them.
inline void ExpectDefaultPuzzleLabels(const MainModel& m)
{
    const PuzzleRecord& c = m.Puzzle();
    EXPECT_EQ(c.Name, "Default");
    EXPECT_EQ(c.Dictionary, 0);
    EXPECT_EQ(c.Solution, "TUBERAANY");
    EXPECT_TRUE(c.Unique);
    EXPECT_EQ(c.Size, 3);
    EXPECT_EQ(m.LettersBoxText(), "AAENRTUY");
}

// The grids of the shown puzzle that the completion check accepts, counted from the puzzle's
// strings by the counting engine, not from what a generator worked out.
inline std::int64_t CompletionCount(PlayModel& p)
{
    const PuzzleRecord& c = p.Case();
    SolveInput in;
    in.N = c.Size;
    in.Grid = c.InitialGrid;
    in.Placed = c.InitialGrid;
    in.Letters = c.FillLetters;
    int stop = 0;
    std::int64_t rows = 0;
    SearchHooks hooks{{}, stop, rows};
    return CountSolutions(in, CountWords(p.Dic, c.Size, CountRule::Completion), 0, hooks, CountRule::Completion)
        .Solutions;
}

}  // namespace quadlex::testing
