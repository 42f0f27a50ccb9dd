// Each planet's name gets a row of its own, on the panel's row pitch, so that a name stands level
// with its hour whatever the font's line height; the ruler text stays one string, for a reader.
#include "main/ruler_column.h"

#include "base/engine_text.h"
#include "main/running_hour_look.h"
#include "widgets/window_fonts.h"
#include "widgets/window_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace orvaline {

namespace {
constexpr qreal rulerPointSize = 12.75;
// Below this the names grow hard to read; a name cut at its end reads better than none.
constexpr qreal smallestPointSize = 6;

QString nameOf(Planet planet) {
    return toQString(planetName(planet));
}

// How far a name's first glyph reaches left of where the name starts ("J", "V" in some faces).
int leftOverhang(const QFont& font, const QString& name) {
    return std::max(0, -inkBounds(font, name).left());
}

// The width a name's ink needs, its overhangs included.
int inkWidth(const QFont& font, const QString& name) {
    const QRect ink = inkBounds(font, name);
    return leftOverhang(font, name) +
           std::max(QFontMetrics(font).horizontalAdvance(name), ink.right() + 1);
}

} // namespace

RulerColumn::RulerColumn(const QString& accessibleName, const QRect& geometry, int rowHeight,
                         QWidget* parent)
    : QFrame(parent) {
    setGeometry(geometry);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAccessibleName(accessibleName);
    // Fitted when the first names arrive: the column starts empty, and measuring now would load
    // a face that nothing on the first screen draws.
    setFont(arialBlackFont(rulerPointSize));

    for (int row = 0; row < rowCount; ++row) {
        auto* label = new QLabel(this);
        label->setObjectName(rowName(row));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(0, row * rowHeight, geometry.width(), rowHeight);
        rows_.append(label);
    }
}

QString RulerColumn::rowName(int row) {
    return QStringLiteral("row%1").arg(row + 1);
}

void RulerColumn::showRulers(Planet first) {
    if (!fontFitted_) {
        fitFontToWidth();
        fontFitted_ = true;
    }
    const HourRulers planets = rulerSequence(first);
    for (int row = 0; row < rowCount; ++row) {
        const QString name = nameOf(planets[static_cast<std::size_t>(row)]);
        rows_[row]->setText(name);
        showRowLook(row, row == highlightedRow_);
    }
    text_ = toQString(rulerText(first));
    setAccessibleDescription(text_);
}

void RulerColumn::highlightRow(int row, HourMark mark) {
    if (row < -1 || row >= rowCount) {
        row = -1;
    }
    const int previous = highlightedRow_;
    highlightedRow_ = row;
    mark_ = mark;
    if (previous >= 0) {
        showRowLook(previous, false);
    }
    if (row >= 0) {
        showRowLook(row, true);
    }
}

// The face is already a black weight: bold is asked for only where the name still fits the
// column with it, so that no name is ever cut.
void RulerColumn::showRowLook(int row, bool highlighted) {
    QLabel* label = rows_[row];
    QFont look = font();
    if (highlighted) {
        QFont bold = look;
        bold.setBold(true);
        if (inkWidth(bold, label->text()) <= width()) {
            look = bold;
        }
    }
    label->setFont(look);
    label->setContentsMargins(leftOverhang(look, label->text()), 0, 0, 0);
    label->setAutoFillBackground(highlighted);
    if (highlighted) {
        QPalette band = label->palette();
        band.setColor(QPalette::Window, runningHourBand());
        label->setPalette(band);
    }
    label->setAccessibleDescription(highlighted ? hourMarkDescription(mark_) : QString());
}

void RulerColumn::fitFontToWidth() {
    // A stand-in font may be wider than Arial Black; shrink it rather than clip a name.
    setFont(shrunkToFit(font(), smallestPointSize, [this](const QFont& font) {
        return std::ranges::all_of(chaldeanOrder, [&](Planet planet) {
            return inkWidth(font, nameOf(planet)) <= width();
        });
    }));
}

} // namespace orvaline
