/*
 * Carries the main window's place from one run to the next. KeepWindowPlace() writes what
 * PlaceOf() measures; RestoreWindowPlace() reads it back, picks a screen and applies what
 * FitPlace() returns. Throughout, the position is the frame's corner while the size is the
 * inside's, so both directions must keep that pairing.
 */
#include "gui/platform/WindowPlacing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quadlex {

QSize FrameOf(const QWidget& window)
{
    return window.isVisible() ? window.frameGeometry().size() - window.size() : QSize(16, 48);
}

WindowPlace PlaceOf(const QWidget& window)
{
    WindowPlace place;
    place.maximised = window.isMaximized();
    QRect inner = window.geometry();
    // The frame's corner lies this far above and left of the inside.
    const QPoint frameOffset = window.geometry().topLeft() - window.pos();
    // normalGeometry() is an inside rectangle too, so the same frame offset is taken off it.
    if (place.maximised && window.normalGeometry().isValid())
        inner = window.normalGeometry();
    const QPoint corner = inner.topLeft() - frameOffset;
    place.x = corner.x();
    place.y = corner.y();
    place.width = inner.width();
    place.height = inner.height();
    return place;
}

QRect FitPlace(const WindowPlace& place, const QRect& free, const QSize& frame, const QSize& minimum)
{
    // The minimum is applied last and wins over a small screen. A free area of 1000 x 700 with a
    // 16 x 48 frame allows at most 984 x 652 inside.
    const QSize size = QSize(place.width, place.height).boundedTo(free.size() - frame).expandedTo(minimum);
    QRect outer(QPoint(place.x, place.y), size + frame);
    if (outer.right() > free.right())
        outer.moveRight(free.right());
    if (outer.bottom() > free.bottom())
        outer.moveBottom(free.bottom());
    // Left and top come after right and bottom: a window too large for the area overhangs there
    // and keeps its title bar visible.
    if (outer.left() < free.left())
        outer.moveLeft(free.left());
    if (outer.top() < free.top())
        outer.moveTop(free.top());
    return {outer.topLeft(), size};
}

bool RestoreWindowPlace(QWidget& window, const Places& places)
{
    const std::optional<WindowPlace> kept = ReadSettings(places).Window;
    if (!kept)
        return false;
    // The screen the window was on, or the window's own when that one is gone.
    const QRect was(kept->x, kept->y, kept->width, kept->height);
    const QScreen* screen = QGuiApplication::screenAt(was.center());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return false;
    const QRect fitted = FitPlace(*kept, screen->availableGeometry(), FrameOf(window), window.minimumSize());
    window.resize(fitted.size());
    window.move(fitted.topLeft());
    // Set after the size and position, which are the place to return to when the window is no
    // longer maximised.
    if (kept->maximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}

void KeepWindowPlace(const QWidget& window, const Places& places)
{
    std::string error;
    WriteWindowPlace(places, PlaceOf(window), error);
}

}  // namespace quadlex
