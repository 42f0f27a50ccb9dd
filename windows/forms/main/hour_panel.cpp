// Builds a panel on its row grid: rows 360 twips apart, each boundary time standing on its line
// between the two rows it separates.
#include "main/hour_panel.h"

#include "base/engine_text.h"
#include "main/boundary_lines.h"
#include "main/ruler_column.h"
#include "main/running_hour_look.h"
#include "widgets/boundary_cell.h"
#include "widgets/crisp_lines.h"
#include "widgets/twips.h"
#include "widgets/window_label.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

constexpr int rowPitch = 360;
constexpr int firstLine = 600;

// What differs between "Jour" and "Nuit".
struct SideTraits {
    QString title;
    QColor barColour;
    int firstHourNumber;     // of the top row: the day begins with hour 1, the night with 13
    int lastBoundaryNumber;  // the hour that the bottom boundary begins: the other side's first
    int headerIndex;         // index of this panel's member of each header pair Label25..Label27
    int firstSeparatorIndex; // first index of this panel's "h" labels in the group Label28
    QString rulerAccessibleName;
    // What a screen reader calls the bar and the lines: without a name of their own, Qt would
    // give them the panel's title, and so would it every empty cell.
    QString barAccessibleName;
    QString linesAccessibleName;
};

SideTraits traitsOf(PanelSide side) {
    if (side == PanelSide::Day) {
        return {QStringLiteral("Jour"),
                QColor(255, 255, 255),
                1,
                13,
                0,
                0,
                QStringLiteral("Planètes des heures du jour"),
                QStringLiteral("Barre du jour"),
                QStringLiteral("Traits des heures du jour")};
    }
    return {QStringLiteral("Nuit"),
            QColor(0, 0, 0),
            13,
            1,
            1,
            boundariesPerSide,
            QStringLiteral("Planètes des heures de la nuit"),
            QStringLiteral("Barre de la nuit"),
            QStringLiteral("Traits des heures de la nuit")};
}

// The name after "h" and "m" of the cells of a slot.
QString cellSuffix(const SideTraits& traits, int slot) {
    if (slot == 0) {
        return QStringLiteral("%1(0)").arg(traits.firstHourNumber);
    }
    if (slot == boundariesPerSide - 1) {
        return QStringLiteral("%1(1)").arg(traits.lastBoundaryNumber);
    }
    return QString::number(traits.firstHourNumber + slot);
}

// An empty cell's accessible name says what it is; a filled one is read by its text.
const QString& emptyHourCellName() {
    static const QString name = QStringLiteral("heure vide");
    return name;
}

const QString& emptyMinuteCellName() {
    static const QString name = QStringLiteral("minutes vides");
    return name;
}

void showCellText(QLabel* cell, const QString& text, const QString& emptyName) {
    cell->setText(text);
    cell->setAccessibleName(text.isEmpty() ? emptyName : QString());
}

QLabel* addCell(QWidget* parent, const QString& name, const QRect& box, const QString& emptyName) {
    auto* cell = new BoundaryCell(parent);
    cell->setObjectName(name);
    cell->setGeometry(box);
    cell->setAccessibleName(emptyName);
    return cell;
}

void addLine(BoundaryLines* lines, int left, int right, int y) {
    lines->addLine(QRect(px(left), px(y), px(right - left), 1));
}

// What a screen reader hears beside a label's text: the mark, then the calendar day.
QString descriptionOf(bool marked, HourMark mark, const QString& day) {
    QStringList parts;
    if (marked) {
        parts.append(hourMarkDescription(mark));
    }
    if (!day.isEmpty()) {
        parts.append(day);
    }
    return parts.join(QStringLiteral(", "));
}

void showAsMarked(QLabel* label, bool marked, HourMark mark, const QString& day = QString()) {
    QFont font = label->font();
    font.setBold(marked);
    label->setFont(font);
    label->setAccessibleDescription(descriptionOf(marked, mark, day));
}

// The bar's place in the panel, and the margin between it and the hour numbers, where the mark of
// midnight points at its row.
constexpr int barLeft = 120;
constexpr int barWidth = 135;
constexpr int barHeight = 4335;
constexpr int numbersLeft = 360;

