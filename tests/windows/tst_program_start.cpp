// The program itself, started as a user starts it. Without a screen it answers in one French line
// and exit status 1, never with an abort; on a screen (Qt's offscreen platform here) it has told
// Qt its names and given Qt's own dialogs their French words before the event loop runs, stays
// up, and ends cleanly when its window is closed.
#include "widgets/display_failure.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

const QString program = QStringLiteral(ORVALINE_EXECUTABLE);

// No display of any kind, Qt left to choose its platform and keeping its diagnostics to itself,
// and a runtime directory of the test's own, so that no compositor of the machine's can answer.
QProcessEnvironment bareEnvironment(const QTemporaryDir& runtimeDir) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
          "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "QT_DEBUG_PLUGINS", "QT_LOGGING_RULES"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    return environment;
}

// An X display number with no server behind it on this machine.
QString unusedDisplay() {
    for (int number = 90; number < 1000; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            return QStringLiteral(":%1").arg(number);
        }
    }
    return {};
}

// What a failed Wayland start lacked: the platform itself where Qt's Wayland plugin is not
// installed (it is a package of its own), else the variable that names the compositor.
QString waylandProblem() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty()
               ? QStringLiteral("la plateforme graphique wayland de Qt n'est pas install\u00e9e")
               : QStringLiteral("la variable WAYLAND_DISPLAY n'est pas d\u00e9finie");
}

// Empty when the process ended by itself within the time, else what happened.
QString waitForEnd(QProcess& process) {
    if (!process.waitForStarted(10000)) {
        return QStringLiteral("the program did not start: ") + process.errorString();
    }
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        return QStringLiteral("the program had not ended after 30 seconds");
    }
    return {};
}

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void withoutAScreen_data();
    void withoutAScreen();
    void lineFromQtsNotices_data();
    void lineFromQtsNotices();
    void describesItselfAndEndsWhenClosed();
    void keepsRunningUntilAskedToEnd();
};

void ProgramStartTest::withoutAScreen_data() {
    QTest::addColumn<QStringList>("settings"); // NAME=value, added to the bare environment
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("qtNoticesFirst"); // else the line is all that is written
    const QString display = unusedDisplay();
    QTest::newRow("no display variable, Qt choosing the platform")
        << QStringList{} << QStringLiteral("la variable DISPLAY n'est pas d\u00e9finie") << false;
    QTest::newRow("DISPLAY set but empty")
        << QStringList{"DISPLAY="} << QStringLiteral("la variable DISPLAY est vide") << false;
    QTest::newRow("X11 asked for, its display unreachable")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display}
        << QStringLiteral("impossible d'ouvrir l'\u00e9cran ") + display << false;
    QTest::newRow("Wayland asked for, no compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland"} << waylandProblem() << false;
    QTest::newRow("Wayland session, then X11, neither there")
        << QStringList{"XDG_SESSION_TYPE=wayland"}
        << waylandProblem() + QStringLiteral(" ; la variable DISPLAY n'est pas d\u00e9finie")
        << false;
    QTest::newRow("a platform Qt does not have")
        << QStringList{"QT_QPA_PLATFORM=nowhere"}
        << QStringLiteral("la plateforme graphique nowhere de Qt n'est pas install\u00e9e")
        << false;
    QTest::newRow("Qt's diagnostics asked for with QT_DEBUG_PLUGINS")
        << QStringList{"QT_DEBUG_PLUGINS=1"}
        << QStringLiteral("la variable DISPLAY n'est pas d\u00e9finie") << true;
}

void ProgramStartTest::withoutAScreen() {
    QFETCH(QStringList, settings);
    QFETCH(QString, problem);
    QFETCH(bool, qtNoticesFirst);
    QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());
    QProcessEnvironment environment = bareEnvironment(runtimeDir);
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    const QString problemWithTheRun = waitForEnd(process);
    QVERIFY2(problemWithTheRun.isEmpty(), qPrintable(problemWithTheRun));

    // A normal exit: no abort, so no core dump either.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString line =
        QStringLiteral("orvaline : aucun \u00e9cran n'est disponible (%1)\n").arg(problem);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    if (qtNoticesFirst) {
        QVERIFY2(errors.endsWith(u'\n' + line), qPrintable(errors));
        QVERIFY2(errors.contains(QLatin1String("qt.qpa.plugin: ")), qPrintable(errors));
    } else {
        QCOMPARE(errors, line);
    }
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QString());
}

