// VSOP87B summed with the derivative of each term, so that one evaluation gives the velocity that
// the light time and the two-body motion need; and that motion by Danby's f and g functions.
#include "vsop87.h"

#include <cmath>

namespace orvaline::astro::vsop87 {

namespace {

// Evaluates a body's series at an instant and carries a position and velocity along a two-body
// orbit. heliocentricState sums longitude, latitude and distance with their rates, turns them into
// rectangular vectors and rotates both to the equator. keplerMoved takes such a State and needs no
// series, only gm and elapsed in the same au and days. Nothing is kept between calls.
constexpr double daysPerMillennium = 365250.0;

// VSOP87's dynamical ecliptic and equinox of J2000 to the mean equator and equinox of J2000
// (FK5), as the series' authors give the rotation.
constexpr double toEquator[3][3] = {
    {1.000000000000, 0.000000440360, -0.000000190919},
    {-0.000000479966, 0.917482137087, -0.397776982902},
    {0.0, 0.397776982902, 0.917482137087},
};

std::array<double, 3> rotated(const std::array<double, 3>& v) {
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) {
        out[i] = toEquator[i][0] * v[0] + toEquator[i][1] * v[1] + toEquator[i][2] * v[2];
    }
    return out;
}

struct Sum {
    double value = 0;
    double rate = 0; // per millennium
};

// The product rule applied to tau^k times its series: the second part of the rate is value times k
// tau^(k-1), which is zero for k = 0.
Sum summed(const std::array<Series, 6>& powers, double tau) {
    Sum total;
    double tauPower = 1;      // tau^k
    double tauPowerBelow = 0; // k tau^(k-1)
    for (std::size_t k = 0; k < powers.size(); ++k) {
        double value = 0;
        double rate = 0;
        for (const Term& term : powers[k].terms) {
            const double angle = term.b + term.c * tau;
            value += term.a * std::cos(angle);
            rate -= term.a * term.c * std::sin(angle);
        }
        total.value += value * tauPower;
        total.rate += rate * tauPower + value * tauPowerBelow;
        // Must run before tauPower moves on: at the end of k = 1 tauPower is still tau, giving 2
        // tau for k = 2. Building the powers this way also avoids dividing by tau, which is 0 at
        // J2000.
        tauPowerBelow = static_cast<double>(k + 1) * tauPower;
        tauPower *= tau;
    }
    return total;
}

double dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

State heliocentricState(const Body& body, double days) {
    const double tau = days / daysPerMillennium;
    const Sum l = summed(body.coordinates[0], tau);
    const Sum b = summed(body.coordinates[1], tau);
    const Sum r = summed(body.coordinates[2], tau);
    const double cl = std::cos(l.value);
    const double sl = std::sin(l.value);
    const double cb = std::cos(b.value);
    const double sb = std::sin(b.value);
    const std::array<double, 3> position{r.value * cb * cl, r.value * cb * sl, r.value * sb};
    const double dl = l.rate / daysPerMillennium;
    const double db = b.rate / daysPerMillennium;
    const double dr = r.rate / daysPerMillennium;
    const std::array<double, 3> velocity{
        dr * cb * cl - r.value * (sb * cl * db + cb * sl * dl),
        dr * cb * sl - r.value * (sb * sl * db - cb * cl * dl),
        dr * sb + r.value * cb * db,
    };
    // The rotation is constant in time, so the same matrix serves the velocity with no extra term.
    return {rotated(position), rotated(velocity)};
}

State keplerMoved(const State& state, double gm, double elapsed) {
    const std::array<double, 3>& r0 = state.position;
    const std::array<double, 3>& v0 = state.velocity;
    const double distance0 = std::sqrt(dot(r0, r0));
    // The vis-viva equation. It needs a bound orbit, v^2 below 2 gm / r, or the square roots below
    // have no real value; r = 1 with v^2 = gm gives an axis of 1.
    const double semiMajorAxis = 1.0 / (2.0 / distance0 - dot(v0, v0) / gm);
    const double meanMotion = std::sqrt(gm / (semiMajorAxis * semiMajorAxis * semiMajorAxis));
    const double sigma = dot(r0, v0) / std::sqrt(gm);
    const double rootA = std::sqrt(semiMajorAxis);
    // Kepler's equation in the change of eccentric anomaly.
    const double meanChange = meanMotion * elapsed;
    double change = meanChange;
    for (int round = 0; round < 20; ++round) {
        const double s = std::sin(change);
        const double c = std::cos(change);
        // Newton's method: 1 - distance0 / a is e cos E0 and sigma / rootA is e sin E0, so the
        // eccentricity is never needed by itself. For a circular orbit both vanish and the first
        // guess is already the root.
        const double f =
            change - (1 - distance0 / semiMajorAxis) * s + sigma / rootA * (1 - c) - meanChange;
        const double df = 1 - (1 - distance0 / semiMajorAxis) * c + sigma / rootA * s;
        const double step = f / df;
        change -= step;
        // The cap of 20 rounds ends the loop if rounding keeps the step above this; the last value
        // is then used.
        if (std::abs(step) < 1e-15) {
            break;
        }
    }
    const double s = std::sin(change);
    const double c = std::cos(change);
    const double distance = semiMajorAxis + (distance0 - semiMajorAxis) * c + sigma * rootA * s;
    // With elapsed 0 the change is 0, so f and gDot are 1, g and fDot are 0, and the state comes
    // back unmoved.
    const double f = 1 - semiMajorAxis / distance0 * (1 - c);
    const double g = elapsed - (change - s) / meanMotion;
    const double fDot = -std::sqrt(gm * semiMajorAxis) / (distance * distance0) * s;
    const double gDot = 1 - semiMajorAxis / distance * (1 - c);
    State moved{};
    for (int i = 0; i < 3; ++i) {
        moved.position[i] = f * r0[i] + g * v0[i];
        moved.velocity[i] = fDot * r0[i] + gDot * v0[i];
    }
    return moved;
}

} // namespace orvaline::astro::vsop87
