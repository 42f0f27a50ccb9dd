// Labels keep the box of the form they come from: the windows lay out nothing themselves. The
// fonts that stand in for the form's faces are wider or taller on some machines, so a label whose
// text would be cut in its box takes a smaller size of its font instead, as the ruler columns do.
#include "window_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace orvaline {

namespace {

constexpr qreal smallestPointSize = 5;
constexpr qreal pointSizeStep = 0.25;

// The part of the label's width that its container shows.
int shownWidth(const QLabel* label) {
    const QWidget* container = label->parentWidget();
    return container ? std::min(label->width(), container->width() - label->x()) : label->width();
}

bool textFits(const QLabel* label, const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect box = label->contentsRect();
    const int width = std::min(box.width(), shownWidth(label));
    const int advance = metrics.horizontalAdvance(label->text());
    if (label->wordWrap() && advance > width) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, box.width(), QWIDGETSIZE_MAX),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
        return needed.width() <= width && needed.height() <= box.height();
    }
    // One line stands at the top of its box; its descent holds ink only under the letters that
    // reach below the baseline, so it is the ink that must fit, not the whole line.
    const QRect ink = metrics.tightBoundingRect(label->text());
    return advance <= width && metrics.ascent() + ink.bottom() < box.height();
}

void fitFont(QLabel* label) {
    QFont font = label->font();
    while (!textFits(label, font) && font.pointSizeF() - pointSizeStep >= smallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - pointSizeStep);
    }
    if (font != label->font()) {
        label->setFont(font);
    }
}

} // namespace

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& box,
                 const LabelStyle& style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(box);
    if (style.font) {
        label->setFont(*style.font);
    }
    label->setAlignment(style.alignment | Qt::AlignTop);
    label->setWordWrap(style.wordWrap);
    label->setTextFormat(Qt::PlainText);
    if (style.opaque) {
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Button);
        label->setForegroundRole(QPalette::ButtonText);
    }
    if (!text.isEmpty()) {
        fitFont(label);
    }
    return label;
}

} // namespace orvaline
