// Messages in plain French, each saying what to change. Quoted texts are the user's own, so they
// are cut to a length that a message box can show.
#include "requests/city_refusals.h"

#include "hours/sky_hour_table.h"
#include "requests/date_texts.h"

#include <QDate>
#include <QDateTime>

namespace orvaline {

namespace {

// Counted in UTF-16 code units, as QString counts, and only for the user's own text: the ellipsis
// and the guillemets with their spaces come on top, so a quote is at most 45 units long.
constexpr qsizetype longestQuote = 40;

// "À Tromsø" or, for typed coordinates, "En ce lieu": the opening of a refusal by the sky.
QString atPlace(const QString& placeName) {
    return placeName.isEmpty() ? QStringLiteral("En ce lieu")
                               : QStringLiteral("\u00c0 ") + placeName;
}

} // namespace

QString quotedText(const QString& text) {
    qsizetype length = std::min(text.size(), longestQuote);
    // Never split a character outside the Basic Multilingual Plane.
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate()) {
        // The cut would keep the first half of a surrogate pair without its second. With 50 units
        // and a high surrogate at index 39, the length drops from 40 to 39 and the whole character
        // is left out.
        --length;
    }
    QString shown = text.left(length);
    for (QChar& c : shown) {
        // Line breaks and tabs count as spaces here. Each is replaced one for one, so a run of
        // them stays a run of spaces and the length settled above still holds.
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            c = QLatin1Char(' ');
        }
    }
    // Compared with the whole text, not with the limit: a text of exactly 40 units is shown entire
    // and gets no ellipsis.
    if (length < text.size()) {
        shown += QChar(0x2026);
    }
    return QStringLiteral("\u00ab\u00a0%1\u00a0\u00bb").arg(shown);
}

QString noMatchingPlaceMessage(const QString& typedPlace, const QStringList& closestNames) {
    QString message =
        QStringLiteral("Aucune ville ne correspond \u00e0 %1.").arg(quotedText(typedPlace));
    // A slip is the likelier cause, and its mending the shorter: offered first.
    if (!closestNames.isEmpty()) {
        // The names are put into this new piece before it is joined to the message, so a "%1"
        // typed by the user and already quoted there is not taken for a placeholder.
        message += QStringLiteral(" Vouliez-vous dire %1 ?")
                       .arg(closestNames.join(QStringLiteral(" ou ")));
    }
    // A village missing from the list is still within reach: the message says how.
    message += QStringLiteral(" Laissez \u00ab\u00a0Ville\u00a0\u00bb vide pour calculer avec la "
                              "latitude, la longitude et le fuseau horaire.");
    return message;
}

QString refusedPlaceListMessage(const QString& typedPlace, const QString& listRefusal) {
    // Both texts go in through one call of arg(), which fills the places in a single pass: a "%2"
    // inside the typed town stays as typed instead of receiving the refusal.
    return QStringLiteral("Impossible de chercher %1 dans la liste des lieux. %2 Laissez "
                          "\u00ab\u00a0Ville\u00a0\u00bb vide pour calculer avec la latitude, la "
                          "longitude et le fuseau horaire.")
        .arg(quotedText(typedPlace), listRefusal);
}

QString refusedPlaceListNotice(const QString& listRefusal) {
    if (listRefusal.isEmpty()) {
        return {};
    }
    // The refusal has to be a full sentence with its own full stop, since another sentence follows
    // it after a space.
    return listRefusal + QStringLiteral(" Aucune ville ne peut \u00eatre cherch\u00e9e : "
                                        "indiquez la latitude, la longitude et le fuseau horaire.");
}

QString missingPlaceMessage() {
    return QStringLiteral(
        "Choisissez une ville, ou indiquez la latitude, la longitude et le fuseau horaire.");
}

QString latitudeMessage() {
    return QStringLiteral(
        "La latitude doit \u00eatre un nombre de degr\u00e9s entre -90 et 90, par exemple 48,85.");
}

