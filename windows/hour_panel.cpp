// Builds a panel on the row grid of the original form: rows 360 twips apart, each boundary
// time standing on its line between the two rows it separates.
#include "hour_panel.h"

#include "ruler_column.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace orvaline {

namespace {

constexpr int rowPitch = 360;
constexpr int firstLine = 600;

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(alignment | Qt::AlignTop);
    // Cells show what the user typed: never let "<b>" or "&amp;" be read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void addLine(QWidget* parent, int left, int right, int y) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(px(left), px(y), px(right - left), 1);
}

} // namespace

HourPanel::HourPanel(const HourPanelLayout& layout, QWidget* parent)
    : QGroupBox(layout.title, parent) {
    setObjectName(layout.objectName);
    setGeometry(layout.geometry);
    setFlat(false);

    const QString index = QStringLiteral("(%1)").arg(layout.headerIndex);
    addLabel(this, QStringLiteral("Label25") + index, QStringLiteral("Heure n\u00b0"),
             twipsRect(240, 240, 735, 255), Qt::AlignLeft);
    addLabel(this, QStringLiteral("Label26") + index, QStringLiteral("Debut"),
             twipsRect(1080, 240, 495, 255), Qt::AlignLeft);
    addLabel(this, QStringLiteral("Label27") + index, QStringLiteral("Heure de :"),
             twipsRect(2160, 240, 855, 255), Qt::AlignLeft);

    auto* bar = new QFrame(this);
    bar->setObjectName(layout.barName);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, layout.barColour);
    bar->setPalette(barPalette);
    bar->setGeometry(twipsRect(120, firstLine, 135, 4335));

    for (int row = 0; row < RulerColumn::rowCount; ++row) {
        const int number = layout.firstHourNumber + row;
        addLabel(this, QStringLiteral("Label%1").arg(number), QString::number(number),
                 twipsRect(360, 720 + rowPitch * row, 255, 255), Qt::AlignHCenter);
    }

    for (int slot = 0; slot < boundariesPerSide; ++slot) {
        const int line = firstLine + rowPitch * slot;
        const int cellTop = line - 120;
        addLine(this, 240, 960, line);
        addLine(this, 1800, 2040, line);
        const QString& suffix = layout.cellSuffixes.at(slot);
        hourCells_[slot] = addLabel(this, QStringLiteral("h") + suffix, QString(),
                                    twipsRect(960, cellTop, 375, 255), Qt::AlignHCenter);
        addLabel(this, QStringLiteral("Label28(%1)").arg(layout.firstSeparatorIndex + slot),
                 QStringLiteral("h"), twipsRect(1320, cellTop, 135, 255), Qt::AlignLeft);
        minuteCells_[slot] = addLabel(this, QStringLiteral("m") + suffix, QString(),
                                      twipsRect(1440, cellTop, 375, 255), Qt::AlignHCenter);
    }

    rulerColumn_ = new RulerColumn(layout.rulerAccessibleName,
                                   twipsRect(2040, firstLine, 1215, 4335), px(rowPitch), this);
    rulerColumn_->setObjectName(layout.rulerName);
}

void HourPanel::showBoundaries(const std::array<HourBoundary, boundariesPerSide>& boundaries,
                               const std::u16string& rulerText) {
    rulerColumn_->setText(QString::fromStdU16String(rulerText));
    for (int slot = 0; slot < boundariesPerSide; ++slot) {
        hourCells_[slot]->setText(QString::fromStdU16String(boundaries[slot].hour.displayText()));
        minuteCells_[slot]->setText(
            QString::fromStdU16String(boundaries[slot].minute.displayText()));
    }
}

} // namespace orvaline

namespace orvaline {

// The rows are laid out from the panel's top edge, as on a classic frame whose title sits in its
// top border. Styles that draw the title above the border would push the border through the
// headers, so the panel draws its frame itself.
void HourPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int titleMiddle = metrics.height() / 2;
    const QRect border = rect().adjusted(0, titleMiddle, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 1, 1));

    const int titleLeft = px(120);
    const QRect titleRect(titleLeft, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(titleRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title());
}

} // namespace orvaline
