#pragma once
// The main window's place between runs (Settings.ini, see core/store/Settings.h): taken when
// the window closes, given back at the next start, fitted into the free area of the screen it
// was on, so that a place from a larger or a missing screen still shows the whole window.
#include <QRect>

#include "core/store/Settings.h"

class QWidget;

namespace quadlex {

struct Places;

// What the window manager adds round `window`: known once it is shown; before that, room for a
// title bar and borders.
QSize FrameOf(const QWidget& window);
// `window`'s place now: its frame's top-left corner and its inner size; when it is maximised,
// the place it goes back to.
WindowPlace PlaceOf(const QWidget& window);
// `place` inside `free` (a screen's free area), as the frame's top-left corner and the inner
// size: no larger than the area less `frame` (what the window manager puts round the window),
// never smaller than `minimum`, and moved in from the area's right and bottom edges, then from
// its left and top ones, so that the title bar stays on the screen.
QRect FitPlace(const WindowPlace& place, const QRect& free, const QSize& frame, const QSize& minimum);
// Gives `window` (not shown yet) the place kept in `places`' Settings.ini, maximised if it
// was; false when none is kept.
bool RestoreWindowPlace(QWidget& window, const Places& places);
// Keeps `window`'s place. A failed write is not told: the next start is then centred, as
// before, and a message on closing would be out of all proportion.
void KeepWindowPlace(const QWidget& window, const Places& places);

}  // namespace quadlex