QString longitudeMessage() {
    return QStringLiteral("La longitude doit \u00eatre un nombre de degr\u00e9s entre -180 et "
                          "180, par exemple 2,35.");
}

QString unknownTimeZoneMessage(const QString& typedZone, const QStringList& closestIds) {
    QString message =
        QStringLiteral("Le fuseau horaire %1 est inconnu.").arg(quotedText(typedZone));
    // The list may be empty: namedPlace() passes none when the system does not know a listed
    // place's zone, and the message then ends after its first sentence.
    if (!closestIds.isEmpty()) {
        message +=
            QStringLiteral(" Vouliez-vous dire %1 ?").arg(closestIds.join(QStringLiteral(" ou ")));
    }
    return message;
}

QString dateRangeMessage() {
    // The same two bounds that readCityDate() compares with, so the message follows them if they
    // change.
    return QStringLiteral("La date doit \u00eatre comprise entre le %1 et le %2.")
        .arg(dateText(firstSkyDate()), dateText(lastSkyDate()));
}

QString unreadableDateMessage(const QString& typedDate) {
    return QStringLiteral("La date %1 ne se lit pas : \u00e9crivez le jour, le mois et "
                          "l'ann\u00e9e, par exemple 21/06/2027.")
        .arg(quotedText(typedDate));
}

QString nonexistentDateMessage(const QString& typedDate) {
    // Not passed through quotedText(): readCityDate() hands over a date rewritten from the three
    // numbers it read, which is already short and on one line.
    return QStringLiteral("Le %1 n'existe pas.").arg(typedDate);
}

QString skippedDateMessage(QDate date, const QString& zoneId) {
    return QStringLiteral("Le %1 n'existe pas dans le fuseau horaire %2.")
        .arg(dateText(date), zoneId);
}

QString skyRefusalMessage(const SkyHourTable& sky, const QString& placeName, QDate date) {
    const QString where = atPlace(placeName);
    // An empty result would read as acceptance in readCityRequest(), which therefore calls this
    // only for a verdict other than Found, and after ruling out a skipped date. A new verdict
    // needs its own case here and in noHourReason().
    switch (sky.verdict) {
    case SunDayVerdict::SunStaysDown:
    case SunDayVerdict::SunStaysUp:
        return QStringLiteral("%1, %2 le %3.")
            .arg(where, noHourReason(sky.verdict), dateText(date));
    case SunDayVerdict::NoSunset:
        // Date and time both come from the sunrise itself, not from the date asked for, so the two
        // always belong together.
        return QStringLiteral(
                   "%1, le soleil se l\u00e8ve le %2 \u00e0 %3 mais ne se couche pas dans "
                   "les vingt-quatre heures qui suivent.")
            .arg(where, dateText(sky.sunrise.date()), clockText(sky.sunrise));
    case SunDayVerdict::NoNextSunrise:
        // The sunset's own date is named because, near the poles, it can fall after midnight, on
        // the day after the one asked for.
        return QStringLiteral("%1, le soleil se couche le %2 \u00e0 %3 mais ne se l\u00e8ve plus "
                              "dans les vingt-quatre heures qui suivent.")
            .arg(where, dateText(sky.sunset.date()), clockText(sky.sunset));
    case SunDayVerdict::Found:
        break;
    }
    return {};
}

QString noHourReason(SunDayVerdict verdict) {
    switch (verdict) {
    case SunDayVerdict::SunStaysUp:
    // Grouped with a sun that stays up, since the short reason has no room for the sunrise that
    // skyRefusalMessage() gives in this case.
    case SunDayVerdict::NoSunset:
        return QStringLiteral("le soleil ne se couche pas");
    case SunDayVerdict::SunStaysDown:
        return QStringLiteral("le soleil ne se l\u00e8ve pas");
    case SunDayVerdict::NoNextSunrise:
        return QStringLiteral("le soleil ne se l\u00e8ve plus apr\u00e8s son coucher");
    case SunDayVerdict::Found:
        break;
    }
    return {};
}

} // namespace orvaline
