// What following the running hour costs while nothing else happens: the real main window and
// city window, "Paris" typed and "Maintenant" pressed, then the program left alone for a while (60
// s unless a number of seconds is given). Prints, over that span, the CPU time of the whole
// process, the wake-ups of its main thread (its voluntary context switches, but the one that ends
// the span), those of all its threads together, and how many times the title changed, as
// "seconds<TAB>cpu_ms<TAB>main_wakeups<TAB>all_switches<TAB>title_changes<TAB>title"; on the
// standard error, what each thread did and what the main thread was given over the span.
#include "city_window.h"
#include "list/place_index.h"
#include "main/form1.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Per thread ("name:id"), over the threads there are now; a thread that ended took its count
// with it.
QMap<QString, long long> switchesByThread() {
    QMap<QString, long long> counts;
    const QRegularExpression line(QStringLiteral("^voluntary_ctxt_switches:\\s*(\\d+)"),
                                  QRegularExpression::MultilineOption);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (status.open(QIODevice::ReadOnly) && comm.open(QIODevice::ReadOnly)) {
            const QRegularExpressionMatch found = line.match(QString::fromLatin1(status.readAll()));
            if (found.hasMatch()) {
                counts[QString::fromLatin1(comm.readAll().trimmed()) + QLatin1Char(':') + task] =
                    found.captured(1).toLongLong();
            }
        }
    }
    return counts;
}

// Counts what the main thread is given to do over the span, by event type and receiver (its
// class and object name), so that a wake-up the follower's timer does not explain has a name.
class EventTally : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (counting) {
            const QString key = QStringLiteral("%1 %2 \"%3\"")
                                    .arg(static_cast<int>(event->type()))
                                    .arg(QString::fromLatin1(receiver->metaObject()->className()),
                                         receiver->objectName());
            ++counts[key];
        }
        return false;
    }
    bool counting = false;
    QMap<QString, long long> counts;
};

// And the window system's events among them, by their X type (28 is PropertyNotify: a property
// of one of the program's windows changed, its title among them), which come without a Qt event.
class NativeTally : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (counting && eventType == "xcb_generic_event_t") {
            ++counts[*static_cast<const unsigned char*>(message) & 0x7f];
        }
        return false;
    }
    bool counting = false;
    QMap<int, long long> counts;
};

long long total(const QMap<QString, long long>& counts) {
    long long sum = 0;
    for (long long count : counts) {
        sum += count;
    }
    return sum;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    orvaline::Form1 mainWindow;
    mainWindow.show();
    mainWindow.MnuVille_Click();
    QWidget* form4 = findCityWindow();
    if (!form4 || !QTest::qWaitForWindowExposed(&mainWindow) ||
        !QTest::qWaitForWindowExposed(form4)) {
        std::fprintf(stderr, "follow_now: the windows did not show\n");
        return 1;
    }
    auto* ville = form4->findChild<QLineEdit*>(QStringLiteral("ville"));
    auto* now = form4->findChild<QPushButton*>(QStringLiteral("Command2"));
    if (!ville || !now) {
        std::fprintf(stderr, "follow_now: no \"Ville\" or no \"Maintenant\"\n");
        return 1;
    }
    ville->setText(QStringLiteral("Paris"));
    QTest::mouseClick(now, Qt::LeftButton);
    // The press's own paints and the window system's answers settle first, and so does Qt's pixmap
    // cache, which looks for pixmaps to drop 30 s after a paint has used it.
    QTest::qWait(35000);
    if (!mainWindow.windowTitle().contains(QStringLiteral("encore"))) {
        std::fprintf(stderr, "follow_now: not following (title \"%s\")\n",
                     qPrintable(mainWindow.windowTitle()));
        return 1;
    }

    int titleChanges = 0;
    QObject::connect(&mainWindow, &QWidget::windowTitleChanged,
                     [&titleChanges] { ++titleChanges; });
    EventTally tally;
    app.installEventFilter(&tally);
    NativeTally nativeTally;
    app.installNativeEventFilter(&nativeTally);
    tally.counting = true;
    nativeTally.counting = true;
    const double cpuBefore = cpuMilliseconds();
    const QMap<QString, long long> switchesBefore = switchesByThread();
    QElapsedTimer span;
    span.start();
    // Read before the quit: what the quit itself wakes is the bench's, not the program's.
    double cpu = 0;
    qint64 spanMs = 0;
    QMap<QString, long long> switchesAfter;
    QTimer::singleShot(seconds * 1000, Qt::CoarseTimer, &app, [&] {
        spanMs = span.elapsed();
        cpu = cpuMilliseconds() - cpuBefore;
        switchesAfter = switchesByThread();
        tally.counting = false;
        nativeTally.counting = false;
        QCoreApplication::quit();
    });
    QApplication::exec();
    const long long switches = total(switchesAfter) - total(switchesBefore);
    // The main thread's, but the one that ends the span, which is the bench's own.
    const QString mainThread = QStringLiteral(":%1").arg(QCoreApplication::applicationPid());
    long long mainWakeUps = -1;
    for (auto thread = switchesAfter.cbegin(); thread != switchesAfter.cend(); ++thread) {
        if (thread.key().endsWith(mainThread)) {
            mainWakeUps += thread.value() - switchesBefore.value(thread.key());
        }
    }
    // Which threads woke, for whoever wants to know why the figure is what it is.
    for (auto thread = switchesAfter.cbegin(); thread != switchesAfter.cend(); ++thread) {
        std::fprintf(stderr, "follow_now: thread %s woke %lld times\n", qPrintable(thread.key()),
                     thread.value() - switchesBefore.value(thread.key()));
    }
    for (auto event = tally.counts.cbegin(); event != tally.counts.cend(); ++event) {
        std::fprintf(stderr, "follow_now: event %s delivered %lld times\n", qPrintable(event.key()),
                     event.value());
    }
    for (auto event = nativeTally.counts.cbegin(); event != nativeTally.counts.cend(); ++event) {
        std::fprintf(stderr, "follow_now: X event of type %d received %lld times\n", event.key(),
                     event.value());
    }
    QWidget* focus = QApplication::focusWidget();
    std::fprintf(stderr, "follow_now: focus on %s \"%s\"\n",
                 focus ? focus->metaObject()->className() : "nothing",
                 focus ? qPrintable(focus->objectName()) : "");
    std::printf("%.1f\t%.2f\t%lld\t%lld\t%d\t%s\n", static_cast<double>(spanMs) / 1000.0, cpu,
                mainWakeUps, switches, titleChanges, qPrintable(mainWindow.windowTitle()));
    return 0;
}
