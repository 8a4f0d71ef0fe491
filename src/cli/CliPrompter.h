#pragma once
// The prompter of quadlex-cli: there is nobody to answer, so every message goes to stderr as
// one "quadlex-cli: ..." line and every question, input box and dialog is answered with Cancel.
// A command looks at Messages afterwards to tell whether the core reported a failure.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/Prompter.h"
#include "dictionary/UDict.h"

namespace quadlex::cli {

class CliPrompter : public Prompter, public FileChooser, public BusyCursor {
public:
    std::vector<std::string> Messages;   // every text shown, in order

    void inform(const std::string& text) override { show(text); }
    Answer ask(const std::string& text, Buttons) override
    {
        show(text);
        return Answer::Cancel;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const FileDialogSpec&) override { return std::nullopt; }
    void beep() override {}
    void setBusyCursor(bool busy) override { m_busy = busy; }
    bool busyCursor() const override { return m_busy; }

private:
    void show(const std::string& text)
    {
        Messages.push_back(text);
        std::string line = text;
        for (char& ch : line)
            if (ch == '\r' || ch == '\n')
                ch = ' ';
        std::cerr << "quadlex-cli: " << line << '\n';
    }

    bool m_busy = false;
};

// Loads `path` into `dic`; the core reports a missing or unreadable list through the prompter,
// which has printed it, so false means the message is out.
inline bool LoadDictionary(TDic& dic, CliPrompter& prompter, const std::string& path)
{
    prompter.Messages.clear();
    dic.LoadDicFile(path);
    return prompter.Messages.empty();
}

}  // namespace quadlex::cli
