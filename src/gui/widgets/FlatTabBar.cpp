/*
 * Paints its tabs itself, without the style: setHighlighted() stores an index and asks for a
 * repaint, and paintEvent() gives that tab the theme's highlight colours.
 */
#include "gui/widgets/FlatTabBar.h"

#include <QPainter>
#include <QStyleOptionTab>

#include "gui/platform/Theme.h"
#include "gui/widgets/WidgetHelpers.h"

namespace quadlex {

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
    // Measured without the access-key mark, which isn't drawn as a character; a 40 px text gives a
    // 64 px tab.
    return {fm.horizontalAdvance(WithoutAccessKey(tabText(index))) + 24, fm.height() + 12};
}

void FlatTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    for (int i = 0; i < count(); ++i) {
        // The outline reaches one pixel past the rectangle's right and bottom, hence 2 there
        // against 1.
        const QRect r = tabRect(i).adjusted(1, 1, -2, -2);
        const bool lit = i == m_highlighted;
        p.fillRect(r, lit ? highlightColor() : palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r);
        p.setPen(lit ? Theme::Current().tabHighlightText : palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
    }
}

}  // namespace quadlex
