// What "Maintenant", a table's follower, "Chercher" and an export compute for: an accepted place's
// name as the summary gives it, its point and its clock.
#pragma once

#include "orvaline/geo_position.h"

#include <QString>
#include <QTimeZone>

namespace orvaline {

struct ComputedPlace {
    QString name;
    GeoPosition where;
    QTimeZone zone;
};

} // namespace orvaline
