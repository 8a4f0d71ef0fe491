#pragma once
// MainModel: the main window without its widgets, as one facade over the rules. It owns the
// Game value (the current puzzle with its play state, the board, the options, the play page's
// state and the busy state), the undo history and the search driver, and offers every event handler of the main window and its dialogs
// under the window's own names (GridKeyDown, SearchBtnClick, ...), each forwarding to the unit
// that holds the rule: play/Input, play/Completion, play/Show, app/SaveLoad, app/SearchRuns,
// app/Options, app/Sources, app/Startup. Each rule tells what it did to the position (a move, a
// new start, nothing: play/Move) and the model keeps the undo history accordingly. The Qt window
// mirrors the state after each handler and whenever a handler asks through WindowHost; tests
// drive the handlers with a scripted Prompter and read the state through the accessors.
#include <functional>
#include <optional>
#include <string>

#include "core/common/Prompter.h"
#include "core/common/WindowHost.h"
#include "core/dictionary/Dictionary.h"
#include "core/play/Check.h"
#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/History.h"
#include "core/play/Input.h"
#include "core/play/SquareWords.h"
#include "core/search/Daily.h"

namespace quadlex {

class MainModel {
public:
    // `places`: where the puzzle file, the settings, the records and the kept game are.
    MainModel(Prompter& prompter, WindowHost& host, Dictionary& dic, Places places);
    MainModel(const MainModel&) = delete;
    MainModel& operator=(const MainModel&) = delete;

    // State -----------------------------------------------------------------------------------
    const Game& Snapshot() const { return m_game; }
    const PlayState& State() const { return m_game.State; }
    const PuzzleRecord& Puzzle() const { return m_game.Puzzle(); }
    const Board& Grid() const { return m_game.Grid; }
    const OptionsState& Options() const { return m_game.Options; }
    const PlayPage& Page() const { return m_game.Page; }
    bool IsBusy() const { return m_game.IsBusy(); }
    // The puzzle's letter on a cell, and the letter the grid shows there (see Game).
    char PlacedLetter(int col, int row) const { return m_game.PlacedLetter(col, row); }
    char ShownLetter(int col, int row) const { return m_game.ShownLetter(col, row); }
    // The pool, and the text of the letters box.
    const std::string& Pool() const { return m_game.Pool(); }
    const std::string& LettersBoxText() const { return m_game.Page.Available; }
    // Replaces the whole state (a test's starting position); its history starts afresh.
    void Restore(Game game);
    const History& Moves() const { return m_history; }
    const Places& FilePlaces() const { return m_places; }
    // The running (or last) search: its stop flag, its count of tests, its time.
    const SearchDriver& Search() const { return m_search; }
    SearchDriver& Search() { return m_search; }

    // Start-up --------------------------------------------------------------------------------
    void FormCreate();
    // The game kept when the window last closed comes back, if there is one that reads cleanly
    // (app/Resume); true when it did.
    bool ResumeGame();
    // The window has closed: the game in progress is kept for the next start. Empty when it was
    // (or there was none); otherwise the message that it could not be, for the window to show.
    Message KeepGame() const;

    // Undo and redo of the player's moves (a letter placed, removed or swapped, a hint,
    // Restart); refused while a search runs.
    bool CanUndo() const { return !IsBusy() && m_history.CanUndo(); }
    bool CanRedo() const { return !IsBusy() && m_history.CanRedo(); }
    void Undo();
    void Redo();

    // Puzzle file -----------------------------------------------------------------------------
    // `typedCounts`: letters typed for a puzzle being set up count as unsaved too.
    bool ConfirmSaveChanges(bool typedCounts = true);
    void LoadPuzzle();
    void SavePuzzle();
    void SaveBtnClick();
    bool FormCloseQuery();   // true: the window may close
    // A name for a new puzzle that the puzzle file doesn't hold yet: `base`, or "GenCase2",
    // "New puzzle 3", ... when it does.
    std::string NewPuzzleName(const std::string& base) const;

    // Search ----------------------------------------------------------------------------------
    void SearchBtnClick();
    void genBtnClick();
    // The puzzle of `date` for the options dialog's size and word list (source 4 uses the day
    // its dialog chose); a day after today is refused.
    void DailyBtnClick(const CivilDate& date);
    // "Copy result": what the daily solved in this game shares, with no letter of it; empty
    // while there is none.
    Message DailyResultText() const;
    // The date the daily and the streaks go by: the user's local date unless set (tests).
    void SetCalendar(std::function<CivilDate()> today) { m_ctx.today = std::move(today); }
    CivilDate Today() const { return m_ctx.today(); }
    void StopPanelClick();
    // The window is closing: a running search stops and ends without a word to anyone.
    void FormClose();
    void Timer1Timer();

