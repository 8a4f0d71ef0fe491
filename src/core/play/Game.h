#pragma once
// Game: everything the main window keeps, as one value: the current puzzle with its play state,
// the play grid's board, the settings of the options dialog, what the play page holds beyond
// the puzzle (its labels are worded from the rest), the busy state and the progress last shown.
// The rules are free functions on it (play/, app/); the window only mirrors it, so
// a copy of it is a whole snapshot of the program (tests build one directly, undo can keep them).
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/Text.h"
#include "core/play/Board.h"
#include "core/play/PlayClock.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Daily.h"

namespace quadlex {

// A puzzle is being set up (typed in, or modified) from the start of manual entry or modify mode
// until Set as current ends it: its grid and pool are the user's typing, not a game.
inline bool IsSettingUp(TPuzzleMode mode, bool setCurrentShown)
{
    return mode == pmManualEntry || mode == pmModify || setCurrentShown;
}

// The four guideline memos of the play page; one is in front.
enum class GuideMemo { Play, Gen, Change, New };

// The settings of "Options for new puzzles"; the word list, size and unique words live for the
// run, the others are remembered between runs (store/Settings).
struct OptionsState {
    int DicGrp = 0;            // 0 Medium, 1 Large; -1 nothing chosen
    int Sizegrp = 0;           // 0, 1, 2 for 3x3, 4x4, 5x5
    bool UniqueWordsBox = false;
    bool OneSolutionBox = false;   // "Only puzzles with one solution"
    Difficulty Level = Difficulty::None;   // "Difficulty"; None: the plain generator
    bool EverydayBox = false;      // "Everyday words only" (a list with familiarity levels only)
    bool LockGivensBox = false;    // "Lock given letters": of every puzzle, not only a level's
    bool JudgeAsTypedBox = true;   // "Show right and wrong letters as I type"
    bool CluedBox = false;         // "Only squares whose every word has a clue" (with WordNet only)
    bool ShowClues = false;        // the play page's clues panel (View > Clues), not the dialog's
    // The day chosen for the puzzle of the day, while its dialog is asked; none otherwise.
    std::optional<CivilDate> DailyDay;

    friend bool operator==(const OptionsState&, const OptionsState&) = default;
};

// What the options dialog is shown with for a puzzle source: the settings it opens on and which
// of them may change there.
struct OptionsRequest {
    OptionsState Choice;
    // "Modify the current puzzle" keeps the puzzle's size (also before modify mode begins).
    bool SizeEnabled = true;
    // The puzzle of the day has its rules fixed: unique words and one solution, shown ticked
    // (and no level or everyday words).
    bool RulesEnabled = true;
    // The word list has familiarity levels, so everyday words can be chosen.
    bool EverydayEnabled = false;
    // WordNet is there, so squares can be chosen for their clues.
    bool CluedEnabled = false;
    // For the puzzle of the day (Choice.DailyDay set): the last day that may be chosen, and
    // whether the list's daily has everyday words at the Medium level (a list with levels).
    CivilDate Today{};
    bool DailyByLevel = false;
};

// What the play page holds beyond the puzzle: the letters box, the Set-as-current button, the
// guideline in front and the puzzle source chosen. Its labels are no state of their own: the
// window words them from the game (gui/window/PageTexts).
struct PlayPage {
    // The text of the letters box. It is the pool (FillLetters) after every redraw, except
    // while a puzzle's letters are being typed in and after a declined search showed the known
    // solution (the box is then empty).
    std::string Available;
    bool SetCurrentBtnVisible = false;
    GuideMemo FrontMemo = GuideMemo::Play;
    int OpsGrp1Index = -1;           // -1: nothing selected
};

// What the search's two progress labels show: nothing yet, a generation just begun, or the
// driver's reading at the last tick, kept after the search has ended (its final figures).
struct SearchProgress {
    bool GenerationBegun = false;   // until the next reading
    bool Read = false;              // a tick has read the driver
    double Seconds = 0;
    std::int64_t Tests = 0;
};

// A puzzle the generator gave the hints that leave it one solution, known by what decides that:
// its size, solution, starting grid and word list. Any puzzle that differs in one of them is
// another puzzle.
struct OneSolutionPuzzle {
    std::int32_t Size = 0;
    std::string Solution;
    std::string InitialGrid;
    std::int32_t Dictionary = 0;

