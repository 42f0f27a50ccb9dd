// A plain QFrame line is drawn with a pen one device-independent pixel wide centred on its top
// edge, which leaves half of it outside the frame: one device pixel on a screen that Qt scales
// by two. Filling the whole frame keeps the line the frame's own height.
#include "boundary_line.h"

#include <QPainter>

namespace orvaline {

BoundaryLine::BoundaryLine(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
}

void BoundaryLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(foregroundRole()));
}

} // namespace orvaline