    // Play time --------------------------------------------------------------------------------
    // The window's state that keeps the player from playing; the clock stands meanwhile.
    void SetMinimised(bool minimised);
    void SetPlayPageShown(bool shown);

    // The play grid (key codes: play/Keys.h) ----------------------------------------------------
    // A key event as the grid receives it: the whole stroke's sequence (input::GridKeyEvent).
    bool GridKeyEvent(const input::KeyEvent& event);
    void GridKeyDown(int& key);     // may set key to 0 (swallowed)
    void GridKeyPress(char& ch);    // may set ch to 0 (swallowed) or upper-case it
    void GridKeyUp(int key);
    // A click on a cell; `extend`: Shift held or a drag.
    void GridSelectCell(int col, int row, bool extend = false);
    // The grid lost the keyboard: the strokes under way end elsewhere.
    void GridFocusLost();
    void HintBrnClick();
    // Play → Check: marks the wrong letters until the next move, at a hint's cost (play/Check).
    bool CanCheck() const { return check::CanCheck(m_game); }
    void CheckClick();
    bool AllWordsValid() const;
    // The rows and columns the grid shows, and whether their meanings are due: once for each
    // new square of valid words (see WordsOffer).
    SquareWords Words() const { return WordsOfSquare(m_game); }
    bool WordsDue() { return m_wordsOffer.Due(m_game, m_dic); }

    // Grid view -------------------------------------------------------------------------------
    void ShowCase();
    void RefreshBoard();
    void ResetBtnClick();

    // Options for new puzzles -------------------------------------------------------------------
    // The handlers of the dialog's choices; the window runs them through OptionsChosen once the
    // dialog has closed.
    void DicGrpClick(int index);
    void SizegrpClick(int index);
    void UniqueWordsBoxClick(bool checked);
    void OneSolutionBoxClick(bool checked);
    // The clues panel beside the grid on or off (View > Clues), remembered at once.
    void ShowCluesClick(bool on);
    // The program setting a choice: runs the change handler only when the choice changes.
    void SetDicChoice(int index);
    void SetSizeChoice(int index);
    void NewBlankPuzzle();

    // Puzzle sources and modes ------------------------------------------------------------------
    // A choice in "Select puzzle source". A source that makes or changes a puzzle asks for the
    // options first: the window shows the options dialog with the request, then hands its
    // answer to OptionsChosen, and the source goes on there. Nothing else to show: no request.
    std::optional<OptionsRequest> OpsGrp1Click(int index);
    // The options dialog closed with `choice` (OK: `accepted`). The choices take effect either
    // way (a word list chosen there stays loaded after Cancel); the source that asked goes on.
    void OptionsChosen(const OptionsState& choice, bool accepted);
    void SetCurrentBtnClick();
    // Key down in the letters box: may offer modify mode. True when the key goes on to the box;
    // false when the offer was declined, so that the box, which then shows the pool, gets no
    // stray letter (its key release went to the question and never reaches AvailableKeyUp).
    bool AvailableKeyDown();
    // Key up in the letters box, with the box's text as typed: letters only, at most the grid's.
    void AvailableKeyUp(const std::string& text);
    // A key or a paste the letters box refused (not a letter A-Z): the beep.
    void AvailableRefused() { m_ctx.prompter.beep(); }

private:
    // Keeps the history as the rule that ran says: a move is pushed, a new start begins the
    // history afresh where the handler left the game. Nothing is noted while a search runs: its
    // handler tells what it left when it ends.
    void Note(const Outcome& did);

    // Every box shows over the window as the handler has left it so far: the window is
    // mirrored before it opens (and otherwise once, after the handler).
    class ShownPrompter : public Prompter {
    public:
        ShownPrompter(Prompter& boxes, WindowHost& host, Game& game) : m_boxes(boxes), m_host(host), m_game(game) {}
        void inform(const Message& text) override;
        Answer ask(const Message& text, Buttons buttons) override;
        std::optional<std::string> input(const Message& caption, const Message& prompt,
                                         const std::string& proposed) override;
        void beep() override { m_boxes.beep(); }

    private:
        // The play clock stands while a box is open: nobody plays meanwhile.
        class Held;
        Prompter& m_boxes;
        WindowHost& m_host;
        Game& m_game;
    };

    Game m_game;
    History m_history;
    int m_askingSource = -1;   // the puzzle source whose options dialog is open, or -1
    WordsOffer m_wordsOffer;
    ShownPrompter m_prompter;
    Dictionary& m_dic;
    Places m_places;
    SearchDriver m_search;
    Context m_ctx;
};

}  // namespace quadlex
