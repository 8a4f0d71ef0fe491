#pragma once
// The one door through which the rules talk to the user: message boxes, the input box, the
// dictionary file dialog, the two modal dialogs of the main window, the beep and the busy cursor.
// The GUI implements it with Qt; tests use a scripted implementation that answers from a queue
// and records every text, so the exact messages and their order can be asserted.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quadlex {

enum class Answer { Yes, No, Cancel };   // closing a box counts as Cancel
enum class Buttons { YesNo, YesNoCancel };

struct FileDialogSpec {
    std::string title;
    std::string initialDir;
    std::string fileName;     // the name the dialog holds when it opens (kept between uses)
    std::string defaultExt;   // "*.dic"
    std::vector<std::pair<std::string, std::string>> filters;  // (description, pattern), first selected
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // An OK box. A "\r" in any text is a line break.
    virtual void inform(const std::string& text) = 0;
    virtual Answer ask(const std::string& text, Buttons buttons) = 0;
    // The edited text on OK; nothing on Cancel (the button, Escape or closing the box), so that
    // a cancelled input box can't be mistaken for the proposed text confirmed.
    virtual std::optional<std::string> input(const std::string& caption, const std::string& prompt,
                                             const std::string& proposed) = 0;
    // The confirmed file, or nothing on Cancel.
    virtual std::optional<std::string> openFile(const FileDialogSpec& dialog) = 0;
    virtual void beep() = 0;
    // Application-wide busy (hourglass) cursor.
    virtual void setBusyCursor(bool busy) = 0;
    virtual bool busyCursor() const = 0;
    // "Options for new puzzles", modal; true on OK. Its click handlers call back into the model.
    virtual bool showOptionsDialog() = 0;
    // "Available Puzzles", modal, listing `names` with `selected` preselected (-1: none).
    // True on OK (button, Enter or double click); `selected` is then the chosen row.
    virtual bool showPuzzleDialog(const std::vector<std::string>& names, int& selected) = 0;
};

// Turns the "\r" line breaks of the program's messages into '\n' for display and output.
std::string DisplayText(const std::string& text);

}  // namespace quadlex
