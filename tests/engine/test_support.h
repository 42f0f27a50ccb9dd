// Conversions shared by the engine tests, so that failures print readable Qt strings.
#pragma once

#include "orvaline/entry_check.h"
#include "orvaline/sun_entry.h"
#include "orvaline/weekday.h"

#include <QMetaType>
#include <QString>
#include <optional>
#include <string_view>

Q_DECLARE_METATYPE(orvaline::EntryCheck)
Q_DECLARE_METATYPE(orvaline::Weekday)

inline QString q(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text));
}

inline orvaline::SunEntry sunEntry(const QString& sunriseHour, const QString& sunriseMinutes,
                                   const QString& sunsetHour, const QString& sunsetMinutes,
                                   const QString& weekdayName = QStringLiteral("Lundi")) {
    return {sunriseHour.toStdU16String(), sunriseMinutes.toStdU16String(),
            sunsetHour.toStdU16String(), sunsetMinutes.toStdU16String(),
            weekdayName.toStdU16String()};
}

inline QString verdictName(orvaline::EntryCheck verdict) {
    switch (verdict) {
    case orvaline::EntryCheck::Incomplete:
        return QStringLiteral("Incomplete");
    case orvaline::EntryCheck::NotANumber:
        return QStringLiteral("NotANumber");
    case orvaline::EntryCheck::OutOfRange:
        return QStringLiteral("OutOfRange");
    case orvaline::EntryCheck::UnknownDay:
        return QStringLiteral("UnknownDay");
    case orvaline::EntryCheck::Accepted:
        return QStringLiteral("Accepted");
    }
    return QStringLiteral("(invalid verdict)");
}

inline QString weekdayLabel(std::optional<orvaline::Weekday> day) {
    return day ? q(orvaline::weekdayName(*day)) : QStringLiteral("(none)");
}
