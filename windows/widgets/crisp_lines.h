// Lines drawn as filled rectangles of whole device-independent pixels: a pen line of width 1
// stands centred on a pixel edge and covers one device pixel on one side and two on the other
// once Qt scales for a high-DPI screen; a filled pixel scales to a square of device pixels.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace orvaline {

// Fills the ring one pixel wide just inside the rectangle.
void fillOutline(QPainter& painter, const QRect& rect, const QColor& colour);

} // namespace orvaline
