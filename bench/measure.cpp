// One user action, counted both ways: its wall time, and, under callgrind, the instructions it
// executes. The program sets the scene, then runs the action between callgrind's client requests,
// so that `valgrind --tool=callgrind --instr-atstart=no` counts the action alone, not the setting
// up nor the tearing down. Outside valgrind it runs the action `rounds` times and prints the
// median wall time; under valgrind, as many times as it prints. Prints
// "nanoseconds<TAB>count<TAB>kilobytes": the median wall time, how many actions callgrind
// counted (by which its figure divides), and how much the resident memory grew over them all.
//
//   orvaline_measure open-city        the first opening of "Ville et date", to its first paint
//   orvaline_measure keystroke-city   "p" typed in an empty "Ville", to the list's first paint
//   orvaline_measure keystroke-bare   "p" typed in a bare QLineEdit, to its paint
//   orvaline_measure year-press       "Chercher" for a year of Vénus's hours, to the list's paint
//   orvaline_measure year-search      the same year's search alone, without the window, warm
//
// Each wait blocks in the event loop until the awaited paint comes, so that waiting for the
// window system adds no instructions of its own.
#include "city_window.h"
#include "hours/planet_hour_search.h"
#include "main/form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <unistd.h>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

constexpr int rounds = 15;
// Keystrokes counted under callgrind, whose instructions are divided among them.
constexpr int countedKeystrokes = 10;

// Ends the event loop it runs at the first paint of a widget: what a user sees first.
class PaintWait : public QObject {
public:
    explicit PaintWait(QWidget* watched) : watched_(watched) { watched_->installEventFilter(this); }
    ~PaintWait() override {
        if (watched_) {
            watched_->removeEventFilter(this);
        }
    }
    PaintWait(const PaintWait&) = delete;
    PaintWait& operator=(const PaintWait&) = delete;

    // False if no paint came within two seconds.
    bool wait() {
        if (painted_) {
            return true;
        }
        QTimer::singleShot(2000, &loop_, [this] { loop_.exit(1); });
        return loop_.exec() == 0;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The loop returns once this paint, and the flush that follows it, are done.
            loop_.exit(0);
        }
        return false;
    }

private:
    QPointer<QWidget> watched_;
    QEventLoop loop_;
    bool painted_ = false;
};

using Clock = std::chrono::steady_clock;

int counted = 0;
long grownKilobytes = 0;

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> pages = status.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Runs the action, between the client requests if it is counted, and returns its wall time in
// nanoseconds, or a negative figure if it failed.
double timed(const std::function<bool()>& action, bool count = true) {
    const long residentBefore = residentKilobytes();
    const auto start = Clock::now();
    if (count) {
        ++counted;
        CALLGRIND_START_INSTRUMENTATION;
    }
    const bool ok = action();
    if (count) {
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    const auto stop = Clock::now();
    if (count) {
        grownKilobytes += residentKilobytes() - residentBefore;
    }
    return ok ? std::chrono::duration<double, std::nano>(stop - start).count() : -1;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

bool underValgrind() {
    return RUNNING_ON_VALGRIND != 0;
}

QWidget* openCityWindow(orvaline::Form1& mainWindow) {
    mainWindow.MnuVille_Click();
    QWidget* form4 = findCityWindow();
    if (!form4 || !QTest::qWaitForWindowExposed(form4)) {
        return nullptr;
    }
    return form4;
}

// The first opening happens once a process: each run of the program measures one.
double openCity() {
    orvaline::Form1 mainWindow;
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow)) {
        return -1;
    }
    QTest::qWait(100);
    return timed([&] {
        mainWindow.MnuVille_Click();
        QWidget* form4 = findCityWindow();
        return form4 && PaintWait(form4).wait();
    });
}

// "p" into the emptied field, the program left idle before, until `answer` paints.
double keystroke(QLineEdit* field, const std::function<QWidget*()>& answer, bool count) {
    field->clear();
    if (QCompleter* completer = field->completer()) {
        completer->popup()->hide();
    }
    field->setFocus();
    QTest::qWait(50);
    return timed(
        [&] {
            QWidget* watched = answer();
            PaintWait painted(watched);
            QTest::keyClick(field, Qt::Key_P);
            return painted.wait();
        },
        count);
}

