// The texts kept are those of the rows shown lately: the list's own rows change at each
// keystroke, but its first ones often stay (typing on in "Par" keeps Paris on top), and the list
// forgets them all past a few hundred.
#include "widgets/static_text_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace orvaline {

namespace {

constexpr qsizetype mostKept = 256;

} // namespace

StaticTextDelegate::StaticTextDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

const QStaticText& StaticTextDelegate::laidOut(const QString& text, const QFont& font,
                                               int width) const {
    // The font's key is a text built anew at each call: built once for the font of the rows.
    if (font != keyedFont_) {
        keyedFont_ = font;
        fontKey_ = font.key();
    }
    Key key{text, width, fontKey_};
    const auto found = laidOut_.constFind(key);
    if (found != laidOut_.cend()) {
        return *found;
    }
    if (laidOut_.size() >= mostKept) {
        laidOut_.clear();
    }
    const QFontMetrics metrics(font);
    QStaticText shown(metrics.horizontalAdvance(text) <= width
                          ? text
                          : metrics.elidedText(text, Qt::ElideRight, width));
    shown.setTextFormat(Qt::PlainText);
    shown.setPerformanceHint(QStaticText::AggressiveCaching);
    shown.prepare(QTransform(), font);
    return *laidOut_.insert(key, shown);
}

void StaticTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        !option.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
        : option.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                      : QPalette::Inactive;
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    }
    // The text as Qt's delegate places it: past the focus frame's margin, centred in height.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;
    const QRect box = option.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& text =
        laidOut(index.data(Qt::DisplayRole).toString(), option.font, box.width());
    const QSizeF size = text.size();
    // The view sets no pen for the rows it draws next: each row sets its own.
    painter->setFont(option.font);
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(QPointF(box.left(), box.top() + (box.height() - size.height()) / 2),
                            text);
}

QSize StaticTextDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    if (rowHeight_ < 0 || option.font != measuredFont_) {
        rowHeight_ = QStyledItemDelegate::sizeHint(option, index).height();
        measuredFont_ = option.font;
    }
    return {option.rect.width(), rowHeight_};
}

} // namespace orvaline
