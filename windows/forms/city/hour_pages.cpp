// Everything is measured in millimetres and points and turned into the device's pixels, so that a
// printer's page and a PDF's are the same page. The text is drawn in reading order (a day's
// heading, its sun, its Moon, then its hours from the first), which is also the order a reader of
// the PDF's text finds it in. Hours on another calendar day than the planetary day's are shaded,
// and the line under the grid names that day: a printed night never sends anyone to act a day
// early.
#include "city/hour_pages.h"

#include "base/engine_text.h"
#include "requests/program_name.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace orvaline {

namespace {

// Taken off all four sides by setUpPages: A4's 210 by 297 mm leaves 186 by 273 mm to draw on.
constexpr double marginMm = 12.0;
constexpr double bodyPoints = 9.0; // nothing smaller on the page
constexpr double headingPoints = 10.0;
constexpr double titlePoints = 13.0;
// One row holds the twelve hours of the day or of the night, so a day's hours fill indices 0 to
// 23, the night's from 12 on.
constexpr int columns = 12;
// Dots per inch: at 300, a millimetre is 300 / 25.4, about 11.8 pixels.
constexpr int pdfResolution = 300;

const QColor otherDayShade(226, 226, 226);
const QColor gridLine(150, 150, 150);

// Reads the device's size and resolution once, when built, so the page layout and resolution must
// be set before. Width and height are those of the area inside the margins, whose top left corner
// is the painter's origin.
class PageGeometry {
public:
    explicit PageGeometry(const QPaintDevice& device)
        : pixelsPerMm_(device.logicalDpiY() / 25.4), width_(device.width()),
          height_(device.height()) {}

