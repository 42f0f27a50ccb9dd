// The press reads the place first, as the user fills the window from the top, then the date, and
// asks the sky last: each refusal names the first field to change.
#include "requests/city_request.h"

#include "base/place_text.h"
#include "hours/running_hour.h"
#include "list/place_index.h"
#include "requests/city_refusals.h"
#include "requests/date_texts.h"
#include "zones/coordinate_fields.h"
#include "zones/local_midnight.h"
#include "zones/time_zone_catalog.h"

#include <QRegularExpression>

namespace orvaline {

namespace {

CityPlace refused(const QString& message) {
    CityPlace result;
    result.refusal = message;
    return result;
}

// The names of the places closest to a text, each once: two Saint-Denis are one suggestion.
QStringList closestNames(const PlaceIndex& places, const QString& typed) {
    QStringList names;
    for (const Place* place : places.closestPlaces(typed)) {
        if (!names.contains(place->name)) {
            names.append(place->name);
        }
    }
    return names;
}

CityPlace namedPlace(const Place& place) {
    // The list's ids are current ones, checked against Qt when the list was built: no catalog of
    // old names and links is needed to read them. A system whose tz database is older than the
    // build's may still lack one.
    const QTimeZone zone(place.timeZoneId.toUtf8());
    if (!zone.isValid()) {
        return refused(unknownTimeZoneMessage(place.timeZoneId, {}));
    }
    CityPlace result;
    result.place = &place;
    result.placeName = place.name;
    result.where = GeoPosition{place.latitude, place.longitude};
    result.zone = zone;
    return result;
}

// An edited latitude, longitude or time zone is another point: the picked place's name would
// then be a lie.
bool fieldsHoldPlace(const CityPlaceFields& fields, const Place& place) {
    return fields.latitude == degreesText(place.latitude) &&
           fields.longitude == degreesText(place.longitude) && fields.fuseau == place.timeZoneId;
}

CityPlace typedPoint(const CityPlaceFields& fields) {
    const std::optional<double> north = readLatitude(fields.latitude);
    if (!north) {
        return refused(latitudeMessage());
    }
    const std::optional<double> east = readLongitude(fields.longitude);
    if (!east) {
        return refused(longitudeMessage());
    }
    const std::optional<QTimeZone> zone = readTimeZone(fields.fuseau);
    if (!zone) {
        return refused(unknownTimeZoneMessage(fields.fuseau,
                                              TimeZoneCatalog::system().closestIds(fields.fuseau)));
    }
    CityPlace result;
    result.placeName = coordinatesText(*north, *east);
    result.where = GeoPosition{*north, *east};
    result.zone = *zone;
    return result;
}

} // namespace

CityPlace readCityPlace(const CityPlaceFields& fields, const PlaceIndex& places) {
    if (!fields.ville.trimmed().isEmpty()) {
        if (!fields.picked || fields.ville != fields.pickedText) {
            // An empty list found nothing because it holds nothing: that is the cause to say.
            if (!places.refusal().isEmpty()) {
                return refused(refusedPlaceListMessage(fields.ville, places.refusal()));
            }
            const Place* meant = places.placeMeantBy(fields.ville);
            if (!meant) {
                return refused(
                    noMatchingPlaceMessage(fields.ville, closestNames(places, fields.ville)));
            }
            return namedPlace(*meant);
        }
        if (fieldsHoldPlace(fields, *fields.picked)) {
            return namedPlace(*fields.picked);
        }
    } else if (fields.latitude.trimmed().isEmpty() || fields.longitude.trimmed().isEmpty() ||
               fields.fuseau.trimmed().isEmpty()) {
        return refused(missingPlaceMessage());
    }
    return typedPoint(fields);
}

CityDate readCityDate(QStringView text) {
    // Day and month of one or two digits, a year of four: what the date field shows, or a
    // shorter day and month typed by hand.
    static const QRegularExpression written(
        QStringLiteral("^\\s*([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})\\s*$"));
    CityDate result;
    // No date is this long: a pasted page is not handed to the expression.
    constexpr qsizetype longestDateText = 40;
    const QRegularExpressionMatch parts =
        text.size() > longestDateText ? QRegularExpressionMatch() : written.match(text.toString());
    if (!parts.hasMatch()) {
        result.refusal = unreadableDateMessage(text.toString());
        return result;
    }
    const int day = parts.capturedView(1).toInt();
    const int month = parts.capturedView(2).toInt();
    const int year = parts.capturedView(3).toInt();
    const QDate date(year, month, day);
    if (!date.isValid()) {
        result.refusal = nonexistentDateMessage(dateText(day, month, year));
        return result;
    }
    if (date < firstSkyDate() || date > lastSkyDate()) {
        result.refusal = dateRangeMessage();
        return result;
    }
    result.date = date;
    return result;
}

CityRequest readCityRequest(const CityPlaceFields& fields, QStringView typedDate,
                            const PlaceIndex& places) {
    CityRequest request;
    request.place = readCityPlace(fields, places);
    if (!request.place.refusal.isEmpty()) {
        request.refusal = request.place.refusal;
        return request;
    }
    const CityDate date = readCityDate(typedDate);
    if (!date.refusal.isEmpty()) {
        request.refusal = date.refusal;
        return request;
    }
    request.date = date.date;
    request.sky = computeSkyHourTable(request.place.where, request.place.zone, request.date);
    if (request.sky.dateSkipped) {
        request.refusal = skippedDateMessage(request.date, zoneIdText(request.place.zone));
    } else if (request.sky.verdict != SunDayVerdict::Found) {
        request.refusal = skyRefusalMessage(
            request.sky, request.place.place ? request.place.placeName : QString(), request.date);
    }
    return request;
}

SearchRequest readSearchRequest(const CityPlaceFields& fields, QStringView typedDate,
                                bool fromPresent, const QDateTime& now, const PlaceIndex& places) {
    SearchRequest request;
    request.place = readCityPlace(fields, places);
    if (!request.place.refusal.isEmpty()) {
        request.refusal = request.place.refusal;
        return request;
    }
    if (fromPresent) {
        request.from = now;
        return request;
    }
    const CityDate date = readCityDate(typedDate);
    if (!date.refusal.isEmpty()) {
        request.refusal = date.refusal;
    } else if (!localDateStart(date.date, request.place.zone)) {
        request.refusal = skippedDateMessage(date.date, zoneIdText(request.place.zone));
    } else {
        request.firstDay = date.date;
        // Today's planetary day: its hours already over are no longer to come.
        if (findRunningHour(request.place.where, request.place.zone, now).date == date.date) {
            request.from = now;
        }
    }
    return request;
}

} // namespace orvaline
