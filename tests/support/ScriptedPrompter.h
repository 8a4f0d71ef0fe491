#pragma once
// A Prompter for tests, with the file dialog and the busy cursor a word list's loading uses:
// answers come from queues prepared by the test, and every text shown is recorded in order. A
// question with no prepared answer counts as Cancel and is reported to OnUnexpected, which the
// core tests' fixture turns into a failure (so an unexpected box never passes silently); the
// first one is kept in Unexpected for tests that look.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/BusyCursor.h"
#include "core/common/FileChooser.h"
#include "core/common/Prompter.h"

namespace quadlex::testing {

class ScriptedPrompter : public Prompter, public FileChooser, public BusyCursor {
public:
    // Everything shown, in order: "inform: ...", "ask: ...", "input: caption|prompt|proposed",
    // "open: title|initialDir|fileName", "beep"; a scripted window adds "options" and
    // "puzzles: a,b,c|selected" for its dialogs.
    std::vector<std::string> Log;
    std::vector<std::string> Informs;
    std::vector<std::string> Questions;

    std::deque<Answer> Answers;
    std::deque<std::optional<std::string>> InputAnswers;   // nullopt: Cancel
    std::deque<std::optional<std::string>> FileAnswers;    // nullopt: Cancel
    // Called from inform and ask, e.g. to click STOP from "inside" a message box.
    std::function<void(const std::string&)> OnShow;
    // When set, message boxes and the input box are the real ones of this prompter (a window
    // test presses their keys); they are still recorded here.
    Prompter* RealBoxes = nullptr;

    int Beeps = 0;
    bool Busy = false;
    std::vector<FileDialogRequest> FileDialogs;
    std::string Unexpected;   // first prompt that had no scripted answer
    std::function<void(const std::string&)> OnUnexpected;

    void inform(const Message& message) override
    {
        const std::string text = message.Filled();
        Log.push_back("inform: " + text);
        Informs.push_back(text);
        if (OnShow)
            OnShow(text);
        if (RealBoxes)
            RealBoxes->inform(message);
    }

    Answer ask(const Message& message, Buttons buttons) override
    {
        const std::string text = message.Filled();
        Log.push_back("ask: " + text);
        Questions.push_back(text);
        if (OnShow)
            OnShow(text);
        if (RealBoxes)
            return RealBoxes->ask(message, buttons);
        if (Answers.empty()) {
            noteUnexpected("ask: " + text);
            return Answer::Cancel;
        }
        Answer a = Answers.front();
        Answers.pop_front();
        return a;
    }

    std::optional<std::string> input(const Message& caption, const Message& prompt,
                                     const std::string& proposed) override
    {
        Log.push_back("input: " + caption.Filled() + "|" + prompt.Filled() + "|" + proposed);
        if (RealBoxes)
            return RealBoxes->input(caption, prompt, proposed);
        if (InputAnswers.empty()) {
            noteUnexpected("input: " + caption.Filled());
            return std::nullopt;
        }
        auto a = InputAnswers.front();
        InputAnswers.pop_front();
        return a;
    }

    std::optional<std::string> openFile(const FileDialogRequest& dialog) override
    {
        Log.push_back("open: " + dialog.title + "|" + dialog.initialDir + "|" + dialog.fileName);
        FileDialogs.push_back(dialog);
        if (FileAnswers.empty()) {
            noteUnexpected("open: " + dialog.title);
            return std::nullopt;
        }
        auto a = FileAnswers.front();
        FileAnswers.pop_front();
        return a;
    }

    void beep() override
    {
        Log.push_back("beep");
        ++Beeps;
    }

    void setBusyCursor(bool busy) override { Busy = busy; }
    bool busyCursor() const override { return Busy; }

    // A prompt with no scripted answer: recorded, and reported.
    void noteUnexpected(const std::string& what)
    {
        if (Unexpected.empty())
            Unexpected = what;
        if (OnUnexpected)
            OnUnexpected(what);
    }
};

}  // namespace quadlex::testing
