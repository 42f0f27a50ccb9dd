// The text is laid out by a copy of the document at the width asked: the height follows the
// width, as a label's does, with no scroll bar ever shown. At width 0 only the kept lines count.
// Both the shown text and its copy keep each time and date on one line (UnbrokenLayout).
#include "widgets/wrapped_text.h"

#include "widgets/unbroken_layout.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <memory>

namespace orvaline {

WrappedText::WrappedText(int keptLines, QWidget* parent)
    : QTextEdit(parent), keptLines_(std::max(keptLines, 1)) {
    setReadOnly(true);
    UnbrokenLayout::install(document());
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read by the keys too, as a read-only field is: a click or Tab reaches it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selecting by the keys keeps a text cursor, which Qt paints in the focused field as if one
    // could type there; nothing is typed here, so it moves and selects unseen.
    setCursorWidth(0);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedText::setText(const QString& text) {
    if (text == toPlainText()) {
        return;
    }
    setPlainText(text);
    measuredWidth_ = -1;
    updateGeometry();
}

int WrappedText::heightAt(int width) const {
    const QMargins frame = contentsMargins();
    const int kept = keptLines_ * QFontMetrics(font()).lineSpacing() +
                     2 * static_cast<int>(std::ceil(document()->documentMargin())) + frame.top() +
                     frame.bottom();
    if (width <= 0 || toPlainText().isEmpty()) {
        return kept;
    }
    // A layout asks the same width again and again: the text is laid out once for it.
    if (width != measuredWidth_) {
        // Given its font and width before its layout, which then lays it out once.
        const std::unique_ptr<QTextDocument> laidOut(document()->clone());
        laidOut->setDefaultFont(font());
        laidOut->setTextWidth(std::max(width - frame.left() - frame.right(), 1));
        UnbrokenLayout::install(laidOut.get());
        measuredWidth_ = width;
        measuredHeight_ =
            static_cast<int>(std::ceil(laidOut->size().height())) + frame.top() + frame.bottom();
    }
    return std::max(measuredHeight_, kept);
}

int WrappedText::heightForWidth(int width) const {
    return heightAt(width);
}

QSize WrappedText::sizeHint() const {
    const int width = QTextEdit::sizeHint().width();
    return {width, heightAt(width)};
}

QSize WrappedText::minimumSizeHint() const {
    return {QFontMetrics(font()).averageCharWidth() * 10, heightAt(0)};
}

bool WrappedText::showsWholeText() const {
    // The scroll bar is never shown, but its range still says how much lies out of view.
    return verticalScrollBar()->maximum() == 0;
}

void WrappedText::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measuredWidth_ = -1;
        updateGeometry();
    }
}

} // namespace orvaline
