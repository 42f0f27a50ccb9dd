// The windows under a real X server with a window manager (Xvfb and openbox), read from the
// server itself: the main window centred with its frame, windows larger than the screen kept
// reachable, the names and icons that a task bar or a window switcher shows, and the error box's
// OK button under the desktop's own platform theme. Skips when Xvfb or openbox is missing, except
// under ./build.sh test, which installs them.
#include "gui_test_support.h"
#include "main/form1.h"
#include "virtual_display.h"
#include "x11_properties.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstring>

using namespace guitest;

namespace {

// A portrait screen: too narrow for the city window beside the main one, tall enough below it.
const QSize screenSize(1080, 1920);

// The frame once the window manager has framed the window and it has stopped moving.
QRect settledFrame(QWidget* window) {
    const auto id = static_cast<quint32>(window->winId());
    QRect last;
    int unchanged = 0;
    const bool settled = QTest::qWaitFor(
        [&] {
            const QRect now = x11::viewable(id) ? x11::frame(id) : QRect();
            unchanged = now.isValid() && now == last ? unchanged + 1 : 0;
            last = now;
            return unchanged >= 6;
        },
        5000);
    return settled ? last : QRect();
}

QString describe(const QRect& r) {
    return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Whether two icon images show the same picture; fully transparent pixels match whatever their
// colour.
bool samePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p != q && (qAlpha(p) != 0 || qAlpha(q) != 0)) {
                return false;
            }
        }
    }
    return true;
}

// The program's own icon images drawn pixel by pixel, which Qt hands on unchanged.
QList<QImage> programIcons() {
    QList<QImage> icons;
    for (const char* name : {"sun-16", "sun-32", "question-red-16", "question-red-32"}) {
        icons.append(
            QImage(QStringLiteral(ORVALINE_ICON_FILES_DIR "/%1.png").arg(QLatin1String(name)))
                .convertToFormat(QImage::Format_ARGB32));
    }
    return icons;
}

QStringList programIconsIn(quint32 window) {
    QStringList found;
    const QList<QImage> icons = programIcons();
    for (const QImage& image : x11::iconImages(window)) {
        for (const QImage& icon : icons) {
            if (samePicture(image, icon)) {
                found.append(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()));
            }
        }
    }
    return found;
}

} // namespace

class WindowManagerTest : public GuiTestCase {
    Q_OBJECT

protected:
    // Each row opens the window it looks at itself, once the window manager is there.
    bool startsTheProgramForEachTest() const override { return false; }

private slots:
    void initTestCase();

    void placement_data();
    void placement();
    void namesAndIcons_data();
    void namesAndIcons();
    void errorBoxUnderTheDesktopTheme();
    void cityWindowBesideAndTransientForTheMainWindow();

private:
    QWidget* openWindow(const QString& name);
};

void WindowManagerTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // ./build.sh test (and so CI) has just installed every tool of test-deps.txt: there a
        // missing Xvfb or openbox is a fault of the machine, not a reason to pass.
        if (qEnvironmentVariableIsSet("ORVALINE_ALL_TEST_TOOLS")) {
            QFAIL("Xvfb or openbox is missing although test-deps.txt was installed");
        }
        QSKIP("Xvfb or openbox is not installed: no X server with a window manager to test on");
    }
    QVERIFY2(QTest::qWaitFor([] { return x11::windowManagerRunning(); }, 10000),
             "openbox did not take over the screen");
}

QWidget* WindowManagerTest::openWindow(const QString& name) {
    const QString problem = session_.start();
    if (!problem.isEmpty()) {
        qWarning("%s", qPrintable(problem));
        return nullptr;
    }
    if (name == QLatin1String("Form2")) {
        return openInputWindow(session_.form1());
    }
    if (name == QLatin1String("Form3")) {
        return openAboutWindow(session_.form1());
    }
    if (name == QLatin1String("Form4")) {
        clickMenuBar(session_.form1(), QStringLiteral("MnuVille"));
        QWidget* form4 = nullptr;
        const bool shown = QTest::qWaitFor(
            [&form4] {
                form4 = topLevelNamed(QStringLiteral("Form4"));
                return form4 && form4->isVisible();
            },
            2000);
        return shown ? form4 : nullptr;
    }
    return session_.form1();
}

void WindowManagerTest::placement_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("scale"); // QT_SCALE_FACTOR
    QTest::addColumn<bool>("fits");
    QTest::newRow("main window, centred with its frame") << "Form1"
                                                         << "1" << true;
    QTest::newRow("About window, centred") << "Form3"
                                           << "1" << true;
    QTest::newRow("main window six times larger, kept on the screen") << "Form1"
                                                                      << "6" << false;
    QTest::newRow("About window six times larger, kept on the screen") << "Form3"
                                                                       << "6" << false;
    QTest::newRow("input window six times larger, kept on the screen") << "Form2"
                                                                       << "6" << false;
    QTest::newRow("city window six times larger, kept on the screen") << "Form4"
                                                                      << "6" << false;
}

