// Qt ends a program with abort(), and a core dump where they are on, when no platform plugin can
// open a display, after English notices that advise reinstalling. Run over ssh or from cron that
// is an ordinary situation, not a fault, so the program answers it in one French line on
// standard error and exit status 1.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orvaline {

// From its construction until release(), holds back Qt's messages; a fatal one among them (Qt
// found no platform that could start) ends the program with the French line, after the held
// messages only when QT_DEBUG_PLUGINS or QT_LOGGING_RULES asked Qt for them. release() hands the
// held messages on, in order, to the handler that was there before.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

    // The application exists, so its window system started.
    void release();

private:
    bool released_ = false;
};

// The line, without its end of line, naming each platform that Qt's notices about platform
// plugins say it tried, and what that platform lacked.
QString noDisplayLine(const QStringList& pluginNotices, const QProcessEnvironment& environment);

} // namespace orvaline
