#pragma once
// MainModel: the main window without its widgets. It owns the current puzzle with its play
// state, the play grid's board, the settings of the options dialog and every text and flag the
// play page shows, and it holds every event handler of the main window and its dialogs as a
// function of that state. The Qt window mirrors it into widgets after each handler and whenever
// a handler asks through WindowHost; tests drive it directly with a scripted Prompter.
//
// Handlers keep their names from the window they belong to (GridKeyDown, SearchBtnClick, ...),
// so that the rules read in their natural order.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Prompter.h"
#include "dictionary/UDict.h"
#include "play/Board.h"
#include "puzzle/Caserec.h"

namespace quadlex {

class IniFile;

// What the rules need of the window at particular moments.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    // The model changed: copy it into the widgets and repaint them now (before a message box
    // or a long search step goes on).
    virtual void RefreshWindow() = 0;
    // Process all pending window messages once (timer ticks, the STOP click).
    virtual void PumpMessages() = 0;
    virtual void StartTimer() = 0;   // Timer1: one-second ticks calling Timer1Timer
    virtual void StopTimer() = 0;
    virtual void FocusGrid() = 0;
    // Size the grid control to its cells (after the board's size changed for a new puzzle).
    virtual void FitGridToCells() = 0;
};

// The four guideline memos of the play page; one is in front.
enum class GuideMemo { Play, Gen, Change, New };

// The settings of "Options for new puzzles"; they live for the run.
struct OptionsState {
    int DicGrp = 0;            // 0 Medium, 1 Large
    int Sizegrp = 0;           // 0, 1, 2 for 3x3, 4x4, 5x5
    bool UniqueWordsBox = false;
    bool SizegrpEnabled = true;
};

class MainModel {
public:
    MainModel(Prompter& prompter, WindowHost& host, TDic& dic);

    // State ---------------------------------------------------------------------------------
    PlayState State;
    Board Grid;
    OptionsState Options;

    // Texts and flags of the play page.
    std::string CurrentLbl, SolvedLbl, DIcSizeLbl, UniqueLbl, GridSizeLbl;
    std::string ScoreLbl = "Score: 0";
    std::string SolvetimeLbl = "0:00:00";
    std::string LoopLbl = "0";
    std::string Available;          // text of the letters box
    bool SetCurrentBtnVisible = false;
    bool StopPanelVisible = false;  // the busy state has no other representation
    GuideMemo FrontMemo = GuideMemo::Play;
    int OpsGrp1Index = -1;          // -1: nothing selected
    // Separators for the progress labels; the window sets them from the user's locale.
    char DecimalSeparator = '.';
    char ThousandsSeparator = ',';

    Prompter& Prompts() { return m_prompter; }
    TDic& Dic() { return m_dic; }

    // Start-up (the state steps of the main window's creation) --------------------------------
    void FormCreate();

    // Puzzle file ----------------------------------------------------------------------------
    // `typedCounts`: letters typed for a puzzle being set up count as unsaved too.
    bool ConfirmSaveChanges(bool typedCounts = true);
    void LoadPuzzle();
    void SavePuzzle();
    void SaveBtnClick();
    bool FormCloseQuery();   // true: the window may close
    // A name for a new puzzle that the puzzle file doesn't hold yet: `base`, or "GenCase2",
    // "New puzzle 3", ... when it does.
    std::string NewPuzzleName(const std::string& base) const;

    // Search ---------------------------------------------------------------------------------
    void SearchBtnClick();
    void genBtnClick();
    bool IsBusy() const { return StopPanelVisible; }
    void ShowStopPanel();
    void HideStopPanel();
    void StopPanelClick() { State.StopRequested = 1; }
    // The window is closing: a running search stops and ends without a word to anyone.
    void FormClose();
    void Timer1Timer();

    // Grid input and scoring (key codes are the desktop's virtual-key codes) ---------------------
    void GridKeyDown(int& key);     // may set key to 0 (swallowed)
    void GridKeyPress(char& ch);    // may set ch to 0 (swallowed) or upper-case it
    void GridKeyUp(int key);
    void RemoveLetter(int col, int row);
    void PlaceLetter(int col, int row, char letter);
    void MoveNext();
    void MovePrevious();
    void RemoveHintCell(int col, int row);

    // Completion check and hints ---------------------------------------------------------------
    void CheckCompletion();
    bool AllWordsValid();
    void HintBrnClick();
    void GiveHint();

    // Grid view ------------------------------------------------------------------------------
    void ShowCase();
    void RefreshBoard();
    void ResetBtnClick();

    // Options for new puzzles ------------------------------------------------------------------
    void FormActivate();
    void FormShow();
    void DicGrpClick(int index);
    void SizegrpClick(int index);
    // The program setting a choice: runs the change handler only when the choice changes.
    void SetDicChoice(int index);
    void SetSizeChoice(int index);
    void NewBlankPuzzle();

    // Puzzle sources and modes -----------------------------------------------------------------
    void OpsGrp1Click(int index);
    void SetCurrentBtnClick();
    // Key down in the letters box: may offer modify mode. True when the key goes on to the box;
    // false when the offer was declined, so that the box, which then shows the pool, gets no
    // stray letter (its key release went to the question and never reaches AvailableKeyUp).
    bool AvailableKeyDown();
    // Key up in the letters box, with the box's text as typed (already upper case).
    void AvailableKeyUp(const std::string& text);

private:
    Prompter& m_prompter;
    WindowHost& m_host;
    TDic& m_dic;
    // The options dialog is being shown for "Modify the current puzzle" (its size stays fixed).
    bool m_optionsForModify = false;
    // The running search was stopped by closing the window: nobody is left to answer it.
    bool m_searchUnwatched = false;

    // "Solution is Known/Unknown" from the current Solution, so the label never lags behind a
    // solution that was found, typed or removed since the puzzle was shown.
    void ShowSolvedLabel();

    // How a save ended, so that the question about unsaved changes can stop the action that
    // asked it when nothing was saved.
    enum class SaveOutcome { Saved, Declined, Cancelled, Failed };
    SaveOutcome SaveCurrentPuzzle();
    // The Save button's choice (the grid as it stands, or the starting position), then the save.
    SaveOutcome SaveAsChosen();
    // Set as current, telling the solve button whether the user cancelled it (a closed box or
    // Cancel in the save question), which ends the solve as well.
    enum class SetCurrentOutcome { Done, Cancelled };
    SetCurrentOutcome SetCurrentPuzzle();
    bool HoldsOtherPuzzle(const IniFile& file, const std::string& name) const;
};

// The progress texts of the one-second tick.
std::string FormatSolveTime(double seconds, char decimalSeparator);   // "%d min: %.1f secs"
std::string FormatTestCount(std::int64_t count, char thousandsSeparator); // "Tests= %.0n"

// ReflowMemo's text rule: lines of a paragraph join with a blank, empty lines stay paragraph
// breaks (CR LF CR LF). Idempotent.
std::string ReflowText(const std::string& text);

// Virtual-key codes of the grid's key table.
namespace vk {
inline constexpr int Back = 8, Return = 13, Space = 32, Left = 37, Up = 38, Right = 39, Down = 40,
                     Delete = 46;
}

}  // namespace quadlex
