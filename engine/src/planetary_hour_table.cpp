// Cuts the day and the night into twelve hours each. The remainder of the division is not spread:
// the twelfth hour of each side absorbs it, because the last boundary is the typed time.
#include "orvaline/planetary_hour_table.h"

#include "orvaline/rulers.h"

#include <cmath>
#include <cstddef>

namespace orvaline {

PlanetaryHourTable computeHourTable(const SunEntry& entry, Weekday weekday) {
    // Each typed text is read once, by the value that keeps it.
    const HourBoundary typedSunrise{ClockValue(entry.sunriseHour),
                                    ClockValue(entry.sunriseMinutes)};
    const HourBoundary typedSunset{ClockValue(entry.sunsetHour), ClockValue(entry.sunsetMinutes)};
    const double sunrise =
        60 * typedSunrise.hour.numericValue() + typedSunrise.minute.numericValue();
    const double sunset = 60 * typedSunset.hour.numericValue() + typedSunset.minute.numericValue();
    const double dayMinutes = sunset - sunrise;
    const double nightMinutes = 1440 - dayMinutes;
    // floor, not truncation: a sunset typed before the sunrise gives a negative length that must
    // round away from zero.
    const double dayHourLength = std::floor(dayMinutes / hoursPerSide);
    const double nightHourLength = std::floor(nightMinutes / hoursPerSide);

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

    setRulers(table, weekday);
    return table;
}

void setRulers(PlanetaryHourTable& table, Weekday weekday) {
    const RulerTexts rulers = rulerTexts(weekday);
    table.dayRulerText = std::u16string(rulers.day);
    table.nightRulerText = std::u16string(rulers.night);
    table.weekday = weekday;
}

} // namespace orvaline
