// The text is laid out by a copy of the document at the width asked: the height follows the
// width, as a label's does, with no scroll bar ever shown.
#include "widgets/wrapped_text.h"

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
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read by the keys too, as a read-only field is: a click or Tab reaches it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fitHeight();
}

void WrappedText::setText(const QString& text) {
    if (text == toPlainText()) {
        return;
    }
    setPlainText(text);
    fitHeight();
}

int WrappedText::heightAt(int width) const {
    const QMargins frame = contentsMargins();
    const std::unique_ptr<QTextDocument> laidOut(document()->clone());
    laidOut->setDefaultFont(font());
    laidOut->setTextWidth(std::max(width - frame.left() - frame.right(), 1));
    const int kept = keptLines_ * QFontMetrics(font()).lineSpacing() +
                     2 * static_cast<int>(std::ceil(document()->documentMargin()));
    return std::max(static_cast<int>(std::ceil(laidOut->size().height())), kept) + frame.top() +
           frame.bottom();
}

int WrappedText::heightForWidth(int width) const {
    return heightAt(width);
}

QSize WrappedText::minimumSizeHint() const {
    return {QFontMetrics(font()).averageCharWidth() * 10, minimumHeight()};
}

bool WrappedText::showsWholeText() const {
    // The scroll bar is never shown, but its range still says how much lies out of view.
    return verticalScrollBar()->maximum() == 0;
}

void WrappedText::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) {
        fitHeight();
    }
}

void WrappedText::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitHeight();
    }
}

void WrappedText::fitHeight() {
    // Fixed to the text's height at the present width: a layout then gives it exactly that.
    const int height = heightAt(width() > 0 ? width() : QTextEdit::sizeHint().width());
    if (height != minimumHeight() || height != maximumHeight()) {
        setFixedHeight(height);
    }
}

} // namespace orvaline
