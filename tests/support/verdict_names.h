// The names QCOMPARE prints for the sky's verdicts on a day, shared by the engine, place and window
// tests, so that a failing comparison says "SunStaysUp" rather than a number.
#pragma once

#include "orvaline/sun_events.h"

#include <QByteArray>
#include <QMetaType>

Q_DECLARE_METATYPE(orvaline::SunDayVerdict)

// Found by QTest through argument-dependent lookup. The names are written out here rather than
// taken from the engine, so that a wrong engine name cannot make a wrong value look right.
namespace orvaline {

inline char* toString(SunDayVerdict verdict) {
    switch (verdict) {
    case SunDayVerdict::Found:
        return qstrdup("Found");
    case SunDayVerdict::SunStaysDown:
        return qstrdup("SunStaysDown");
    case SunDayVerdict::SunStaysUp:
        return qstrdup("SunStaysUp");
    case SunDayVerdict::NoSunset:
        return qstrdup("NoSunset");
    case SunDayVerdict::NoNextSunrise:
        return qstrdup("NoNextSunrise");
    }
    return qstrdup(
        QByteArray("SunDayVerdict(" + QByteArray::number(static_cast<int>(verdict)) + ")"));
}

} // namespace orvaline
