#pragma once
// The questions the rules put to the user: message boxes, the input box and the beep. The GUI
// answers them with Qt boxes, translating each message whole (core/common/Message); tests use a
// scripted implementation that answers from a queue and records every text in English, so the
// exact messages and their order can be asserted.
#include <optional>
#include <string>

#include "core/common/Message.h"

namespace quadlex {

enum class Answer { Yes, No, Cancel };   // closing a box counts as Cancel
// Return answers Yes, except in a NoByDefault box (where Yes would throw away what the box is
// about).
enum class Buttons { YesNo, YesNoCancel, YesNoCancelNoByDefault };

class Prompter {
public:
    virtual ~Prompter() = default;
    // An OK box. A "\r" in any text is a line break.
    virtual void inform(const Message& text) = 0;
    virtual Answer ask(const Message& text, Buttons buttons) = 0;
    // The edited text on OK; nothing on Cancel (the button, Escape or closing the box), so that
    // a cancelled input box can't be mistaken for the proposed text confirmed.
    virtual std::optional<std::string> input(const Message& caption, const Message& prompt,
                                             const std::string& proposed) = 0;
    virtual void beep() = 0;
};

// Turns the "\r" line breaks of the program's messages into '\n' for display and output.
std::string DisplayText(const std::string& text);

}  // namespace quadlex