void WindowManagerTest::placement() {
    QFETCH(QString, window);
    QFETCH(QString, scale);
    QFETCH(bool, fits);
    if (!runningAsChildRow()) {
        // Each row is a start of the program of its own, at its own scale.
        const QByteArray before = qgetenv("QT_SCALE_FACTOR");
        qputenv("QT_SCALE_FACTOR", scale.toLatin1());
        const QString problem = runCurrentRowInChildProcess();
        qputenv("QT_SCALE_FACTOR", before);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    const QRect frame = settledFrame(shown);
    QVERIFY2(frame.isValid(), "the window manager did not frame the window");
    const QRect area = x11::workArea();
    const QString where =
        QStringLiteral("frame %1 on a work area %2").arg(describe(frame), describe(area));
    QCOMPARE(frame.width() <= area.width() && frame.height() <= area.height(), fits);
    if (fits) {
        const qreal dx = frame.x() + frame.width() / 2.0 - (area.x() + area.width() / 2.0);
        const qreal dy = frame.y() + frame.height() / 2.0 - (area.y() + area.height() / 2.0);
        QVERIFY2(qAbs(dx) <= 1 && qAbs(dy) <= 1,
                 qPrintable(QStringLiteral("off centre: ") + where));
    } else {
        // The title bar and the menu bar begin on the screen.
        QVERIFY2(area.contains(frame.topLeft()),
                 qPrintable(QStringLiteral("top-left corner off the screen: ") + where));
    }
}

void WindowManagerTest::namesAndIcons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name"); // empty: no name at all
    QTest::addColumn<QString>("icon"); // the program's image expected, empty: none of them
    QTest::newRow("main window: its title and the sun") << "Form1"
                                                        << "Orvaline"
                                                        << "16 x 16";
    QTest::newRow("input window: its title and the question mark") << "Form2"
                                                                   << "Entrez les informations"
                                                                   << "16 x 16";
    QTest::newRow("About window: neither") << "Form3" << QString() << QString();
}

void WindowManagerTest::namesAndIcons() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    QVERIFY(settledFrame(shown).isValid());
    const auto id = static_cast<quint32>(shown->winId());
    const x11::Property netName = x11::property(id, "_NET_WM_NAME");
    QCOMPARE(QString::fromUtf8(netName.value), name);
    const QStringList icons = programIconsIn(id);
    if (icon.isEmpty()) {
        QVERIFY2(!netName.exists, "_NET_WM_NAME is set, even if empty");
        // openbox sets a picture of its own on a window without an icon; none of the program's
        // may be there.
        QVERIFY2(icons.isEmpty(), qPrintable(QStringLiteral("the program's icon is there at ") +
                                             icons.join(QStringLiteral(", "))));
    } else {
        QVERIFY2(icons.contains(icon), qPrintable(QStringLiteral("no %1 image of the window's "
                                                                 "own icon")
                                                      .arg(icon)));
    }
}

void WindowManagerTest::errorBoxUnderTheDesktopTheme() {
    QWidget* form2 = openWindow(QStringLiteral("Form2"));
    QVERIFY(form2);
    const QList<DialogRecord> dialogs = pressCalculate(session_, form2);
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first().buttonTexts, QStringList{QStringLiteral("OK")});
    QCOMPARE(dialogs.first().buttonsWithIcon, QStringList());
}

void WindowManagerTest::cityWindowBesideAndTransientForTheMainWindow() {
    QWidget* form4 = openWindow(QStringLiteral("Form4"));
    QVERIFY(form4);
    const QRect main = settledFrame(session_.form1());
    const QRect city = settledFrame(form4);
    QVERIFY(main.isValid() && city.isValid());
    const QRect area = x11::workArea();
    const QString where = QStringLiteral("city window %1 beside a main window %2 on %3")
                              .arg(describe(city), describe(main), describe(area));
    // On this screen neither side has room for it, with the frames the window manager gives.
    QVERIFY2(main.right() + city.width() > area.right() && main.left() - city.width() < area.left(),
             qPrintable(where));
    QVERIFY2(city.top() == main.bottom() + 1 && city.left() == main.left(), qPrintable(where));
    // Transient for the main window, which the window manager then keeps it above.
    const x11::Property transientFor =
        x11::property(static_cast<quint32>(form4->winId()), "WM_TRANSIENT_FOR");
    QVERIFY2(transientFor.exists && transientFor.value.size() == 4, "no WM_TRANSIENT_FOR");
    quint32 owner = 0;
    std::memcpy(&owner, transientFor.value.constData(), sizeof owner);
    QCOMPARE(owner, static_cast<quint32>(session_.form1()->winId()));
}

int main(int argc, char* argv[]) {
    // Rows that run in a process of their own use the display of the process that started them.
    VirtualDisplay display;
    if (!runningAsChildRow()) {
        QString problem = QStringLiteral("missing");
        if (VirtualDisplay::toolsInstalled()) {
            problem = display.start(screenSize);
        }
        if (problem.isEmpty()) {
            qputenv("DISPLAY", display.name().toLocal8Bit());
            qputenv("QT_QPA_PLATFORM", "xcb");
        } else {
            if (problem != QLatin1String("missing")) {
                qWarning("%s", qPrintable(problem));
                return 1;
            }
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    WindowManagerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_manager.moc"
