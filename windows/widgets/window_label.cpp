// Labels keep the box their window gives them rather than a place a layout would choose. The
// fonts that stand in for the windows' faces are wider or taller on some machines, so a label whose
// text would be cut in its box takes a smaller size of its font instead, as the ruler columns do.
#include "widgets/window_label.h"

#include "widgets/window_fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

constexpr qreal smallestPointSize = 5;

// The part of the label's width that shows: inside its container, and left of a control that the
// window lays over the label's right end.
int shownWidth(const QLabel* label, int coveredFrom) {
    const QWidget* container = label->parentWidget();
    int width =
        container ? std::min(label->width(), container->width() - label->x()) : label->width();
    if (coveredFrom > 0) {
        width = std::min(width, coveredFrom - label->x());
    }
    return width;
}

// Where the ink of a text laid out as a label lays it out (wrapped at the width, or on one line)
// reaches beyond the lines' advances: glyphs such as "J" or "V" overhang their start.
struct TextExtent {
    int leftOverhang = 0;
    int topOverhang = 0; // accents on capitals may reach above the font's ascent
    int width = 0;       // of the widest line, overhangs included
    int height = 0;      // from the top of the first line to the lowest ink of the last
};

// A text that a label shows on one line: no wrapping, and no line break of its own.
bool isOneLine(const QString& text, bool wrap) {
    return !wrap && !text.contains(QLatin1Char('\n')) && !text.contains(QChar::LineSeparator) &&
           !text.contains(QChar::ParagraphSeparator);
}

TextExtent extentOf(const QString& text, const QFont& font, int wrapWidth, bool wrap) {
    const QFontMetrics metrics(font);
    TextExtent extent;
    int right = 0;
    int top = 0;
    int bottom = 0;
    // Lines stand where a label's painter puts them: each one whole pixel below the leading
    // after the line before.
    qreal y = 0;
    auto takeLine = [&](const QString& shown, qreal ascent, bool first) {
        y = std::ceil(y + metrics.leading());
        const QRect ink = inkBounds(font, shown);
        const int baseline = qRound(y + ascent);
        extent.leftOverhang = std::max(extent.leftOverhang, -ink.left());
        right = std::max({right, metrics.horizontalAdvance(shown), ink.right() + 1});
        if (first) {
            top = baseline + ink.top();
        }
        // A line's descent holds ink only under letters that reach below the baseline, so it
        // is the ink that must fit, not the whole line.
        bottom = std::max(bottom, baseline + ink.bottom() + 1);
    };
    if (isOneLine(text, wrap)) {
        // Most labels: the one line is the whole text, and laying it out would only shape it
        // once more.
        takeLine(text.trimmed(), QFontMetricsF(font).ascent(), true);
    } else {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth);
            takeLine(text.mid(line.textStart(), line.textLength()).trimmed(), line.ascent(),
                     line.lineNumber() == 0);
            y += line.height();
        }
        layout.endLayout();
    }
    extent.width = extent.leftOverhang + right;
    extent.topOverhang = std::max(0, -top);
    extent.height = extent.topOverhang + bottom;
    return extent;
}

// Shrinks the font until the text's ink fits the part of the box that shows, and moves the text
// right and down by the overhang of its first glyphs.
void fitText(QLabel* label, int coveredFrom) {
    const int width = shownWidth(label, coveredFrom);
    TextExtent extent;
    const QFont font = shrunkToFit(label->font(), smallestPointSize, [&](const QFont& font) {
        extent = extentOf(label->text(), font, label->width(), label->wordWrap());
        if (extent.leftOverhang > 0) {
            extent = extentOf(label->text(), font, label->width() - extent.leftOverhang,
                              label->wordWrap());
        }
        return extent.width <= width && extent.height <= label->height();
    });
    if (font != label->font()) {
        label->setFont(font);
    }
    if (extent.leftOverhang > 0 || extent.topOverhang > 0) {
        label->setContentsMargins(extent.leftOverhang, extent.topOverhang, 0, 0);
    }
}

} // namespace

QRect inkBounds(const QFont& font, const QString& text) {
    return QFontMetricsF(font).tightBoundingRect(text).toAlignedRect();
}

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
        fitText(label, style.coveredFrom);
    }
    return label;
}

} // namespace orvaline
