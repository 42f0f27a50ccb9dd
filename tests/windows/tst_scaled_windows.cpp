// The windows on a screen that Qt scales by two: every boundary line, panel frame and border is
// two device pixels thick on every side, with no light strip beside it; the banner is the fine
// drawing and is not painted over; and a window wider than the (scaled) screen keeps its frame's
// left edge on the screen.
#include "gui_test_support.h"
#include "main/boundary_lines.h"
#include "main/form1.h"
#include "pixel_colours.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace guitest;

namespace {

constexpr int scale = 2;

} // namespace

class ScaledWindowsTest : public GuiTestCase {
    Q_OBJECT

private slots:
    void initTestCase();

    void boundaryLines_data();
    void boundaryLines();
    void panelFrames_data();
    void panelFrames();
    void aboutWindowBorder();
    void fineBannerShownWhole();
    void largerThanTheScreen_data();
    void largerThanTheScreen();
};

void ScaledWindowsTest::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), qreal(scale));
}

void ScaledWindowsTest::boundaryLines_data() {
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("left"); // twips
    QTest::newRow("Jour, first line, left piece") << "Frame3" << 0 << 240;
    QTest::newRow("Jour, last line, right piece") << "Frame3" << 12 << 1800;
    QTest::newRow("Nuit, middle line, left piece") << "Frame4" << 6 << 240;
    QTest::newRow("Nuit, first line, right piece") << "Frame4" << 0 << 1800;
}

void ScaledWindowsTest::boundaryLines() {
    QFETCH(QString, panelName);
    QFETCH(int, slot);
    QFETCH(int, left);
    QWidget* frame = panel(session_.form1(), panelName);
    QVERIFY(frame);
    const int y = pixels(600 + 360 * slot);
    auto* lines = frame->findChild<orvaline::BoundaryLines*>();
    QVERIFY(lines);
    QRect r;
    for (const QRect& candidate : lines->lines()) {
        if (candidate.topLeft() == QPoint(pixels(left), y)) {
            r = candidate;
        }
    }
    QVERIFY(!r.isNull());
    const QString ink = lines->palette().color(lines->foregroundRole()).name();
    const QImage image = frame->grab().toImage();
    // Both device rows of the line's pixel row, from its first column to its last.
    for (int x = scale * r.left(); x < scale * (r.right() + 1); ++x) {
        QCOMPARE(colourNames(image, QPoint(x, scale * y), QPoint(0, 1), scale),
                 QStringList(scale, ink));
    }
    // And not a device row more on either side.
    const QPoint middle(scale * r.center().x(), 0);
    QVERIFY(QColor(image.pixel(middle + QPoint(0, scale * y - 1))).name() != ink);
    QVERIFY(QColor(image.pixel(middle + QPoint(0, scale * (y + 1)))).name() != ink);
}

void ScaledWindowsTest::panelFrames_data() {
    addPanelFrameRows();
}

void ScaledWindowsTest::panelFrames() {
    QFETCH(QString, panelName);
    QFETCH(QString, side);
    QWidget* frame = panel(session_.form1(), panelName);
    QVERIFY(frame);
    const FrameSide frameSide = etchedFrameSide(frame, side, scale);
    QCOMPARE(frameSide.shown, frameSide.expected);
}

void ScaledWindowsTest::aboutWindowBorder() {
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    const QImage image = form3->grab().toImage();
    const QString border = form3->palette().color(QPalette::WindowText).name();
    const int width = image.width();
    const int height = image.height();
    QCOMPARE(QSize(width, height), form3->size() * scale);
    // Two device pixels on every side, all along it: beside "Label6", which runs to the edge of
    // the client area, too.
    for (int y = 0; y < height; ++y) {
        QCOMPARE(colourNames(image, QPoint(0, y), QPoint(1, 0), scale), QStringList(scale, border));
        QCOMPARE(colourNames(image, QPoint(width - 1, y), QPoint(-1, 0), scale),
                 QStringList(scale, border));
    }
    for (int x = 0; x < width; ++x) {
        QCOMPARE(colourNames(image, QPoint(x, 0), QPoint(0, 1), scale), QStringList(scale, border));
        QCOMPARE(colourNames(image, QPoint(x, height - 1), QPoint(0, -1), scale),
                 QStringList(scale, border));
    }
    // And no more: the client area begins right inside.
    for (const QPoint inside : {QPoint(scale, height / 2), QPoint(width - 1 - scale, height / 2),
                                QPoint(width / 2, scale), QPoint(width / 2, height - 1 - scale)}) {
        QVERIFY(QColor(image.pixel(inside)).name() != border);
    }
}

void ScaledWindowsTest::fineBannerShownWhole() {
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    auto* banner = form3->findChild<QLabel*>(QStringLiteral("Picture1"));
    QVERIFY(banner);
    const QPixmap shown = banner->pixmap();
    QCOMPARE(shown.devicePixelRatio(), qreal(scale));
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(400, 25));
    QCOMPARE(
        shown.toImage().convertToFormat(QImage::Format_RGB32),
        QImage(QStringLiteral(":/images/banner@2x.jpg")).convertToFormat(QImage::Format_RGB32));
    const QString problem = paintedOver(banner);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ScaledWindowsTest::largerThanTheScreen_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("About window") << "Form3";
}

void ScaledWindowsTest::largerThanTheScreen() {
    QFETCH(QString, window);
    QWidget* shown = session_.form1();
    if (window == QLatin1String("Form3")) {
        shown = openAboutWindow(session_.form1());
        QVERIFY(shown);
    }
    const QRect area = shown->screen()->availableGeometry();
    const QRect frame = shown->frameGeometry();
    // The offscreen screen, 800 x 800 device pixels, is narrower than either window at twice the
    // size, and tall enough for both.
    QVERIFY(frame.width() > area.width() && frame.height() <= area.height());
    // Too wide: its left edge on the screen's, so that the title bar and the menu bar begin on
    // the screen. It fits in height: centred there as before.
    QCOMPARE(frame.left(), area.left());
    const int offCentre = frame.center().y() - area.center().y();
    QVERIFY2(qAbs(offCentre) <= 1, qPrintable(QStringLiteral("off centre by %1").arg(offCentre)));
}

QTEST_MAIN(ScaledWindowsTest)
#include "tst_scaled_windows.moc"