    double mm(double millimetres) const { return millimetres * pixelsPerMm_; }
    double width() const { return width_; }
    double height() const { return height_; }

private:
    double pixelsPerMm_;
    double width_;
    double height_;
};

// Sizes are in points, which the painter turns into pixels at its device's resolution. The style
// hint steers the choice of another sans serif face where the family isn't installed.
QFont pageFont(double points, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// One line of text in a band from the top; returns the band's height.
double textLine(QPainter& painter, const QRectF& band, const QString& text, const QFont& font,
                Qt::Alignment alignment = Qt::AlignLeft) {
    painter.setFont(font);
    // Measured for the painter's own device: metrics for the screen would give a height far too
    // small at a printer's resolution. The band's own height is never read, which is why callers
    // may pass 0.
    const double height = QFontMetricsF(font, painter.device()).height();
    painter.drawText(QRectF(band.left(), band.top(), band.width(), height),
                     static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    return height;
}

// Draws a label column of 11 mm, then twelve equal cells, each with its start time above its
// ruler. On a 186 mm wide page a cell is (186 - 11) / 12, about 14.6 mm. The day must have its
// hours: paintDay returns before calling this when it has none.
void paintHourRow(QPainter& painter, const PageGeometry& page, const PrintedDay& day, bool night,
                  const QRectF& row) {
    const double labelWidth = page.mm(11);
    const double cellWidth = (row.width() - labelWidth) / columns;
    const QFont body = pageFont(bodyPoints);
    const QFont bold = pageFont(bodyPoints, true);
    painter.setFont(bold);
    painter.drawText(QRectF(row.left(), row.top(), labelWidth, row.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     night ? QStringLiteral("Nuit") : QStringLiteral("Jour"));
    const double lineHeight = row.height() / 2;
    for (int k = 0; k < columns; ++k) {
        // The night's hours follow the day's in one list: k = 3 is entry 3 by day and entry 15 by
        // night.
        const auto at = static_cast<std::size_t>(night ? columns + k : k);
        const PrintedHour& hour = day.hours[at];
        const QRectF cell(row.left() + labelWidth + k * cellWidth, row.top(), cellWidth,
                          row.height());
        // Filled before the border and the texts, which the shade would otherwise cover.
        if (hour.otherDay) {
            painter.fillRect(cell, otherDayShade);
        }
        painter.setPen(gridLine);
        painter.drawRect(cell);
        // Text is drawn with the pen too. Black again after the grey border, it also leaves the
        // painter ready for the texts that follow the row.
        painter.setPen(Qt::black);
        painter.setFont(bold);
        painter.drawText(QRectF(cell.left(), cell.top(), cell.width(), lineHeight), Qt::AlignCenter,
                         hour.start);
        painter.setFont(body);
        painter.drawText(QRectF(cell.left(), cell.top() + lineHeight, cell.width(), lineHeight),
                         Qt::AlignCenter, toQString(planetName(hour.ruler)));
    }
}

// Works down the block with y, each part adding the height it took, so that a missing part leaves
// no gap.
void paintDay(QPainter& painter, const PageGeometry& page, const PrintedDay& day,
              const QRectF& block) {
    double y = block.top();
    const QRectF band(block.left(), y, block.width(), block.height());
    // The heading on the left of the first line, the sun on its right.
    textLine(painter, band, day.heading, pageFont(headingPoints, true));
    // Only this call moves y on, since the heading and the sun stand on the same line.
    y += textLine(painter, band, day.sun, pageFont(bodyPoints), Qt::AlignRight);
    // Whichever notes there are share one line, in this order, parted by middle dots; with none,
    // the line takes no height.
    QStringList notes;
    if (!day.moon.isEmpty()) {
        notes.append(day.moon);
    }
    if (!day.clockChange.isEmpty()) {
        notes.append(day.clockChange);
    }
    if (!day.hasHours) {
        notes.append(day.noHours);
    }
    if (!notes.isEmpty()) {
        y += textLine(painter, QRectF(block.left(), y, block.width(), 0),
                      notes.join(QStringLiteral(" \u00b7 ")), pageFont(bodyPoints));
    }
    if (!day.hasHours) {
        return;
    }
    y += page.mm(0.8);
    // Two body lines and 0.6 mm to spare: paintHourRow halves this, so each text gets a full line
    // and 0.3 mm more.
    const double rowHeight =
        2 * QFontMetricsF(pageFont(bodyPoints), painter.device()).height() + page.mm(0.6);
    paintHourRow(painter, page, day, false, QRectF(block.left(), y, block.width(), rowHeight));
    y += rowHeight;
    paintHourRow(painter, page, day, true, QRectF(block.left(), y, block.width(), rowHeight));
    y += rowHeight;
    if (!day.afterMidnight.isEmpty()) {
        textLine(painter, QRectF(block.left(), y, block.width(), 0), day.afterMidnight,
                 pageFont(bodyPoints, false, true));
    }
}

void paintPage(QPainter& painter, const PageGeometry& page, const PrintedPeriod& period,
               int pageIndex, int pageCount) {
    const QRectF whole(0, 0, page.width(), page.height());
    double y = textLine(painter, whole, period.title, pageFont(titlePoints, true));
    const QRectF subtitle(0, y, page.width(), 0);
    textLine(painter, subtitle, period.subtitle, pageFont(bodyPoints));
    // Drawn in the same band as the subtitle, at the right, so y moves by one line for both.
    y += textLine(painter, subtitle,
                  QStringLiteral("page %1 sur %2").arg(pageIndex + 1).arg(pageCount),
                  pageFont(bodyPoints), Qt::AlignRight);
    y += page.mm(2);
    // Divided by the days a full page holds, not by those left: on a last, partly filled page the
    // blocks keep the same height and places.
    const double blockHeight = (page.height() - y) / daysPerPage;
    const qsizetype first = static_cast<qsizetype>(pageIndex) * daysPerPage;
    // The last page stops at the period's end: with 31 days and seven a page, page index 4 starts
    // at 28 and draws 28, 29 and 30.
    for (qsizetype i = first; i < std::min(first + daysPerPage, period.days.size()); ++i) {
        // The 1.5 mm taken off keeps a gap between one day and the next.
        const QRectF block(0, y + static_cast<double>(i - first) * blockHeight, page.width(),
                           blockHeight - page.mm(1.5));
        paintDay(painter, page, period.days[i], block);
    }
}

} // namespace

void setUpPages(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                     QPageLayout::Millimeter));
}

// The layout must already be set, since the geometry is read from the device here and serves every
// page.
bool paintPages(QPagedPaintDevice& device, const PrintedPeriod& period) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const PageGeometry page(device);
    const int pageCount = printedPageCount(period);
    for (int index = 0; index < pageCount; ++index) {
        // Painting begins on a first page already there, so a new one is asked for only between
        // pages; asking after each would leave a blank sheet at the end.
        if (index > 0) {
            device.newPage();
        }
        paintPage(painter, page, period, index, pageCount);
    }
    return painter.end();
}

// Painted into memory through a buffer that writes straight into the returned array. A buffer that
// won't open or a failed painting gives an empty array, never a partial document.
QByteArray pdfDocument(const PrintedPeriod& period) {
    QByteArray document;
    {
        // Declared before the writer and so destroyed after it: the writer never outlives its
        // buffer, and both are gone before the document is returned.
        QBuffer buffer(&document);
        if (!buffer.open(QIODevice::WriteOnly)) {
            return {};
        }
        QPdfWriter pdf(&buffer);
        pdf.setResolution(pdfResolution);
        pdf.setTitle(period.title);
        pdf.setCreator(programName());
        setUpPages(pdf);
        if (!paintPages(pdf, period)) {
            return {};
        }
    }
    return document;
}

} // namespace orvaline
