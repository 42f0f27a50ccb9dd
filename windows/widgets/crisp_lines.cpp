/*
 * Draws a rectangle's outline as four filled strips that overlap at the corners.
 */
#include "widgets/crisp_lines.h"

#include <QPainter>

namespace orvaline {

void fillOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    // QRect's bottom() is top + height - 1: top 0 and height 10 fill row 9, still inside.
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

} // namespace orvaline