// A blue that stands out from the night's black bar, the day's white one and the band, at any
// scale.
QColor afterMidnightColour() {
    return {40, 100, 220};
}

// Over the bar from midnight down: the bar turns blue there, and an arrowhead in the margin
// points at the moment midnight falls. Transparent elsewhere, so the lines show through.
class MidnightMark : public QWidget {
public:
    explicit MidnightMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("minuit"));
        setAccessibleName(QStringLiteral("Minuit"));
        hide();
    }

    // The height of the arrowhead, whose middle is the widget's top plus half of it.
    static int arrowHeight() { return px(150); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int half = arrowHeight() / 2;
        const int bar = px(barWidth);
        painter.fillRect(QRect(0, half, bar, height() - half), afterMidnightColour());
        QPolygon arrow;
        arrow << QPoint(bar, 0) << QPoint(width(), half) << QPoint(bar, 2 * half);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(afterMidnightColour());
        painter.drawPolygon(arrow);
    }
};

// The band behind a running hour: its row from the bar to the ruler column, and the start time's
// cells, which stand on the row's top line, half above it.
QRegion bandOf(int row) {
    const int line = firstLine + rowPitch * row;
    QRegion band(twipsRect(255, line, 2040 - 255, rowPitch));
    band += twipsRect(960, line - 120, 1815 - 960, 255);
    return band;
}

} // namespace

QString hourCellName(PanelSide side, int slot) {
    return QStringLiteral("h") + cellSuffix(traitsOf(side), slot);
}

QString minuteCellName(PanelSide side, int slot) {
    return QStringLiteral("m") + cellSuffix(traitsOf(side), slot);
}

HourPanel::HourPanel(const HourPanelLayout& layout, QWidget* parent) : QGroupBox(parent) {
    const SideTraits traits = traitsOf(layout.side);
    setTitle(traits.title);
    setObjectName(layout.objectName);
    setGeometry(layout.geometry);
    setFlat(false);

    const QString index = QStringLiteral("(%1)").arg(traits.headerIndex);
    addLabel(this, QStringLiteral("Label25") + index, QStringLiteral("Heure n\u00b0"),
             twipsRect(240, 240, 735, 255));
    addLabel(this, QStringLiteral("Label26") + index, QStringLiteral("Debut"),
             twipsRect(1080, 240, 495, 255));
    addLabel(this, QStringLiteral("Label27") + index, QStringLiteral("Heure de :"),
             twipsRect(2160, 240, 855, 255));

    auto* bar = new QFrame(this);
    bar->setObjectName(layout.barName);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, traits.barColour);
    bar->setPalette(barPalette);
    bar->setGeometry(twipsRect(barLeft, firstLine, barWidth, barHeight));
    bar->setAccessibleName(traits.barAccessibleName);

    for (int row = 0; row < RulerColumn::rowCount; ++row) {
        const int number = traits.firstHourNumber + row;
        hourNumbers_[row] = addLabel(
            this, QStringLiteral("Label%1").arg(number), QString::number(number),
            twipsRect(360, 720 + rowPitch * row, 255, 255), {.alignment = Qt::AlignHCenter});
    }

    // Over the bar and the hour numbers, under the cells, as the lines' own widgets stood.
    auto* lines = new BoundaryLines(this);
    lines->setAccessibleName(traits.linesAccessibleName);
    for (int slot = 0; slot < boundariesPerSide; ++slot) {
        const int line = firstLine + rowPitch * slot;
        addLine(lines, 240, 960, line);
        addLine(lines, 1800, 2040, line);
    }
    for (int slot = 0; slot < boundariesPerSide; ++slot) {
        const int line = firstLine + rowPitch * slot;
        const int cellTop = line - 120;
        hourCells_[slot] = addCell(this, hourCellName(layout.side, slot),
                                   twipsRect(960, cellTop, 375, 255), emptyHourCellName());
        separators_[slot] =
            addLabel(this, QStringLiteral("Label28(%1)").arg(traits.firstSeparatorIndex + slot),
                     QStringLiteral("h"), twipsRect(1320, cellTop, 135, 255));
        minuteCells_[slot] = addCell(this, minuteCellName(layout.side, slot),
                                     twipsRect(1440, cellTop, 375, 255), emptyMinuteCellName());
    }

    rulerColumn_ = new RulerColumn(traits.rulerAccessibleName,
                                   twipsRect(2040, firstLine, 1215, 4335), px(rowPitch), this);
    rulerColumn_->setObjectName(layout.rulerName);
    midnightMark_ = new MidnightMark(this);
}

