// The result of one accepted calculation, as the main window shows it.
#pragma once

#include "orvaline/hour_boundary.h"
#include "orvaline/hour_index.h"
#include "orvaline/sun_entry.h"
#include "orvaline/weekday.h"

#include <array>
#include <string>

namespace orvaline {

struct PlanetaryHourTable {
    // [0] is sunrise as typed, [12] sunset as typed.
    std::array<HourBoundary, boundariesPerSide> dayBoundaries;
    // [0] is sunset as typed, [12] the next sunrise, shown as the sunrise was typed.
    std::array<HourBoundary, boundariesPerSide> nightBoundaries;
    std::u16string dayRulerText;
    std::u16string nightRulerText;
    // The weekday whose planets the two ruler texts name.
    Weekday weekday = Weekday::Lundi;
};

// The weekday and the two ruler texts of its planets, as every table, typed or from the sky,
// holds them.
void setRulers(PlanetaryHourTable& table, Weekday weekday);

// The entry must be one that checkEntry accepted, with the weekday it yielded.
PlanetaryHourTable computeHourTable(const SunEntry& entry, Weekday weekday);

} // namespace orvaline
