#include "widgets/display_failure.h"

#include <QMessageLogContext>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace orvaline {

namespace {

// A message of Qt's, kept with copies of the context strings so that it can be given out later.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt's message handler is a plain function, so what it needs lives here, for the program's first
// moments only. Messages may come from any thread.
struct Watch {
    std::mutex mutex;
    bool active = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

Watch& watch() {
    static Watch instance;
    return instance;
}

const char* orNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

void giveOut(const std::vector<HeldMessage>& held, QtMessageHandler handler) {
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        handler(message.type, context, message.text);
    }
}

[[noreturn]] void reportNoDisplay(const std::vector<HeldMessage>& held, QtMessageHandler previous) {
    // Whoever asked Qt for its diagnostics gets them, before the line.
    if (qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") != 0 ||
        qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        giveOut(held, previous);
    }
    QStringList pluginNotices;
    for (const HeldMessage& message : held) {
        if (message.category == "qt.qpa.plugin") {
            pluginNotices.append(message.text);
        }
    }
    const QByteArray line =
        noDisplayLine(pluginNotices, QProcessEnvironment::systemEnvironment()).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // The application is half built: no destructor or exit handler may run now.
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Watch& state = watch();
    std::unique_lock lock(state.mutex);
    if (!state.active) {
        const QtMessageHandler previous = state.previous;
        lock.unlock();
        previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        reportNoDisplay(state.held, state.previous);
    }
    state.held.push_back({type, QByteArray(context.file), context.line,
                          QByteArray(context.function), QByteArray(context.category), text});
}

QString variableProblem(const QProcessEnvironment& environment, const QString& name) {
    if (!environment.contains(name)) {
        return QStringLiteral("la variable %1 n'est pas d\u00e9finie").arg(name);
    }
    if (environment.value(name).isEmpty()) {
        return QStringLiteral("la variable %1 est vide").arg(name);
    }
    return {};
}

QString platformProblem(const QString& platform, bool pluginFound,
                        const QProcessEnvironment& environment) {
    if (!pluginFound) {
        return QStringLiteral("la plateforme graphique %1 de Qt n'est pas install\u00e9e")
            .arg(platform);
    }
    if (platform == QLatin1String("xcb")) {
        const QString problem = variableProblem(environment, QStringLiteral("DISPLAY"));
        return !problem.isEmpty() ? problem
                                  : QStringLiteral("impossible d'ouvrir l'\u00e9cran %1")
                                        .arg(environment.value(QStringLiteral("DISPLAY")));
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        const QString problem = variableProblem(environment, QStringLiteral("WAYLAND_DISPLAY"));
        return !problem.isEmpty()
                   ? problem
                   : QStringLiteral("impossible de joindre le compositeur Wayland %1")
                         .arg(environment.value(QStringLiteral("WAYLAND_DISPLAY")));
    }
    return QStringLiteral("la plateforme graphique %1 n'a pas pu d\u00e9marrer").arg(platform);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard() {
    Watch& state = watch();
    const std::lock_guard lock(state.mutex);
    state.active = true;
    state.previous = qInstallMessageHandler(holdMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    release();
}

void DisplayFailureGuard::release() {
    if (released_) {
        return;
    }
    released_ = true;
    Watch& state = watch();
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(state.mutex);
        state.active = false;
        held.swap(state.held);
        previous = state.previous;
    }
    qInstallMessageHandler(previous);
    giveOut(held, previous);
}

QString noDisplayLine(const QStringList& pluginNotices, const QProcessEnvironment& environment) {
    // Qt says "Could not find the Qt platform plugin "wayland"" for a platform it does not
    // have, and "Could not load ... "xcb" ... even though it was found" for one that failed.
    static const QRegularExpression pluginName(QStringLiteral("platform plugin \"([^\":]*)"));
    QStringList problems;
    for (const QString& notice : pluginNotices) {
        const QRegularExpressionMatch match = pluginName.match(notice);
        if (match.hasMatch()) {
            const bool found = !notice.startsWith(QLatin1String("Could not find"));
            problems.append(platformProblem(match.captured(1), found, environment));
        }
    }
    if (problems.isEmpty()) {
        // Notices worded otherwise: name what Linux's default platform, X11, needs.
        problems.append(platformProblem(QStringLiteral("xcb"), true, environment));
    }
    problems.removeDuplicates();
    return QStringLiteral("orvaline : aucun \u00e9cran n'est disponible (%1)")
        .arg(problems.join(QStringLiteral(" ; ")));
}

} // namespace orvaline
