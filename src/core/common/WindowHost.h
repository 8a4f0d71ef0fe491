#pragma once
// What the rules need of the main window at particular moments: a repaint before a message box
// or during a search, the message pump, the one-second timer, the focus, the grid's size, the
// list of saved puzzles and the busy cursor. (The options dialog is the window's to show before
// it calls the model: see MainModel::OpsGrp1Click.)
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/BusyCursor.h"

namespace quadlex {

class WindowHost : public BusyCursor {
public:
    // The model changed: copy it into the widgets and repaint them now (before a message box
    // or a long search step goes on). A handler's last state is mirrored after it anyway.
    virtual void RefreshWindow() = 0;
    // Process all pending window messages once (timer ticks, the STOP click).
    virtual void PumpMessages() = 0;
    virtual void StartTimer() = 0;   // Timer1: one-second ticks calling Timer1Timer
    virtual void StopTimer() = 0;
    virtual void FocusGrid() = 0;
    // Size the grid control to its cells (after the board's size changed for a new puzzle).
    virtual void FitGridToCells() = 0;
    // "Available Puzzles", modal, listing `names` with `selected` preselected (-1: none).
    // True on OK (button, Enter or double click); `selected` is then the chosen row.
    virtual bool ShowPuzzleDialog(const std::vector<std::string>& names, int& selected) = 0;
    // A monotonic clock in milliseconds (any origin): the play timer's readings.
    virtual std::int64_t PlayClockNow() = 0;
};

}  // namespace quadlex
