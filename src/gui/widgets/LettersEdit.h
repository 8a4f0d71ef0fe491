#pragma once
#include <QLineEdit>
#include <functional>

namespace quadlex {

// The "Available Letters" box: it takes the letters A-Z only, typed or pasted (lower case becomes
// upper case), no more than its maximum length; anything else is refused and reported to
// OnRefused (the beep), before any question is asked. Every key press is reported
// before the box takes the key (which it takes only when OnKeyDown returns true), every release
// after it, with the box's text. A text too wide for the box at its font's size is shown
// smaller, so a whole pool (25 letters) stays in view.
class LettersEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LettersEdit(QWidget* parent = nullptr);
    std::function<bool()> OnKeyDown;
    std::function<void(const QString&)> OnKeyUp;
    std::function<void()> OnRefused;

    // The width the text may take without scrolling inside the box.
    int TextRoom() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Undo and redo are the window's (the player's moves), not the box's own editing history.
    static bool IsUndoKey(const QKeyEvent& event);
    // Keeps the letters of an edit (a paste, a key the filter let through) and refuses the rest.
    void keepLetters(const QString& text);
    void fitText();

    QFont m_designFont;      // the font the window gave the box
    bool m_fitting = false;  // the font is being changed by fitText, not by the window
};

}  // namespace quadlex
