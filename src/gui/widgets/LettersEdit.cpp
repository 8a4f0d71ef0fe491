#include "gui/widgets/LettersEdit.h"

#include <QKeyEvent>
#include <algorithm>
#include <QStyleOptionFrame>

#include "core/common/Text.h"

namespace quadlex {

LettersEdit::LettersEdit(QWidget* parent) : QLineEdit(parent), m_designFont(font())
{
    // Pasted text is filtered as typed text is.
    connect(this, &QLineEdit::textEdited, this, &LettersEdit::keepLetters);
    connect(this, &QLineEdit::textChanged, this, &LettersEdit::fitText);
}

int LettersEdit::TextRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // QLineEdit keeps 2 pixels free on either side of its text, and one more for the cursor.
    return contents.width() - 2 * 2 - 1;
}

void LettersEdit::fitText()
{
    QFont f = m_designFont;
    const int design = f.pixelSize();
    if (design > 0) {
        constexpr int kSmallest = 8;
        const int room = TextRoom();
        const QString shown = text();
        for (int px = design; px > kSmallest; --px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).horizontalAdvance(shown) <= room)
                break;
        }
    }
    if (f == font())
        return;
    m_fitting = true;
    setFont(f);
    m_fitting = false;
}

void LettersEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_designFont = font();
        fitText();
    }
}

void LettersEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

namespace {

bool IsBoxLetter(QChar c)
{
    return c.unicode() < 128 && IsAsciiLetter(static_cast<char>(c.unicode()));
}

// A key that would type something other than a letter: a digit, a blank, punctuation, another
// script's letter (é, Ω, ß). Editing keys (Backspace, Ctrl+A, arrows) type no printable text.
bool TypesNonLetter(const QString& typed)
{
    if (typed.isEmpty() || !typed.front().isPrint())
        return false;
    return !std::all_of(typed.begin(), typed.end(), IsBoxLetter);
}

}  // namespace

void LettersEdit::keepLetters(const QString& text)
{
    QString letters;
    for (const QChar c : text)
        if (IsBoxLetter(c) && letters.size() < maxLength())
            letters += c.toUpper();
    if (letters == text)
        return;
    const int cursor = std::min<int>(cursorPosition(), static_cast<int>(letters.size()));
    setText(letters);
    setCursorPosition(cursor);
    if (letters.size() != text.size() && OnRefused)
        OnRefused();
}

bool LettersEdit::IsUndoKey(const QKeyEvent& event)
{
    const QKeyCombination combination = event.keyCombination();
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
           combination == (Qt::CTRL | Qt::Key_Z) || combination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           combination == (Qt::CTRL | Qt::Key_Y);
}

bool LettersEdit::event(QEvent* event)
{
    // Not claimed by the box, the keys reach the window's Undo and Redo.
    if (event->type() == QEvent::ShortcutOverride && IsUndoKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void LettersEdit::keyPressEvent(QKeyEvent* event)
{
    // With nothing to undo the keys come here: they do nothing, and ask nothing.
    if (IsUndoKey(*event)) {
        event->ignore();
        return;
    }
    // A modifier on its own types nothing: the Shift of a capital or the Ctrl of a shortcut must
    // not ask whether to switch to modify mode.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Refused before any question: a non-letter never offers modify mode.
    if (TypesNonLetter(event->text())) {
        event->accept();
        if (OnRefused)
            OnRefused();
        return;
    }
    // After any question the key reaches the box as usual, unless the question was declined.
    if (OnKeyDown && !OnKeyDown())
        return;
    QLineEdit::keyPressEvent(event);
}

void LettersEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    // Held keys repeat their press only, as on the desktop the program was designed for.
    if (event->isAutoRepeat())
        return;
    if (OnKeyUp)
        OnKeyUp(text());
}

}  // namespace quadlex
