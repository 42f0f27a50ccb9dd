// The search for a planet's coming hours over a year at one place, as "Chercher" runs it: a
// table of the sky for each of the 365 days. Paris is an ordinary year; Tromsø has weeks of
// midnight sun and polar night, whose days the Sun's search scans from end to end. With every
// condition of the Moon set, the year's events of the Moon are read once more for the search.
#include "hours/planet_hour_search.h"

#include <benchmark/benchmark.h>

namespace {

void yearSearch(benchmark::State& state, orvaline::GeoPosition where, const char* zone,
                bool withTheMoon = false) {
    orvaline::PlanetHourRequest request;
    if (withTheMoon) {
        request.moon.phase = orvaline::MoonPhaseCondition::Waxing;
        request.moon.sign = orvaline::ZodiacSign::Taureau;
        request.moon.withoutVoid = true;
    }
    request.where = where;
    request.zone = QTimeZone(QByteArray(zone));
    request.firstDay = QDate(2027, 1, 1);
    request.planet = orvaline::Planet::Venus;
    request.span = orvaline::SearchSpan::OneYear;
    request.moonOfEachHour = false; // the list words each entry's Moon as it shows it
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

BENCHMARK_CAPTURE(yearSearch, paris_every_moon_condition, orvaline::GeoPosition{48.8534, 2.3488},
                  "Europe/Paris", true)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
