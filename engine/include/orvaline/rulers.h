// Which planet rules each of the 24 planetary hours of a weekday, and the two ruler texts the
// main window shows of them.
#pragma once

#include "orvaline/hour_index.h"
#include "orvaline/planet.h"
#include "orvaline/weekday.h"

#include <array>
#include <string_view>

namespace orvaline {

// The planets of twelve hours in a row, the first hour's first.
using HourRulers = std::array<Planet, hoursPerSide>;

// The planet the weekday is named after, which rules its first hour.
Planet dayRuler(Weekday weekday);

// The planets that rule the first hour of the day (hour 1) and of the night (hour 13).
struct FirstRulers {
    Planet day;
    Planet night;
};
FirstRulers firstRulers(Weekday weekday);

// The planet that rules the weekday's hour 0..23: the night goes on with the day's walk.
Planet hourRuler(Weekday weekday, int hour);

// Twelve hours walked from `first`.
HourRulers rulerSequence(Planet first);

// The twelve names of rulerSequence(first) joined by single spaces: one of seven constants.
std::u16string_view rulerText(Planet first);

struct RulerTexts {
    std::u16string_view day;   // hours 1 to 12, one name per hour, single spaces between
    std::u16string_view night; // hours 13 to 24
};

RulerTexts rulerTexts(Weekday weekday);

} // namespace orvaline
