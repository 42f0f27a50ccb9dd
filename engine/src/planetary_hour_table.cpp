// Cuts the day and the night into twelve hours each. The remainder of the division is not spread:
// the twelfth hour of each side absorbs it, because the last boundary is the typed time.
#include "orvaline/planetary_hour_table.h"

#include "orvaline/rulers.h"
#include "orvaline/time_text.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace orvaline {

namespace {

double reading(const std::u16string& text) {
    return readTimeText(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace

PlanetaryHourTable computeHourTable(const SunEntry& entry, Weekday weekday) {
    const double sunrise = 60 * reading(entry.sunriseHour) + reading(entry.sunriseMinutes);
    const double sunset = 60 * reading(entry.sunsetHour) + reading(entry.sunsetMinutes);
    const double dayMinutes = sunset - sunrise;
    const double nightMinutes = 1440 - dayMinutes;
    // floor, not truncation: a sunset typed before the sunrise gives a negative length that must
    // round away from zero.
    const double dayHourLength = std::floor(dayMinutes / 12);
    const double nightHourLength = std::floor(nightMinutes / 12);

    const HourBoundary typedSunrise{ClockValue(entry.sunriseHour),
                                    ClockValue(entry.sunriseMinutes)};
    const HourBoundary typedSunset{ClockValue(entry.sunsetHour), ClockValue(entry.sunsetMinutes)};
    constexpr std::size_t last = boundariesPerSide - 1;

    PlanetaryHourTable table;

    table.dayBoundaries[0] = typedSunrise;
    for (std::size_t k = 1; k < last; ++k) {
        table.dayBoundaries[k] = advanceBoundary(table.dayBoundaries[k - 1], dayHourLength);
    }
    table.dayBoundaries[last] = typedSunset;

    table.nightBoundaries[0] = typedSunset;
    for (std::size_t k = 1; k < last; ++k) {
        HourBoundary next = advanceBoundary(table.nightBoundaries[k - 1], nightHourLength);
        // Past midnight the hours start again from 0; the next step builds on the reduced hour.
        if (next.hour.numericValue() >= 24) {
            next.hour = next.hour - 24;
        }
        table.nightBoundaries[k] = next;
    }
    table.nightBoundaries[last] = typedSunrise;

    const RulerTexts rulers = rulerTexts(weekday);
    table.dayRulerText = std::u16string(rulers.day);
    table.nightRulerText = std::u16string(rulers.night);
    return table;
}

} // namespace orvaline
