// Every event of a file carries a UID made of the place, the planet and the start, so that a
// second export of the same hours updates the events a calendar already holds instead of adding
// copies. The text lines are built whole, then escaped and folded on the way out.
#include "exports/calendar_file.h"

#include "base/engine_text.h"
#include "base/text_fold.h"
#include "orvaline/rulers.h"
#include "requests/city_refusals.h"
#include "requests/date_texts.h"
#include "requests/hour_event_texts.h"
#include "requests/planet_hour_texts.h"
#include "zones/time_zone_catalog.h"

#include <QCryptographicHash>
#include <QTimeZone>
#include <cmath>

namespace orvaline {

namespace {

constexpr int maxLineOctets = 75;

QByteArray utcText(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())
        .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
        .toLatin1();
}

// TEXT values: the backslash, the separators of lists and parameters, and the line end.
QByteArray escaped(const QString& text) {
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size() + 8);
    for (const char c : utf8) {
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A line longer than 75 octets goes on in lines that begin with a blank; a cut never falls
// inside a UTF-8 sequence, so that a reader that decodes each physical line sees whole letters.
void appendFolded(QByteArray& out, const QByteArray& line) {
    int length = 0;
    for (qsizetype i = 0; i < line.size();) {
        qsizetype n = 1;
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0xF0) {
            n = 4;
        } else if (lead >= 0xE0) {
            n = 3;
        } else if (lead >= 0xC0) {
            n = 2;
        }
        n = std::min(n, line.size() - i);
        if (length + n > maxLineOctets) {
            out += "\r\n ";
            length = 1;
        }
        out.append(line.constData() + i, n);
        length += static_cast<int>(n);
        i += n;
    }
    out += "\r\n";
}

void appendText(QByteArray& out, const char* name, const QString& value) {
    appendFolded(out, QByteArray(name) + ':' + escaped(value));
}

QString planetText(Planet planet) {
    return toQString(planetName(planet));
}

// The place as its point and clock, not only its name: two Saint-Denis never share a UID.
QByteArray placeKey(const ComputedPlace& place) {
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(place.name)
                            .arg(place.where.latitudeDegrees, 0, 'f', 4)
                            .arg(place.where.longitudeDegrees, 0, 'f', 4)
                            .arg(zoneIdText(place.zone));
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
}

QString summary(const CalendarExport& file, const FoundHour& hour) {
    return QStringLiteral("%1 (%2 %3) \u2014 %4")
        .arg(planetHourHeading(file.planet), hourOrdinalText(hour.ordinal),
             hour.night ? QStringLiteral("de la nuit") : QStringLiteral("du jour"),
             file.place.name);
}

QString description(const CalendarExport& file, const FoundHour& hour, const QString& moon) {
    QString text =
        QStringLiteral("Jour plan\u00e9taire du %1 %2 (jour %3)")
            .arg(weekdayText(hour.weekday), dateText(hour.day), ofPlanet(dayRuler(hour.weekday)));
    text += QStringLiteral("\n%1, %2 (%3)")
                .arg(hourInSideText(hour), hourSpanText(hour), zoneIdText(file.place.zone));
    if (!moon.isEmpty()) {
        text += QLatin1Char('\n') + moon;
    }
    return text;
}

void appendEvent(QByteArray& out, const CalendarExport& file, const QByteArray& stamp,
                 const QByteArray& place, const FoundHour& hour, const QString& moon) {
    const qint64 start = calendarMinute(hour.startInstant);
    const QByteArray startText = utcText(start);
    out += "BEGIN:VEVENT\r\n";
    appendFolded(out, "UID:" + fileNameWords(planetText(file.planet)).toLatin1() + '-' + startText +
                          '-' + place + "@orvaline");
    out += "DTSTAMP:" + stamp + "\r\n";
    out += "DTSTART:" + startText + "\r\n";
    out += "DTEND:" + utcText(calendarMinute(hour.endInstant)) + "\r\n";
    appendText(out, "SUMMARY", summary(file, hour));
    appendText(out, "DESCRIPTION", description(file, hour, moon));
    // An hour to act in, not a meeting: it does not make the user busy.
    out += "TRANSP:TRANSPARENT\r\n";
    if (file.alarmMinutesBefore) {
        out += "BEGIN:VALARM\r\nACTION:DISPLAY\r\n";
        appendText(out, "DESCRIPTION", planetHourAtPlace(file.planet, file.place.name));
        const int minutes = *file.alarmMinutesBefore;
        out += minutes > 0 ? "TRIGGER:-PT" + QByteArray::number(minutes) + "M\r\n"
                           : QByteArray("TRIGGER:PT0S\r\n");
        out += "END:VALARM\r\n";
    }
    out += "END:VEVENT\r\n";
}

} // namespace

QString fileNameWords(const QString& text) {
    QStringList words = foldedText(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& word : words) {
        word.removeIf([](QChar c) { return c.unicode() > 0x7f; });
    }
    words.removeAll(QString());
    return words.join(QLatin1Char('-'));
}

qint64 calendarMinute(double instant) {
    return static_cast<qint64>(std::floor((instant + 30.0) / 60.0)) * 60;
}

QByteArray calendarFileText(const CalendarExport& file) {
    QByteArray out;
    out.reserve(256 + file.hours.size() * 512);
    out += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvaline//Orvaline//FR\r\n"
           "CALSCALE:GREGORIAN\r\n";
    appendText(out, "X-WR-CALNAME",
               QStringLiteral("%1 \u2014 %2").arg(planetHourHeading(file.planet), file.place.name));
    const QByteArray stamp = utcText(file.stamp.toSecsSinceEpoch());
    const QByteArray place = placeKey(file.place);
    // The hours come in time order: the track keeps what one state has in common with the next.
    MoonTrack moon;
    for (const FoundHour& hour : file.hours) {
        appendEvent(out, file, stamp, place, hour,
                    file.moonText ? file.moonText(hour.startInstant)
                                  : moonText(moon.at(hour.startInstant)));
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

QString calendarFileName(Planet planet, const QString& placeName) {
    QString name = QStringLiteral("orvaline-") + fileNameWords(planetText(planet));
    const QString place = fileNameWords(placeName);
    if (!place.isEmpty()) {
        name += QLatin1Char('-') + place;
    }
    return name + QStringLiteral(".ics");
}

} // namespace orvaline
