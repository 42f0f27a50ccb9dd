// The forms showed the ruler text in a word-wrapping box whose line pitch happened to equal the
// row pitch. Fonts differ here, so each name gets its own row instead; the text stays one string.
#include "ruler_column.h"

#include "window_fonts.h"

#include <QFontMetrics>
#include <QLabel>

namespace orvaline {

namespace {
constexpr qreal rulerPointSize = 12.75;
const QStringList widestNames{QStringLiteral("Saturne"), QStringLiteral("Jupiter"),
                              QStringLiteral("Mercure"), QStringLiteral("Soleil"),
                              QStringLiteral("V\u00e9nus")};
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
        rows_[row]->setText(row < names.size() ? names[row] : QString());
    }
    setAccessibleDescription(text);
}

void RulerColumn::fitFontToWidth() {
    QFont font = this->font();
    auto widest = [&font] {
        const QFontMetrics metrics(font);
        int most = 0;
        for (const QString& name : widestNames) {
            most = std::max(most, metrics.horizontalAdvance(name));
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
