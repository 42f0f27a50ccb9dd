// The Moon as an election reads it: its phase, its tropical sign, its mansion and its void of
// course, with the apparent longitudes of the seven traditional planets that these rest on.
//
// Instants are POSIX seconds (UTC, leap seconds not counted) as doubles, as in sun_events.h; the
// positions are computed in dynamical time, TT = UT + deltaTSeconds (sun_position.h).
#pragma once

#include "orvaline/planet.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace orvaline {

// The tropical signs, twelve arcs of 30 deg from the true equinox of date.
enum class ZodiacSign {
    Belier,
    Taureau,
    Gemeaux,
    Cancer,
    Lion,
    Vierge,
    Balance,
    Scorpion,
    Sagittaire,
    Capricorne,
    Verseau,
    Poissons
};

// u"Bélier", u"Taureau", u"Gémeaux", ... u"Poissons", with precomposed accents.
std::u16string_view signName(ZodiacSign sign);

// The sign that follows: Poissons -> Belier.
ZodiacSign signAfter(ZodiacSign sign);

// The Moon 0, 90, 180 and 270 deg ahead of the Sun in longitude.
enum class PrincipalPhase { NouvelleLune, PremierQuartier, PleineLune, DernierQuartier };

// u"nouvelle lune", u"premier quartier", u"pleine lune", u"dernier quartier".
std::u16string_view phaseName(PrincipalPhase phase);

// The Ptolemaic aspects: 0, 60, 90, 120 and 180 deg between two longitudes.
enum class Aspect { Conjonction, Sextile, Carre, Trigone, Opposition };

// u"conjonction", u"sextile", u"carré", u"trigone", u"opposition".
std::u16string_view aspectName(Aspect aspect);

// Apparent geocentric ecliptic longitude of date (true equinox, nutation, aberration, light time),
// degrees in [0, 360). Any of the seven planets.
double apparentLongitude(Planet planet, double instant);

// The Moon's last exact aspect in a sign: when, to which planet, which aspect.
struct LastAspect {
    double instant = 0;
    Planet planet = Planet::Soleil;
    Aspect aspect = Aspect::Conjonction;
};

// [start, end): start = the Moon's last exact aspect in the sign (or its ingress into the sign if
// it makes none there), end = its ingress into the next sign.
struct VoidOfCourse {
    double start = 0;
    double end = 0;
    std::optional<LastAspect> lastAspect;
};

struct MoonState {
    double instant = 0;
    double elongation = 0;      // Moon minus Sun in longitude, degrees in [0, 360)
    bool waxing = false;        // elongation in [0, 180)
    int illuminatedPercent = 0; // whole percent, rounded
    PrincipalPhase nextPhase{}; // the next principal phase after instant
    double nextPhaseAt = 0;
    ZodiacSign sign{};
    double signEnd = 0; // the ingress into signAfter(sign)
    int mansion = 1;    // 1..28, equal mansions of 360/28 deg from 0 Belier
    double mansionEnd = 0;
    VoidOfCourse voidInSign; // the void of the sign the Moon is in: void now iff instant >= start
    VoidOfCourse nextVoid;   // when not void now: == voidInSign; when void now: the next sign's
};

MoonState moonAt(double instant);

// The states at instants asked one after another, as a clock's minutes or the hours of a search
// ask them: the Moon's track and the windows over which the sign, its void, the mansion and the
// next phase stay the same are kept from one state to the next. The same states as moonAt's,
// their instants within some tenths of a second (the Sun is moved along the Earth's orbit from
// another instant). Held by its caller; not shared between threads.
class MoonTrack {
public:
    MoonTrack();
    ~MoonTrack();
    MoonTrack(const MoonTrack&) = delete;
    MoonTrack& operator=(const MoonTrack&) = delete;
    MoonTrack(MoonTrack&&) noexcept;
    MoonTrack& operator=(MoonTrack&&) noexcept;

    MoonState at(double instant);

    struct Kept;

private:
    std::unique_ptr<Kept> kept_;
};

// All events in [from, to), sorted by instant, for searches over a year.
struct SignIngress {
    double instant;
    ZodiacSign sign; // the sign entered
};
struct PhaseEvent {
    double instant;
    PrincipalPhase phase;
};
struct MansionIngress {
    double instant;
    int mansion; // the mansion entered, 1..28
};

std::vector<SignIngress> signIngresses(double from, double to);
std::vector<PhaseEvent> principalPhases(double from, double to);
std::vector<MansionIngress> mansionIngresses(double from, double to);
// Every void period that overlaps [from, to), sorted by start.
std::vector<VoidOfCourse> voidPeriods(double from, double to);

} // namespace orvaline