// The median keystroke, the first one apart: it may build what the others reuse.
double keystrokes(QLineEdit* field, const std::function<QWidget*()>& answer) {
    if (keystroke(field, answer, false) < 0) {
        return -1;
    }
    std::vector<double> times;
    const int count = underValgrind() ? countedKeystrokes : rounds * 3;
    for (int n = 0; n < count; ++n) {
        times.push_back(keystroke(field, answer, true));
        if (times.back() < 0) {
            return -1;
        }
    }
    return median(times);
}

double keystrokeCity() {
    orvaline::Form1 mainWindow;
    mainWindow.show();
    QWidget* form4 = openCityWindow(mainWindow);
    auto* ville = form4 ? form4->findChild<QLineEdit*>(QStringLiteral("ville")) : nullptr;
    if (!ville || !ville->completer()) {
        return -1;
    }
    ville->activateWindow();
    return keystrokes(ville, [ville] { return ville->completer()->popup()->viewport(); });
}

double keystrokeBare() {
    QWidget window;
    auto* field = new QLineEdit(&window);
    field->setGeometry(10, 10, 200, 24);
    window.resize(220, 44);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return -1;
    }
    window.activateWindow();
    return keystrokes(field, [field] { return field; });
}

orvaline::PlanetHourRequest parisYear() {
    orvaline::PlanetHourRequest request;
    request.where = orvaline::GeoPosition{48.8534, 2.3488};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    request.firstDay = QDate(2027, 1, 1);
    request.planet = orvaline::Planet::Venus;
    request.span = orvaline::SearchSpan::OneYear;
    // As the window asks it: the entries word their Moon as they are shown.
    request.moonOfEachHour = false;
    return request;
}

double yearSearch() {
    const orvaline::PlanetHourRequest request = parisYear();
    std::vector<double> times;
    // After one search that builds what every later one reuses, as the wall times are medians.
    if (timed([&] { return !orvaline::searchPlanetHours(request).hours.isEmpty(); }, false) < 0) {
        return -1;
    }
    const int count = underValgrind() ? 1 : rounds;
    for (int n = 0; n < count; ++n) {
        times.push_back(
            timed([&] { return !orvaline::searchPlanetHours(request).hours.isEmpty(); }));
    }
    return median(times);
}

// The first press of the window's life, as a user meets it: each run of the program measures one.
double yearPress() {
    orvaline::Form1 mainWindow;
    mainWindow.show();
    QWidget* form4 = openCityWindow(mainWindow);
    if (!form4) {
        return -1;
    }
    askYearOfVenusInParis(form4);
    auto* button = form4->findChild<QPushButton*>(QStringLiteral("Command3"));
    auto* list = form4->findChild<QAbstractItemView*>(QStringLiteral("trouvees"));
    if (!button || !list) {
        return -1;
    }
    QTest::qWait(100);
    return timed([&] {
        PaintWait painted(list->viewport());
        QTest::mouseClick(button, Qt::LeftButton);
        // 52 weeks of 24 hours, and the 4 of the last day, a vendredi.
        return list->model()->rowCount() == 52 * 24 + 4 && painted.wait();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const char* scenario = argc > 1 ? argv[1] : "";
    double nanoseconds = -1;
    if (std::strcmp(scenario, "open-city") == 0) {
        nanoseconds = openCity();
    } else if (std::strcmp(scenario, "keystroke-city") == 0) {
        nanoseconds = keystrokeCity();
    } else if (std::strcmp(scenario, "keystroke-bare") == 0) {
        nanoseconds = keystrokeBare();
    } else if (std::strcmp(scenario, "year-press") == 0) {
        nanoseconds = yearPress();
    } else if (std::strcmp(scenario, "year-search") == 0) {
        nanoseconds = yearSearch();
    } else {
        std::fprintf(stderr, "orvaline_measure: unknown action \"%s\"\n", scenario);
        return 2;
    }
    if (nanoseconds < 0) {
        std::fprintf(stderr, "orvaline_measure: %s did not come to its end\n", scenario);
        return 1;
    }
    std::printf("%.0f\t%d\t%ld\n", nanoseconds, counted, grownKilobytes);
    // What tearing the windows down costs is no part of any action.
    std::fflush(stdout);
    std::_Exit(0);
}