void HourPanel::showBoundaries(const std::array<HourBoundary, boundariesPerSide>& boundaries,
                               Planet firstRuler) {
    rulerColumn_->showRulers(firstRuler);
    for (int slot = 0; slot < boundariesPerSide; ++slot) {
        showCellText(hourCells_[slot], toQString(boundaries[slot].hour.displayText()),
                     emptyHourCellName());
        showCellText(minuteCells_[slot], toQString(boundaries[slot].minute.displayText()),
                     emptyMinuteCellName());
    }
}

void HourPanel::highlightRow(int row, HourMark mark) {
    if (row < -1 || row >= RulerColumn::rowCount) {
        row = -1;
    }
    if (row == highlightedRow_ && mark == mark_) {
        return;
    }
    auto show = [this](int shown, bool marked) {
        if (shown < 0) {
            return;
        }
        showAsMarked(hourNumbers_[shown], marked, mark_);
        showAsMarked(hourCells_[shown], marked, mark_, slotDays_[shown]);
        showAsMarked(separators_[shown], marked, mark_);
        showAsMarked(minuteCells_[shown], marked, mark_, slotDays_[shown]);
        update(bandOf(shown));
    };
    show(highlightedRow_, false);
    highlightedRow_ = row;
    mark_ = mark;
    show(highlightedRow_, true);
    rulerColumn_->highlightRow(row, mark);
}

void HourPanel::showCalendar(const PanelCalendar& calendar) {
    slotDays_ = calendar.slotDays;
    for (int slot = 0; slot < boundariesPerSide; ++slot) {
        describeSlot(slot);
    }
    if (calendar.midnightRow < 0 || calendar.midnightRow >= RulerColumn::rowCount) {
        midnightMark_->hide();
        return;
    }
    const int top = px(firstLine);
    const int bottom = top + px(barHeight);
    const int midnight =
        std::clamp(top + static_cast<int>(std::lround((calendar.midnightRow + calendar.fraction) *
                                                      px(rowPitch))),
                   top, bottom);
    const int half = MidnightMark::arrowHeight() / 2;
    midnightMark_->setGeometry(px(barLeft), midnight - half, px(numbersLeft - barLeft) - 1,
                               bottom - midnight + half);
    midnightMark_->setToolTip(calendar.newDate);
    midnightMark_->setAccessibleDescription(calendar.newDate);
    midnightMark_->show();
    midnightMark_->update();
}

void HourPanel::describeSlot(int slot) {
    const bool marked = slot == highlightedRow_;
    const QString description = descriptionOf(marked, mark_, slotDays_[slot]);
    hourCells_[slot]->setAccessibleDescription(description);
    minuteCells_[slot]->setAccessibleDescription(description);
}

// The rows are laid out from the panel's top edge, as on a classic frame whose title sits in its
// top border. Styles that draw the title above the border would push the border through the
// headers, so the panel draws its frame itself.
void HourPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int titleMiddle = metrics.height() / 2;
    // Etched: a dark ring with a light one a pixel to the right and below, both inside the panel.
    const QRect dark = rect().adjusted(0, titleMiddle, -1, -1);
    fillOutline(painter, dark, palette().color(QPalette::Mid));
    fillOutline(painter, dark.translated(1, 1), palette().color(QPalette::Light));

    const int titleLeft = px(120);
    const QRect titleRect(titleLeft, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(titleRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title());

    if (highlightedRow_ >= 0) {
        for (const QRect& part : bandOf(highlightedRow_)) {
            painter.fillRect(part, runningHourBand());
        }
    }
}

} // namespace orvaline
