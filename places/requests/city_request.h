// What a press on "Calculer" in the city window decides, out of the window: from the texts of its
// fields and the place last picked, the point, zone and date to compute and the table the sky
// gives, or the refusal and the French message that says why.
#pragma once

#include "hours/computed_place.h"
#include "hours/sky_hour_table.h"
#include "orvaline/sun_events.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTimeZone>
#include <optional>

namespace orvaline {

class PlaceIndex;
struct Place;

struct CityPlaceFields {
    QString ville, latitude, longitude, fuseau;
    const Place* picked = nullptr; // the place whose fields the user last took
    QString pickedText;            // what "Ville" held then
};

struct CityPlace {
    QString refusal;              // French message, empty when accepted
    const Place* place = nullptr; // the named place, when one is used: the window shows its fields
    QString placeName;            // its name, or the point's coordinates text
    GeoPosition where;
    QTimeZone zone;
    ComputedPlace computed() const { return {placeName, where, zone}; }
};

// A non-empty "Ville" names a place: the one picked while its text is unchanged, else the one the
// text means. A picked place whose latitude, longitude or zone was since edited is no longer
// named: the fields' point is used. With "Ville" empty, the three fields give the point.
CityPlace readCityPlace(const CityPlaceFields& fields, const PlaceIndex& places);

struct CityDate {
    QString refusal; // French message, empty when accepted
    QDate date;
};

// The date exactly as typed, day/month/year, between 1900 and 2100: a day the calendar does not
// have (31/04/2027) is refused, never moved to a neighbour.
CityDate readCityDate(QStringView text);

struct CityRequest {
    QString refusal; // the first refusal met, place before date before sky; empty when accepted
    CityPlace place;
    QDate date;
    SkyHourTable sky; // computed once place and date are accepted
};

// The whole press: the place, then the date, then the sky of that day there.
CityRequest readCityRequest(const CityPlaceFields& fields, QStringView typedDate,
                            const PlaceIndex& places);

struct SearchRequest {
    QString refusal; // the first refusal met, place before date; empty when accepted
    CityPlace place;
    QDate firstDay; // the day the search begins with; invalid when it begins at the present
                    // without a date read
    // The present, when the search begins there: no hour already over is listed.
    std::optional<QDateTime> from;
};

// A press on "Chercher": the place, then, unless the search begins at the present (fromPresent,
// while "Maintenant" is followed), the date. A date that is the planetary day running at now
// begins at now as well. A day without a table is no refusal, since the search passes over it
// and says so; a day the zone's calendar skipped is.
SearchRequest readSearchRequest(const CityPlaceFields& fields, QStringView typedDate,
                                bool fromPresent, const QDateTime& now, const PlaceIndex& places);

} // namespace orvaline
