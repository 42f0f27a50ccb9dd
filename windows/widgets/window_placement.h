// Where windows appear: centred on their screen, or beside the window they belong to, and always
// reachable there.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace orvaline {

// Centres the window's frame on the available area of its screen, and keeps it centred until the
// window system has given it its frame: before a window is first shown its frame is unknown, and
// the window system tells its size only once the window is on the screen. A frame larger than
// the area keeps its top-left corner inside it, so that the title bar and the menu bar can still
// be reached. Once anyone else moves the window, it stays where it is put.
void centreOnScreen(QWidget* window);

// Centres the window as above and shows it.
void showCentredOnScreen(QWidget* window);

// Leaves the window where the window system puts it, unless its frame's top-left corner would lie
// outside the available area of its screen: then the corner is moved just inside.
void keepReachable(QWidget* window);

// Where a frame goes beside the anchor's frame, within the area: right of it, else left of it,
// else below it, on the first side where the whole frame fits; where it fits nowhere, on the
// side where it hides the least of the anchor, pushed into the area. Its top-left corner always
// lies inside the area.
QPoint besideFrame(const QRect& frame, const QRect& anchor, const QRect& area);

// Where a frame goes beside the anchor, and the width it takes there: as besideFrame places it
// when it hides nothing of the anchor; else narrowed to the room on the right, else on the left,
// where that room is at least its minimum width; else at its minimum width, as besideFrame places
// a frame of that size. Its height is its own.
QRect besideRect(const QRect& frame, const QSize& minimum, const QRect& anchor, const QRect& area);

// Whether the frame, placed as besideRect says, leaves the whole anchor in view.
bool hidesNothingBeside(const QRect& frame, const QSize& minimum, const QRect& anchor,
                        const QRect& area);

// Places the window beside the anchor, as besideFrame says, on the anchor's screen, shows it,
// and keeps it there until the window system has given it its frame, as centreOnScreen does.
// A dialog that hides nothing of its anchor there stays above it; one that must hide part of it
// becomes a window of its own, which the anchor covers again once clicked.
void showBeside(QWidget* window, const QWidget* anchor);

} // namespace orvaline
