/*
 * Draws a button whose caption wraps over several lines. sizeHint measures the caption in the same
 * rectangle and with the same wrapping that paintEvent draws with, so the two must change
 * together.
 */
#include "gui/widgets/WrapButton.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "gui/platform/Theme.h"

namespace quadlex {

QRect WrapButton::CaptionRect(const QSize& size) { return QRect(QPoint(), size).adjusted(6, 4, -6, -4); }

QSize WrapButton::sizeHint() const
{
    const QSize design(Theme::Scaled(193), Theme::Scaled(81));
    const QRect room = CaptionRect(design);
    const QRect needed = QFontMetrics(font()).boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                                           Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                           text());
    // Caption height plus the padding lost to CaptionRect: unscaled, 81 - 73 = 8, so a caption 90
    // high asks for 98, while one 40 high leaves the 81.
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

}  // namespace quadlex
