#pragma once
// The prompter of quadlex-cli: there is nobody to answer, so every message goes to stderr as
// one "quadlex-cli: ..." line and every question, input box and dialog is answered with Cancel.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/common/BusyCursor.h"
#include "core/common/FileChooser.h"
#include "core/common/Prompter.h"

namespace quadlex::cli {

class CliPrompter : public Prompter, public FileChooser, public BusyCursor {
public:
    void inform(const Message& text) override { show(text.Filled()); }
    Answer ask(const Message& text, Buttons) override
    {
        show(text.Filled());
        return Answer::Cancel;
    }
    std::optional<std::string> input(const Message&, const Message&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const FileDialogRequest&) override { return std::nullopt; }
    void beep() override {}
    void setBusyCursor(bool busy) override { m_busy = busy; }
    bool busyCursor() const override { return m_busy; }

private:
    void show(const std::string& text)
    {
        std::string line = text;
        for (char& ch : line)
            if (ch == '\r' || ch == '\n')
                ch = ' ';
        std::cerr << "quadlex-cli: " << line << '\n';
    }

    bool m_busy = false;
};

}  // namespace quadlex::cli
