// The cost of one day's three events (sunrise, sunset, next sunrise) computed from the sky, on an
// ordinary day and on days that make the search work hardest: a grazing night at the edge of the
// midnight sun, and a day of midnight sun, which is searched from end to end.
#include "orvaline/sun_events.h"

#include <benchmark/benchmark.h>

namespace {

// The instants of local midnight of the date and of the next date, in POSIX seconds.
void findSunDay(benchmark::State& state, orvaline::GeoPosition where, double dayStart,
                double dayEnd) {
    for (auto _ : state) {
        orvaline::SunDay day = orvaline::findSunDay(where, dayStart, dayEnd);
        benchmark::DoNotOptimize(day);
    }
}

} // namespace

BENCHMARK_CAPTURE(findSunDay, paris_midsummer, orvaline::GeoPosition{48.8534, 2.3488}, 1813528800.0,
                  1813615200.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(findSunDay, quito_equinox, orvaline::GeoPosition{-0.2299, -78.525}, 1805518800.0,
                  1805605200.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(findSunDay, tromso_grazing_night, orvaline::GeoPosition{69.6496, 18.957},
                  1810504800.0, 1810591200.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(findSunDay, tromso_midnight_sun, orvaline::GeoPosition{69.6496, 18.957},
                  1813528800.0, 1813615200.0)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
