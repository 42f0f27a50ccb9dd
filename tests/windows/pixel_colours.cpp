// Reads the colours of a widget's grab in device pixels, so that a line one logical pixel thick
// must cover every device pixel of it at any scale.
#include "pixel_colours.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace guitest {

// The caller must keep the whole run inside the image, as nothing is clipped here. From (width -
// 1, y) with step (-1, 0) and a count of 4 it reads columns width - 1 down to width - 4. The names
// have the form #rrggbb, without alpha.
QStringList colourNames(const QImage& image, QPoint start, QPoint step, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QPoint at = start + step * i;
        names.append(QColor(image.pixel(at)).name());
    }
    return names;
}

// Call it from a _data() function; it adds eight rows, two panels by four sides.
void addPanelFrameRows() {
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QString>("side");
    for (const char* name : {"Frame3", "Frame4"}) {
        for (const char* side : {"left", "top", "right", "bottom"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 side").arg(name, side)))
                << name << side;
        }
    }
}

FrameSide etchedFrameSide(QWidget* frame, const QString& side, int scale) {
    const QImage image = frame->grab().toImage();
    const int width = image.width();
    const int height = image.height();
    const QString dark = frame->palette().color(QPalette::Mid).name();
    const QString light = frame->palette().color(QPalette::Light).name();
    // Halved before scaling, so the line starts on a whole logical pixel: a font height of 15
    // gives 7, which is device row 14 at scale 2.
    const int top = scale * (QFontMetrics(frame->font()).height() / 2);
    // At scale 2 this is dark, dark, light, light, matching the 2 * scale pixels read inwards from
    // the edge.
    const QStringList outerFirst = QStringList(scale, dark) + QStringList(scale, light);
    const QStringList innerFirst = QStringList(scale, light) + QStringList(scale, dark);
    const int count = 2 * scale;
    if (side == QLatin1String("left")) {
        return {colourNames(image, QPoint(0, height / 2), QPoint(1, 0), count), outerFirst};
    }
    if (side == QLatin1String("top")) {
        return {colourNames(image, QPoint(width * 3 / 4, top), QPoint(0, 1), count), outerFirst};
    }
    if (side == QLatin1String("right")) {
        return {colourNames(image, QPoint(width - 1, height / 2), QPoint(-1, 0), count),
                innerFirst};
    }
    if (side == QLatin1String("bottom")) {
        return {colourNames(image, QPoint(width / 2, height - 1), QPoint(0, -1), count),
                innerFirst};
    }
    // One entry cannot equal the 2 * scale expected ones, so a misspelt side fails the comparison
    // and shows its name.
    return {{QStringLiteral("no side called ") + side}, innerFirst};
}

} // namespace guitest
