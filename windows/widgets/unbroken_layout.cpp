// Each line is laid out at the width as Qt would; when its end falls inside a span that must stay
// whole, the line is cut again before that span, so the span begins the next line. A span wider
// than the whole width still breaks, as nothing else would show it.
#include "widgets/unbroken_layout.h"

#include "requests/date_texts.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace orvaline {

namespace {

// Wide enough for any line when the document is given no width, yet within what a layout holds.
constexpr qreal unboundedWidth = 1.0e6;

} // namespace

UnbrokenLayout::UnbrokenLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

void UnbrokenLayout::install(QTextDocument* document) {
    document->setDocumentLayout(new UnbrokenLayout(document));
}

void UnbrokenLayout::documentChanged(int /*from*/, int /*charsRemoved*/, int /*charsAdded*/) {
    // The texts are a few lines long: the whole is laid out again on any change, and only on
    // one: their plain text has no formats of its own, so the text, the font, the width and the
    // options say all that a layout depends on.
    if (laidOutAsNow()) {
        return;
    }
    layOut();
    emit documentSizeChanged(size_);
    emit update();
}

bool UnbrokenLayout::laidOutAsNow() const {
    const QTextDocument* doc = document();
    const QTextOption option = doc->defaultTextOption();
    return laidOut_ && doc->textWidth() == laidOutWidth_ &&
           doc->documentMargin() == laidOutMargin_ && doc->defaultFont() == laidOutFont_ &&
           option.wrapMode() == laidOutOption_.wrapMode() &&
           option.alignment() == laidOutOption_.alignment() &&
           option.flags() == laidOutOption_.flags() &&
           option.textDirection() == laidOutOption_.textDirection() &&
           option.tabStopDistance() == laidOutOption_.tabStopDistance() &&
           doc->toRawText() == laidOutText_;
}

void UnbrokenLayout::layOut() {
    const QTextDocument* doc = document();
    laidOut_ = true;
    laidOutText_ = doc->toRawText();
    laidOutFont_ = doc->defaultFont();
    laidOutWidth_ = doc->textWidth();
    laidOutMargin_ = doc->documentMargin();
    laidOutOption_ = doc->defaultTextOption();
    const qreal margin = doc->documentMargin();
    const qreal width = doc->textWidth();
    const qreal lineWidth = width < 0 ? unboundedWidth : std::max(width - 2 * margin, 0.0);
    QTextOption option = doc->defaultTextOption();
    if (width < 0) {
        option.setWrapMode(QTextOption::NoWrap);
    }
    qreal y = margin;
    qreal widest = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        layout->setTextOption(option);
        const QList<TextSpan> spans = unbreakableSpans(block.text());
        layout->beginLayout();
        qreal lineY = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(lineWidth);
            const qsizetype start = line.textStart();
            const qsizetype end = start + line.textLength();
            for (const TextSpan& span : spans) {
                if (span.start > start && span.start < end && end < span.start + span.length) {
                    line.setNumColumns(static_cast<int>(span.start - start));
                    break;
                }
            }
            line.setPosition(QPointF(0, lineY));
            lineY += line.height();
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout->endLayout();
        layout->setPosition(QPointF(margin, y));
        y += lineY;
    }
    size_ = QSizeF(width < 0 ? widest + 2 * margin : width, y + margin);
}

void UnbrokenLayout::draw(QPainter* painter, const PaintContext& context) {
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        const int first = block.position();
        const int past = first + block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& selection : context.selections) {
            const int from = std::max(selection.cursor.selectionStart(), first);
            const int to = std::min(selection.cursor.selectionEnd(), past);
            if (from < to) {
                selections.append({from - first, to - from, selection.format});
            }
        }
        layout->draw(painter, QPointF(), selections, context.clip);
        if (context.cursorPosition >= first && context.cursorPosition < past) {
            layout->drawCursor(painter, QPointF(), context.cursorPosition - first, cursorWidth);
        }
    }
    painter->restore();
}

int UnbrokenLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = blockBoundingRect(block);
        const bool last = !block.next().isValid();
        if (point.y() >= bounds.bottom() && !last) {
            continue;
        }
        if (accuracy == Qt::ExactHit && !bounds.contains(point)) {
            return -1;
        }
        const QTextLayout* layout = block.layout();
        const QPointF inside = point - layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (inside.y() < line.y() + line.height() || i + 1 == layout->lineCount()) {
                return block.position() + line.xToCursor(inside.x());
            }
        }
        return block.position();
    }
    return -1;
}

QRectF UnbrokenLayout::frameBoundingRect(QTextFrame* /*frame*/) const {
    return {QPointF(0, 0), size_};
}

// Its top left is where the block's lines are drawn from, as the text control places its cursor.
QRectF UnbrokenLayout::blockBoundingRect(const QTextBlock& block) const {
    if (!block.isValid()) {
        return {};
    }
    const QTextLayout* layout = block.layout();
    return layout->boundingRect().translated(layout->position());
}

} // namespace orvaline
