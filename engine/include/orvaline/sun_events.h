// The sunrise, sunset and next sunrise of one local date at one place, found from the Sun's
// computed position, and the equal division of the day and the night into planetary hours.
//
// Instants are POSIX seconds (seconds since 1970-01-01 00:00:00 UTC, leap seconds not counted),
// as doubles for sub-second precision.
#pragma once

#include "orvaline/geo_position.h"
#include "orvaline/hour_index.h"

#include <array>
#include <memory>

namespace orvaline {

// The altitude of the Sun's centre that counts as rising and setting: the horizon lowered by the
// usual allowance for refraction and for the Sun's radius.
inline constexpr double sunriseAltitudeDegrees = -0.8333;

enum class SunDayVerdict { Found, SunStaysDown, SunStaysUp, NoSunset, NoNextSunrise };

struct SunDay {
    SunDayVerdict verdict = SunDayVerdict::Found;
    double sunrise = 0;     // set unless SunStaysDown / SunStaysUp
    double sunset = 0;      // set when Found or NoNextSunrise
    double nextSunrise = 0; // set when Found
};

// dayStart, dayEnd: the UTC instants of local midnight of date D and of D+1 (23, 24 or 25 h apart).
// sunrise: first rising of the Sun's centre through -0.8333 deg in [dayStart, dayEnd);
// sunset: first setting after it, within 24 h; nextSunrise: first rising after that, within 24 h.
// SunStaysUp: no rising in the day and the Sun is above the horizon all day long.
// SunStaysDown: no rising in the day otherwise (polar night, or it only sets that day).
// NoSunset: it rose, but does not set within 24 h.  NoNextSunrise: it set, but does not rise
// again within 24 h.
SunDay findSunDay(GeoPosition where, double dayStart, double dayEnd);

class SunTrack;

// The days of one place asked one after the other, as a search over weeks asks them: the Sun's
// daily places, the costly part, are computed once for all the days that need them. Each day is
// found exactly as findSunDay finds it alone, to the last bit.
class SunDays {
public:
    explicit SunDays(GeoPosition where);
    ~SunDays();
    SunDays(SunDays&&) noexcept;
    SunDays& operator=(SunDays&&) noexcept;
    SunDays(const SunDays&) = delete;
    SunDays& operator=(const SunDays&) = delete;

    SunDay find(double dayStart, double dayEnd);

private:
    std::unique_ptr<SunTrack> track_;
};

struct PlanetaryInstants {
    std::array<double, boundariesPerSide> day;
    std::array<double, boundariesPerSide> night;
};

// Twelve exactly equal parts of sunrise..sunset and of sunset..nextSunrise (Found only).
PlanetaryInstants planetaryInstants(const SunDay& found);

} // namespace orvaline
