// A plain QFrame line is drawn with a pen one device-independent pixel wide centred on its top
// edge, which leaves half of it outside the frame: one device pixel on a screen that Qt scales
// by two. Filling whole pixels keeps each line one pixel of the window high.
#include "main/boundary_lines.h"

#include <QPainter>

namespace orvaline {

BoundaryLines::BoundaryLines(QWidget* parent) : QWidget(parent) {
    // Strokes only: what lies under them shows between them, and clicks go through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void BoundaryLines::addLine(const QRect& line) {
    lines_.append(line);
    QRect covered;
    for (const QRect& each : lines_) {
        covered |= each;
    }
    setGeometry(covered);
}

void BoundaryLines::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor ink = palette().color(foregroundRole());
    for (const QRect& line : lines_) {
        painter.fillRect(line.translated(-pos()), ink);
    }
}

} // namespace orvaline
