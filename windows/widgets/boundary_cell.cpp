// QLabel lays out and paints its whole text at every paint. A typed text of a million characters
// took half a second to repaint, and its glyphs, placed millions of pixels away, ran over the "h"
// beside the cell. A text that fits is shown centred as before; one that does not shows its start
// and an ellipsis that says it goes on, measured on its first characters alone. The label keeps
// the whole text, so a screen reader still reads all of it.
#include "widgets/boundary_cell.h"

#include <QPainter>
#include <QStyle>

namespace orvaline {

BoundaryCell::BoundaryCell(QWidget* parent) : QLabel(parent) {
    // Cells show what the user typed: never let "<b>" or "&amp;" be read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void BoundaryCell::paintEvent(QPaintEvent*) {
    const QString full = text();
    // Before the first table: 52 empty cells, and nothing to measure or draw.
    if (full.isEmpty()) {
        return;
    }
    const QFontMetrics metrics = fontMetrics();
    const QRect box = contentsRect();
    QString head = full.left(measuredCharacters);
    if (head.size() < full.size() && head.back().isHighSurrogate()) {
        head.chop(1);
    }
    const bool fits = head.size() == full.size() && metrics.horizontalAdvance(full) <= box.width();

    QPainter painter(this);
    painter.setClipRect(box);
    if (fits) {
        style()->drawItemText(&painter, box, int(alignment()), palette(), isEnabled(), full,
                              foregroundRole());
        return;
    }
    QString shown = metrics.elidedText(head, Qt::ElideRight, box.width());
    if (shown == head) {
        // The first characters fit (narrow or zero-width ones): the ellipsis still says that
        // the text goes on.
        shown = metrics.elidedText(head + QChar(0x2026), Qt::ElideRight, box.width());
        if (!shown.endsWith(QChar(0x2026))) {
            shown.append(QChar(0x2026));
        }
    }
    style()->drawItemText(&painter, box, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                          shown, foregroundRole());
}

} // namespace orvaline
