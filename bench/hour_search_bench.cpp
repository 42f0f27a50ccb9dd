// The search for a planet's coming hours over a year at one place, as "Chercher" runs it: a
// table of the sky for each of the 365 days. Paris is an ordinary year; Tromsø has weeks of
// midnight sun and polar night, whose days the Sun's search scans from end to end.
#include "hours/planet_hour_search.h"

#include <benchmark/benchmark.h>

namespace {

void yearSearch(benchmark::State& state, orvaline::GeoPosition where, const char* zone) {
    orvaline::PlanetHourRequest request;
    request.where = where;
    request.zone = QTimeZone(QByteArray(zone));
    request.firstDay = QDate(2027, 1, 1);
    request.planet = orvaline::Planet::Venus;
    request.span = orvaline::SearchSpan::OneYear;
    for (auto _ : state) {
        orvaline::PlanetHourSearch found = orvaline::searchPlanetHours(request);
        benchmark::DoNotOptimize(found.hours.data());
    }
}

} // namespace

BENCHMARK_CAPTURE(yearSearch, paris, orvaline::GeoPosition{48.8534, 2.3488}, "Europe/Paris")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(yearSearch, tromso, orvaline::GeoPosition{69.6496, 18.957}, "Europe/Oslo")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
