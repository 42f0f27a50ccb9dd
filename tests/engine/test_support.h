// Conversions shared by the engine tests, so that failures print readable Qt strings, and the
// names QCOMPARE prints for the engine's verdicts and weekdays.
#pragma once

#include "orvaline/entry_check.h"
#include "orvaline/sun_entry.h"
#include "orvaline/weekday.h"

#include <QMetaType>
#include <QString>
#include <QTest>
#include <optional>
#include <string_view>

Q_DECLARE_METATYPE(orvaline::EntryCheck)
Q_DECLARE_METATYPE(orvaline::Weekday)

inline QString q(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text));
}

// A text of count copies of one character, for the long and the pasted entries.
inline QString repeated(QChar c, int count) {
    return QString(count, c);
}

inline orvaline::SunEntry sunEntry(const QString& sunriseHour, const QString& sunriseMinutes,
                                   const QString& sunsetHour, const QString& sunsetMinutes,
                                   const QString& weekdayName = QStringLiteral("Lundi")) {
    return {sunriseHour.toStdU16String(), sunriseMinutes.toStdU16String(),
            sunsetHour.toStdU16String(), sunsetMinutes.toStdU16String(),
            weekdayName.toStdU16String()};
}

// Found by QTest through argument-dependent lookup. The names are written out here rather than
// taken from the engine, so that a wrong engine name cannot make a wrong value look right.
namespace orvaline {

inline char* toString(EntryCheck verdict) {
    switch (verdict) {
    case EntryCheck::Incomplete:
        return qstrdup("Incomplete");
    case EntryCheck::NotANumber:
        return qstrdup("NotANumber");
    case EntryCheck::OutOfRange:
        return qstrdup("OutOfRange");
    case EntryCheck::UnknownDay:
        return qstrdup("UnknownDay");
    case EntryCheck::Accepted:
        return qstrdup("Accepted");
    }
    return qstrdup(QByteArray("EntryCheck(" + QByteArray::number(static_cast<int>(verdict)) + ")"));
}

inline char* toString(Weekday day) {
    switch (day) {
    case Weekday::Lundi:
        return qstrdup("Lundi");
    case Weekday::Mardi:
        return qstrdup("Mardi");
    case Weekday::Mercredi:
        return qstrdup("Mercredi");
    case Weekday::Jeudi:
        return qstrdup("Jeudi");
    case Weekday::Vendredi:
        return qstrdup("Vendredi");
    case Weekday::Samedi:
        return qstrdup("Samedi");
    case Weekday::Dimanche:
        return qstrdup("Dimanche");
    }
    return qstrdup(QByteArray("Weekday(" + QByteArray::number(static_cast<int>(day)) + ")"));
}

// Also found for std::optional<Weekday>, whose template argument lives in this namespace.
inline char* toString(const std::optional<Weekday>& day) {
    return day ? toString(*day) : qstrdup("(no weekday)");
}

} // namespace orvaline
