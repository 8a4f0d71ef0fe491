#pragma once
// QtPrompter: the program's questions and messages as Qt dialogs. Message boxes carry the exact
// texts (a "\r" is a line break) and closing one counts as Cancel; the input box returns
// nothing on Cancel; the dictionary file dialog shows the title, folder, filters and kept
// file name it is given.
#include <QPointer>
#include <QWidget>

#include "core/common/FileChooser.h"
#include "core/common/Prompter.h"

namespace quadlex {

class QtPrompter : public Prompter, public FileChooser {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}

    void setParentWindow(QWidget* parent) { m_parent = parent; }

    void inform(const Message& text) override;
    Answer ask(const Message& text, Buttons buttons) override;
    std::optional<std::string> input(const Message& caption, const Message& prompt,
                                     const std::string& proposed) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    void beep() override;

    // The name filters of the file dialog, in order ("Dictionaries (*.dic)", ...).
    static QStringList NameFilters(const FileDialogRequest& request);
    // A text of the program's rules in the user's language, translated as it is shown (all
    // under one context, kMessages); a text with no translation comes back unchanged.
    static QString Translated(const std::string& text);
    static QString Translated(const char* text) { return Translated(std::string(text)); }
    // A message translated whole, then its values put in (each text among them translated too).
    static QString Translated(const Message& message);
    static constexpr const char* kMessages = Message::kContext;

private:
    // Boxes belong to the main window once it is on screen; before that (a word list asked for
    // during start-up) they stand alone.
    QWidget* DialogParent() const;

    QPointer<QWidget> m_parent;
};

}  // namespace quadlex
