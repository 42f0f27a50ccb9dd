// QLineEdit measures its whole text at every paint (the bounding box of the text, for one height)
// and hands every glyph of it to the painter, although a field a few characters wide shows only
// the characters round the cursor. A pasted million-character text made each blink of the cursor
// shape the whole text again. Past a length no typed time or day name reaches, the field keeps
// QLineEdit's text, editing, clipboard and accessibility, and paints, blinks and places clicks
// itself from a layout of the characters round the cursor alone.
#include "widgets/entry_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace orvaline {

namespace {

// QLineEdit's own margins between its contents rectangle and its text.
constexpr int horizontalMargin = 2;

// A QLineEdit's positions are ints, and so its text's length.
int textLength(const QString& text) {
    return static_cast<int>(text.size());
}

// Moves a cut off the middle of a surrogate pair.
int cutBefore(const QString& text, int index) {
    if (index > 0 && index < text.size() && text.at(index).isLowSurrogate()) {
        return index - 1;
    }
    return index;
}

} // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
    // A QLineEdit caps its text at 32767 characters by default; the entry has no limit.
    setMaxLength(std::numeric_limits<int>::max());
    // QLineEdit leaves the paragraph's direction to be found from the text, and so scans the
    // whole text for its first letter at every blink of the cursor: all of a text of digits.
    // The window's fields run left to right; the key that a keyboard sends to say so fixes it.
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &leftToRight);
    connect(this, &QLineEdit::cursorPositionChanged, this, &EntryField::restartBlink);
    connect(this, &QLineEdit::textChanged, this, &EntryField::restartBlink);
}

EntryField::ShownPart EntryField::shownPart() const {
    ShownPart part;
    const QString full = displayText();
    const int cursor = cursorPosition();
    part.start = cutBefore(full, std::max(0, cursor - shownCharacters));
    const int end = cutBefore(full, std::min(textLength(full), cursor + shownCharacters));

    part.layout = std::make_unique<QTextLayout>(full.mid(part.start, end - part.start), font());
    QTextOption option = part.layout->textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    part.layout->setTextOption(option);
    part.layout->setCacheEnabled(true);
    part.layout->beginLayout();
    part.layout->createLine();
    part.layout->endLayout();

    QStyleOptionFrame panel;
    initStyleOption(&panel);
    part.contents = style()
                        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                        .marginsRemoved(textMargins());
    const int lineWidth = part.contents.width() - 2 * horizontalMargin;
    // The view scrolls as QLineEdit's does: it stays where it was while the cursor is in it, and
    // moves just enough to bring the cursor back into it.
    const QTextLine line = part.layout->lineAt(0);
    const int cursorX = qRound(line.cursorToX(cursor - part.start));
    int scroll = 0;
    if (leftIndex_ >= part.start && leftIndex_ <= end) {
        scroll = qRound(line.cursorToX(leftIndex_ - part.start));
    } else {
        scroll = leftIndex_ > cursor ? cursorX : cursorX - lineWidth + 1;
    }
    if (cursorX - scroll >= lineWidth) {
        scroll = cursorX - lineWidth + 1;
    } else if (cursorX < scroll) {
        scroll = cursorX;
    }
    if (end == full.size()) {
        scroll = std::min(scroll, std::max(0, qRound(line.naturalTextWidth()) - lineWidth + 1));
    }
    scroll = std::max(scroll, 0);
    part.leftIndex = part.start + line.xToCursor(scroll, QTextLine::CursorOnCharacter);
    const QFontMetrics metrics = fontMetrics();
    part.topLeft = QPoint(part.contents.x() + horizontalMargin - scroll,
                          part.contents.y() + (part.contents.height() - metrics.height() + 1) / 2);
    return part;
}

int EntryField::positionAt(const QPoint& point) const {
    const ShownPart part = shownPart();
    return part.start + part.layout->lineAt(0).xToCursor(point.x() - part.topLeft.x());
}

void EntryField::paintEvent(QPaintEvent* event) {
    if (!showsLongText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const ShownPart part = shownPart();
    leftIndex_ = part.leftIndex;
    painter.setClipRect(part.contents);
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const int from = std::max(selectionStart() - part.start, 0);
        const int to = std::min(selectionEnd() - part.start, textLength(part.layout->text()));
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = from;
            range.length = to - from;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections.append(range);
        }
    }
    painter.setPen(palette().color(QPalette::Text));
    part.layout->draw(&painter, part.topLeft, selections, part.contents);
    if (hasFocus() && blinkOn_ && !isReadOnly()) {
        part.layout->drawCursor(&painter, part.topLeft, cursorPosition() - part.start,
                                style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
    }
    if (hasFocus() && !blinkTimer_.isActive() && QApplication::cursorFlashTime() > 0) {
        blinkTimer_.start(QApplication::cursorFlashTime() / 2, this);
    }
}

// QLineEdit places clicks by the scroll of its own painting, which a long text does not use.
void EntryField::mousePressEvent(QMouseEvent* event) {
    if (!showsLongText() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const int position = positionAt(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        const int anchor = hasSelectedText() && selectionStart() == cursorPosition()
                               ? selectionEnd()
                               : (hasSelectedText() ? selectionStart() : cursorPosition());
        setSelection(anchor, position - anchor);
        dragAnchor_ = anchor;
    } else {
        setCursorPosition(position);
        dragAnchor_ = position;
    }
    event->accept();
}

void EntryField::mouseMoveEvent(QMouseEvent* event) {
    if (!showsLongText() || !(event->buttons() & Qt::LeftButton) || dragAnchor_ < 0) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const int position = positionAt(event->position().toPoint());
    setSelection(dragAnchor_, position - dragAnchor_);
    event->accept();
}

void EntryField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!showsLongText() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    setCursorPosition(positionAt(event->position().toPoint()));
    cursorWordBackward(false);
    cursorWordForward(true);
    event->accept();
}

QVariant EntryField::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle && showsLongText()) {
        const ShownPart part = shownPart();
        const QTextLine line = part.layout->lineAt(0);
        const int x = qRound(line.cursorToX(cursorPosition() - part.start));
        return QRect(part.topLeft.x() + x, part.topLeft.y(), 1, qRound(line.height()));
    }
    return QLineEdit::inputMethodQuery(query);
}

void EntryField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    restartBlink();
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    blinkTimer_.stop();
    dragAnchor_ = -1;
}

void EntryField::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blinkTimer_.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    if (!hasFocus() || !showsLongText()) {
        blinkTimer_.stop();
        return;
    }
    blinkOn_ = !blinkOn_;
    update();
}

// A cursor that has just moved shows at once, as QLineEdit's does.
void EntryField::restartBlink() {
    blinkOn_ = true;
    blinkTimer_.stop();
    if (showsLongText()) {
        update();
    }
}

} // namespace orvaline
