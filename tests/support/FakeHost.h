#pragma once
// A WindowHost for core tests: counts what the rules asked of the window and lets a test run
// code from inside a message pump (to click STOP during a search, say).
#include <functional>

#include "app/MainModel.h"

namespace quadlex::testing {

class FakeHost : public WindowHost {
public:
    int Refreshes = 0;
    int Pumps = 0;
    int Fits = 0;
    int Focus = 0;
    bool TimerRunning = false;
    int TimerStarts = 0;
    std::function<void()> OnPump;

    void RefreshWindow() override { ++Refreshes; }
    void PumpMessages() override
    {
        ++Pumps;
        if (OnPump)
            OnPump();
    }
    void StartTimer() override
    {
        TimerRunning = true;
        ++TimerStarts;
    }
    void StopTimer() override { TimerRunning = false; }
    void FocusGrid() override { ++Focus; }
    void FitGridToCells() override { ++Fits; }
};

}  // namespace quadlex::testing
