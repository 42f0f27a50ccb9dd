// How a planetary day's hours are counted: twelve by day from sunrise, twelve by night from
// sunset, and where each of the 24 stands, for whatever numbers them 0 to 23 (a table's rows, the
// running hour, a found hour).
#pragma once

namespace orvaline {

inline constexpr int hoursPerSide = 12;
// A side's boundaries: its first hour's start and each hour's end.
inline constexpr int boundariesPerSide = hoursPerSide + 1;
inline constexpr int hoursPerDay = 2 * hoursPerSide;

// hour: 0..11 the day's hours, 12..23 the night's.
constexpr bool isNightHour(int hour) {
    return hour >= hoursPerSide;
}

// 1 to 12 within the day or the night.
constexpr int hourOrdinal(int hour) {
    return hour % hoursPerSide + 1;
}

// The hour 0..23 of the day's (or the night's) ordinal-th hour.
constexpr int hourIndex(bool night, int ordinal) {
    return (night ? hoursPerSide : 0) + ordinal - 1;
}

} // namespace orvaline
