#pragma once
// A WindowHost for core tests: counts what the rules asked of the window, answers its two
// dialogs from queues, and lets a test run code from inside a message pump (to click STOP
// during a search, say). The dialogs are recorded in the prompter's log, in order with the
// boxes. The options dialog is the window's to show between two calls of the model:
// ChooseSource does that as the window does.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScriptedPrompter.h"
#include "core/app/MainModel.h"
#include "core/common/WindowHost.h"

namespace quadlex::testing {

class FakeHost : public WindowHost {
public:
    explicit FakeHost(ScriptedPrompter& boxes) : m_boxes(boxes) {}

    int Refreshes = 0;
    int Pumps = 0;
    int Fits = 0;
    int Focus = 0;
    bool TimerRunning = false;
    int TimerStarts = 0;
    bool Busy = false;
    std::function<void()> OnPump;
    std::int64_t NowMs = 0;   // the play clock's reading: a test moves it on by hand
    // The options dialog: each entry gets the choices it opens on, may change them as the user
    // would, and returns OK (true) or Cancel. The request it was last shown with is kept.
    std::deque<std::function<bool(OptionsState&)>> OptionsAnswers;
    std::optional<OptionsRequest> OptionsShown;
    // The puzzle list: each entry gets the names and the preselected row; it returns OK and
    // may change the selection.
    std::deque<std::function<bool(const std::vector<std::string>&, int&)>> PuzzleAnswers;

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
    void setBusyCursor(bool busy) override { Busy = busy; }
    std::int64_t PlayClockNow() override { return NowMs; }
    bool busyCursor() const override { return Busy; }

    // The options dialog shown with `request`; true on OK, `choice` what it closed with.
    bool AnswerOptions(const OptionsRequest& request, OptionsState& choice)
    {
        m_boxes.Log.push_back("options");
        OptionsShown = request;
        choice = request.Choice;
        if (OptionsAnswers.empty()) {
            m_boxes.noteUnexpected("options");
            return false;
        }
        auto a = std::move(OptionsAnswers.front());
        OptionsAnswers.pop_front();
        return a(choice);
    }

    bool ShowPuzzleDialog(const std::vector<std::string>& names, int& selected) override
    {
        std::string list;
        for (const auto& n : names)
            list += (list.empty() ? "" : ",") + n;
        m_boxes.Log.push_back("puzzles: " + list + "|" + std::to_string(selected));
        if (PuzzleAnswers.empty()) {
            m_boxes.noteUnexpected("puzzles");
            return false;
        }
        auto a = std::move(PuzzleAnswers.front());
        PuzzleAnswers.pop_front();
        return a(names, selected);
    }

private:
    ScriptedPrompter& m_boxes;
};

// A choice in "Select puzzle source" as the window makes it: the options dialog in between when
// the source asks for it.
inline void ChooseSource(MainModel& model, FakeHost& host, int index)
{
    if (const std::optional<OptionsRequest> request = model.OpsGrp1Click(index)) {
        OptionsState choice;
        const bool ok = host.AnswerOptions(*request, choice);
        model.OptionsChosen(choice, ok);
    }
}

}  // namespace quadlex::testing
