// Messages in plain French, each saying what to change. Quoted texts are the user's own, so they
// are cut to a length that a message box can show.
#include "city_messages.h"

#include <QDate>
#include <QDateTime>

namespace orvaline {

namespace {

constexpr qsizetype longestQuote = 40;

} // namespace

QString quotedText(const QString& text) {
    qsizetype length = std::min(text.size(), longestQuote);
    // Never split a character outside the Basic Multilingual Plane.
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    QString shown = text.left(length);
    for (QChar& c : shown) {
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            c = QLatin1Char(' ');
        }
    }
    if (length < text.size()) {
        shown += QChar(0x2026);
    }
    return QStringLiteral("\u00ab\u00a0%1\u00a0\u00bb").arg(shown);
}

QString noMatchingPlaceMessage(const QString& typedPlace) {
    return QStringLiteral("Aucune ville ne correspond \u00e0 %1.").arg(quotedText(typedPlace));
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

QString unknownTimeZoneMessage(const QString& typedZone) {
    return QStringLiteral("Le fuseau horaire %1 est inconnu.").arg(quotedText(typedZone));
}

QString dateRangeMessage() {
    return QStringLiteral("La date doit \u00eatre comprise entre le 01/01/1900 et le 31/12/2100.");
}

QString clockText(const QDateTime& instant) {
    const QTime time = instant.addSecs(30).time();
    return QStringLiteral("%1 h %2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QString dateText(QDate date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace orvaline
