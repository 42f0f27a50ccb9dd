// The Moon's cost: its state at one instant (phase, sign, mansion, void of course), taken at
// instants spread over 2027 so that every case of the void comes up, and each list of its events
// over the year 2027, which the filters of "Prochaines heures" read once for a year's search.
#include "moon_instants.h"
#include "orvaline/moon.h"

#include <benchmark/benchmark.h>
#include <cstddef>

namespace {

void moonAtOneInstant(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        orvaline::MoonState moon = orvaline::moonAt(moonbench::instant(next++));
        benchmark::DoNotOptimize(moon);
    }
}

// The same instants, one after another, through one track: as a clock or a search asks them.
void moonTrackSuccessive(benchmark::State& state) {
    orvaline::MoonTrack track;
    std::size_t next = 0;
    for (auto _ : state) {
        orvaline::MoonState moon = track.at(moonbench::instant(next++));
        benchmark::DoNotOptimize(moon);
    }
}

template <typename Events> void yearOf(benchmark::State& state, Events events) {
    for (auto _ : state) {
        auto found = events(moonbench::yearStart, moonbench::yearEnd);
        benchmark::DoNotOptimize(found.data());
    }
}

} // namespace

BENCHMARK(moonAtOneInstant)->Unit(benchmark::kMicrosecond);
BENCHMARK(moonTrackSuccessive)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(yearOf, sign_ingresses, orvaline::signIngresses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(yearOf, principal_phases, orvaline::principalPhases)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(yearOf, mansion_ingresses, orvaline::mansionIngresses)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(yearOf, void_periods, orvaline::voidPeriods)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