    static OneSolutionPuzzle Of(const PuzzleRecord& c) { return {c.Size, c.Solution, c.InitialGrid, c.Dictionary}; }
    friend bool operator==(const OneSolutionPuzzle&, const OneSolutionPuzzle&) = default;
};

// The puzzle of the day being played: the day it belongs to and the puzzle it was made as. A
// puzzle changed since (or another one) is no daily.
struct DailyGame {
    CivilDate Day{};
    OneSolutionPuzzle Puzzle;
    friend bool operator==(const DailyGame&, const DailyGame&) = default;
};

// What a solved daily shares ("Copy result"): no letter of the puzzle.
struct DailyResult {
    CivilDate Day{};
    int Size = 0;
    std::int64_t Ms = 0;
    int Hints = 0;
    int Streak = 0;   // the streak it belongs to; 0 for a past day's
};

struct Game {
    PlayState State;
    Board Grid;
    OptionsState Options;
    PlayPage Page;
    // A search runs (the busy state): the handlers that would change the puzzle under it do
    // nothing, and the page shows the STOP panel.
    bool Busy = false;
    // The running search was stopped by closing the window: nobody is left to answer it.
    bool SearchUnwatched = false;
    // Set by the generator for the puzzle it made; cleared once another puzzle is shown.
    std::optional<OneSolutionPuzzle> OneSolution;
    // Set when the puzzle of the day is made; its solve enters the streaks.
    std::optional<DailyGame> Daily;
    // The daily solved by the player in the current game; cleared by the next game.
    std::optional<DailyResult> DailySolved;
    SearchProgress Progress;
    // The current game's clock and whether its solve would be the player's.
    PlayRun Run;
    // The grid letters a check (play/Check) marked the wrong ones of, while its marks show;
    // empty: none show. Not kept between runs.
    std::string CheckedGrid;

    bool IsBusy() const { return Busy; }
    // The puzzle is the one the generator gave the hints of one solution, unchanged since.
    bool IsOneSolutionPuzzle() const { return OneSolution && *OneSolution == OneSolutionPuzzle::Of(Puzzle()); }
    // The puzzle is the day's as it was made, unchanged since.
    bool IsDailyPuzzle() const { return Daily && Daily->Puzzle == OneSolutionPuzzle::Of(Puzzle()); }
    bool SettingUp() const { return IsSettingUp(State.PuzzleMode, Page.SetCurrentBtnVisible); }
    PuzzleRecord& Puzzle() { return State.CurrentCase; }
    const PuzzleRecord& Puzzle() const { return State.CurrentCase; }

    // The two letters a cell has. The puzzle's placed letter (GridLetters) is the one play
    // takes back and scores; the grid shows it after every redraw, but after a declined search
    // the grid shows the known solution instead. 0: none.
    char PlacedLetter(int col, int row) const
    {
        const auto pos = static_cast<std::size_t>(row * State.GridSize + col);
        const std::string& grid = Puzzle().GridLetters;
        const char ch = col >= 0 && row >= 0 && pos < grid.size() ? grid[pos] : '.';
        return IsPuzzleLetter(ch) ? ch : '\0';
    }
    char ShownLetter(int col, int row) const { return Grid.LetterAt(col, row); }
    // The pool is the puzzle's (FillLetters); the letters box may show other text meanwhile
    // (Page.Available).
    const std::string& Pool() const { return Puzzle().FillLetters; }
};

}  // namespace quadlex
