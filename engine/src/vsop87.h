// The heliocentric places of the Earth and the five planets from VSOP87B (truncated; the terms
// are in vsop87_terms.cpp, written by engine/data/vsop87/generate.mjs), and their motion over a
// few days as two-body orbits.
#pragma once

#include <array>
#include <span>

namespace orvaline::astro::vsop87 {

struct Term {
    double a, b, c; // a cos(b + c tau)
};

// The terms of one power of tau of one coordinate.
struct Series {
    std::span<const Term> terms;
};

// Longitude, latitude and distance, each a sum over powers of tau 0 to 5.
struct Body {
    std::array<std::array<Series, 6>, 3> coordinates;
};

extern const Body earth, mercury, venus, mars, jupiter, saturn;

// A position (au) and velocity (au a day) on the axes of the mean equator and equinox of J2000.
struct State {
    std::array<double, 3> position;
    std::array<double, 3> velocity;
};

// days: days of dynamical time since J2000.0.
State heliocentricState(const Body& body, double days);

// The state `elapsed` days later along the Keplerian orbit about the Sun that `state` sets, with
// gm the Sun's and the body's masses in au^3 a day^2. Over the days between two sign ingresses
// the planets' pulls on one another move them by metres.
State keplerMoved(const State& state, double gm, double elapsed);

} // namespace orvaline::astro::vsop87
