// The forms showed the ruler text in a word-wrapping box whose line pitch happened to equal the
// row pitch. Fonts differ here, so each name gets its own row instead; the text stays one string.
#include "ruler_column.h"

#include "running_hour_look.h"
#include "window_fonts.h"
#include "window_label.h"

#include <QFontMetrics>
#include <QLabel>

namespace orvaline {

namespace {
constexpr qreal rulerPointSize = 12.75;
const QStringList widestNames{QStringLiteral("Saturne"), QStringLiteral("Jupiter"),
                              QStringLiteral("Mercure"), QStringLiteral("Soleil"),
                              QStringLiteral("V\u00e9nus")};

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
        label->setObjectName(QStringLiteral("row%1").arg(row + 1));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(0, row * rowHeight, geometry.width(), rowHeight);
        rows_.append(label);
    }
}

void RulerColumn::setText(const QString& text) {
    if (!fontFitted_) {
        fitFontToWidth();
        fontFitted_ = true;
    }
    text_ = text;
    const QStringList names = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int row = 0; row < rowCount; ++row) {
        const QString name = row < names.size() ? names[row] : QString();
        rows_[row]->setText(name);
        showRowLook(row, row == highlightedRow_);
    }
    setAccessibleDescription(text);
}

void RulerColumn::highlightRow(int row) {
    if (row < -1 || row >= rowCount) {
        row = -1;
    }
    const int previous = highlightedRow_;
    highlightedRow_ = row;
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
    label->setAccessibleDescription(highlighted ? runningHourDescription() : QString());
}

void RulerColumn::fitFontToWidth() {
    QFont font = this->font();
    auto widest = [&font] {
        int most = 0;
        for (const QString& name : widestNames) {
            most = std::max(most, inkWidth(font, name));
        }
        return most;
    };
    // A stand-in font may be wider than Arial Black; shrink it rather than clip a name.
    while (widest() > width() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    setFont(font);
}

} // namespace orvaline
