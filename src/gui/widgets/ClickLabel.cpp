/*
 * Emits clicked() when the left button is released inside the label, not outside it.
 */
#include "gui/widgets/ClickLabel.h"

#include <QMouseEvent>

namespace quadlex {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace quadlex
