/*
 * Supplies the small controls and layout helpers that the main window and its dialogs are built
 * from. The tab bar and the wrapping button paint themselves, the label turns a mouse release into
 * a signal, and the letters box hooks into key, font and resize events. In that box, user edits go
 * through forceUpperCase, while a change of text, font or width leads to fitText, which shrinks
 * the font from the one the window gave. The free functions scale design lengths through the theme
 * and keep dialogs inside the screen.
 */
#include "app/FormWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "common/Theme.h"

namespace quadlex {

QFont WindowFont(int px, bool bold, bool underline) { return Theme::Current().Font(px, bold, underline); }

int Px(int design) { return Theme::Scaled(design); }

QString FromCrLf(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

QString WithoutAccessKey(QString text)
{
    // A match takes the '&' and the character after it, and the search goes on behind both, so
    // "&Save" gives "Save" and "A && B" gives "A & B".
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return text.replace(marker, QStringLiteral("\\1"));
}

FlatTabBar::FlatTabBar(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
}

QColor FlatTabBar::highlightColor() { return Theme::Current().tabHighlight; }

void FlatTabBar::setHighlighted(int index)
{
    m_highlighted = index;
    update();
}

QSize FlatTabBar::tabSizeHint(int index) const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(WithoutAccessKey(tabText(index))) + 24, fm.height() + 12};
}

void FlatTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    for (int i = 0; i < count(); ++i) {
        // drawRect's outline reaches one pixel beyond the rectangle on the right and bottom, so
        // taking 2 off there and 1 off the left and top leaves an even one-pixel gap: a tab 100
        // wide gets an outline 98 wide.
        const QRect r = tabRect(i).adjusted(1, 1, -2, -2);
        const bool lit = i == m_highlighted;
        p.fillRect(r, lit ? highlightColor() : palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r);
        p.setPen(lit ? Theme::Current().tabHighlightText : palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
    }
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent), m_bar(new FlatTabBar(this))
{
    // Qt requires a replacement tab bar to be set before the first tab is added, so this belongs
    // in the constructor.
    setTabBar(m_bar);
    setDocumentMode(true);
}

// Qt sends the release to the widget that was pressed even when the pointer has left it, so the
// position is checked: dragging off the label before letting go cancels the click.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QRect WrapButton::CaptionRect(const QSize& size) { return QRect(QPoint(), size).adjusted(6, 4, -6, -4); }

QSize WrapButton::sizeHint() const
{
    const QSize design(Theme::Scaled(193), Theme::Scaled(81));
    const QRect room = CaptionRect(design);
    const QRect needed = QFontMetrics(font()).boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                                           Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                           text());
    // With no scaling the caption has 181 x 73 of the 193 x 81. A caption 90 high gives 90 + 81 -
    // 73 = 98, while one of 73 or less leaves the design's 81.
    return design.expandedTo({design.width(), needed.height() + design.height() - room.height()});
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();   // the bevel without Qt's one-line caption
    style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(CaptionRect(size()), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

LettersEdit::LettersEdit(QWidget* parent) : QLineEdit(parent), m_designFont(font())
{
    // Pasted text is forced to upper case as well as typed text.
    connect(this, &QLineEdit::textEdited, this, &LettersEdit::forceUpperCase);
    // textEdited comes from the user's edits alone, textChanged from setText as well, so the fit
    // also follows text the program puts in.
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
    // Begins from the window's font and not from the current, perhaps shrunk one, so the text
    // grows back when letters are removed or the box widens. A font set in points has a pixel size
    // of -1 and is left as it is.
    QFont f = m_designFont;
    const int design = f.pixelSize();
    if (design > 0) {
        constexpr int kSmallest = 8;
        for (int px = design; px > kSmallest; --px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).horizontalAdvance(text()) <= TextRoom())
                break;
        }
    }
    if (f == font())
        return;
    // setFont delivers a FontChange event before it returns. Without the flag changeEvent would
    // take the shrunk font for the window's choice, and the text could not grow back.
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

void LettersEdit::forceUpperCase(const QString& text)
{
    const QString upper = text.toUpper();
    if (upper == text)
        return;
    // setText leaves the cursor at the end, so typing in the middle of the letters would jump
    // there without this. It emits textChanged but not textEdited, so this slot does not call
    // itself.
    const int cursor = cursorPosition();
    setText(upper);
    setCursorPosition(cursor);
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
        // QLineEdit would accept the override and so keep the key for its own undo. Returning true
        // without calling it leaves the event ignored, which lets the shortcut run.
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

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& colour)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    if (colour.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        l->setPalette(pal);
    }
    return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int designWidth)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    DesignMinimum(b, designWidth);
    return b;
}

void DesignMinimum(QWidget* widget, int width, int height)
{
    // The hint is read once, here, so a longer caption or a larger font set after the call does
    // not raise the minimum.
    const QSize need = widget->sizeHint();
    if (width > 0)
        widget->setMinimumWidth(std::max(Theme::Scaled(width), need.width()));
    if (height > 0)
        widget->setMinimumHeight(std::max(Theme::Scaled(height), need.height()));
}

}  // namespace quadlex

namespace quadlex {

void CentreOver(QWidget* dialog, const QWidget* owner) { PlaceOver(dialog, owner, Qt::AlignCenter); }

void PlaceOver(QWidget* dialog, const QWidget* owner, Qt::Alignment where)
{
    if (!owner || !owner->window()->isVisible())
        return;
    const QWidget* window = owner->window();
    // The frame is only known once the dialog has been shown; until then, the title bar of the
    // main window stands in for its own.
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    const QRect over = window->frameGeometry();
    // move() places the outer frame, not the client area, so the dialog's size is grown by the
    // frame before it is centred.
    QRect outer(QPoint(), dialog->size().grownBy(frame));
    outer.moveCenter(over.center());
    if (where & Qt::AlignRight)
        outer.moveRight(over.right());
    if (const QScreen* screen = window->screen()) {
        const QRect free = screen->availableGeometry();
        // Right and bottom are held in first, left and top last, so a dialog larger than the
        // screen keeps its top left corner in view. On a screen ending at 1023, a frame from 900
        // to 1199 moves to 724 to 1023.
        outer.moveRight(std::min(outer.right(), free.right()));
        outer.moveBottom(std::min(outer.bottom(), free.bottom()));
        outer.moveLeft(std::max(outer.left(), free.left()));
        outer.moveTop(std::max(outer.top(), free.top()));
    }
    dialog->move(outer.topLeft());
}

}  // namespace quadlex