// The cases this machine cannot produce for the real program: a Wayland plugin that is there but
// finds no compositor under a name that is set, a platform that has no display variable, and
// notices in words the line does not know.
void ProgramStartTest::lineFromQtsNotices_data() {
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("problem");
    const QString waylandFailed = QStringLiteral(
        "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.");
    QTest::newRow("Wayland there, its compositor named but silent")
        << QStringList{waylandFailed} << QStringList{"WAYLAND_DISPLAY=wayland-7"}
        << QStringLiteral("impossible de joindre le compositeur Wayland wayland-7");
    QTest::newRow("Wayland there, WAYLAND_DISPLAY empty")
        << QStringList{waylandFailed} << QStringList{"WAYLAND_DISPLAY="}
        << QStringLiteral("la variable WAYLAND_DISPLAY est vide");
    QTest::newRow("a platform with arguments that failed to start")
        << QStringList{QStringLiteral("Could not load the Qt platform plugin \"eglfs:/dev/fb1\" "
                                      "in \"\" even though it was found.")}
        << QStringList{}
        << QStringLiteral("la plateforme graphique eglfs n'a pas pu d\u00e9marrer");
    QTest::newRow("no notice Qt's words can be read from, X11 display set")
        << QStringList{QStringLiteral("something else entirely")} << QStringList{"DISPLAY=:3"}
        << QStringLiteral("impossible d'ouvrir l'\u00e9cran :3");
    QTest::newRow("no notice at all, no display variable")
        << QStringList{} << QStringList{}
        << QStringLiteral("la variable DISPLAY n'est pas d\u00e9finie");
}

void ProgramStartTest::lineFromQtsNotices() {
    QFETCH(QStringList, notices);
    QFETCH(QStringList, settings);
    QFETCH(QString, problem);
    QProcessEnvironment environment;
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    QCOMPARE(orvaline::noDisplayLine(notices, environment),
             QStringLiteral("orvaline : aucun \u00e9cran n'est disponible (%1)").arg(problem));
}

void ProgramStartTest::describesItselfAndEndsWhenClosed() {
    QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());
    QProcessEnvironment environment = bareEnvironment(runtimeDir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORVALINE_START_REPORT));
    // A sanitizer runtime wants to be loaded first; the report module comes before it here.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    const QString problemWithTheRun = waitForEnd(process);
    QVERIFY2(problemWithTheRun.isEmpty(), qPrintable(problemWithTheRun));

    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{"name=Orvaline", "displayName=Orvaline",
                          QStringLiteral("version=") + QStringLiteral(ORVALINE_EXPECTED_VERSION),
                          "desktopFileName=org.example.Orvaline",
                          QStringLiteral("fileDialog=Voir dans : &Enregistrer Annuler"),
                          "window=Form1 Orvaline", "exec=0"}));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(
                 QStringLiteral("exit code %1, errors:\n%2").arg(process.exitCode()).arg(errors)));
}

void ProgramStartTest::keepsRunningUntilAskedToEnd() {
    QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());
    QProcessEnvironment environment = bareEnvironment(runtimeDir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    QVERIFY(process.waitForStarted(10000));
    QVERIFY2(!process.waitForFinished(2000),
             qPrintable(QStringLiteral("the program ended at once, with code %1:\n%2")
                            .arg(process.exitCode())
                            .arg(QString::fromUtf8(process.readAllStandardError()))));
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    // Ended by the SIGTERM it was sent, which QProcess gives as the exit code of a crash; an
    // abort would give SIGABRT.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), int(SIGTERM));
}

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "tst_program_start.moc"
