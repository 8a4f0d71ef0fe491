/*
 * Turns design sizes into widgets and places dialogs. Lengths and fonts go through the theme, so
 * they grow with the system font, and DesignMinimum checks each scaled length against the widget's
 * own size hint. CentreOver is PlaceOver with plain centring; the shared code then keeps the
 * dialog on the screen.
 */
#include "gui/widgets/WidgetHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include "gui/platform/Theme.h"

namespace quadlex {

QFont WindowFont(int px, bool bold, bool underline) { return Theme::Current().Font(px, bold, underline); }

int Px(int design) { return Theme::Scaled(design); }

QString FromCrLf(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

QString WithoutAccessKey(QString text)
{
    // Each match takes the '&' together with the character after it, so the second '&' of a pair
    // never starts a match: "Save && E&xit" becomes "Save & Exit".
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return text.replace(marker, QStringLiteral("\\1"));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const QColor& colour)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    // With no colour given, the label keeps its inherited palette and so follows the theme.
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
    // The hint is measured now, so text and font must be set first; a hint of 120 beats a scaled
    // width of 100.
    const QSize need = widget->sizeHint();
    if (width > 0)
        widget->setMinimumWidth(std::max(Theme::Scaled(width), need.width()));
    if (height > 0)
        widget->setMinimumHeight(std::max(Theme::Scaled(height), need.height()));
}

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
    QRect outer(QPoint(), dialog->size().grownBy(frame));
    outer.moveCenter(over.center());
    if (where & Qt::AlignRight)
        outer.moveRight(over.right());
    if (const QScreen* screen = window->screen()) {
        const QRect free = screen->availableGeometry();
        // Left and top come last and so win when the dialog is larger than the screen: 1200 wide
        // on 0 to 999, its left goes to -200, then back to 0.
        outer.moveRight(std::min(outer.right(), free.right()));
        outer.moveBottom(std::min(outer.bottom(), free.bottom()));
        outer.moveLeft(std::max(outer.left(), free.left()));
        outer.moveTop(std::max(outer.top(), free.top()));
    }
    dialog->move(outer.topLeft());
}

}  // namespace quadlex
