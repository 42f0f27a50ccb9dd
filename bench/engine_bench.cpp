// Engine timings: what one press of the button costs the engine, and how the entry check scales
// with the length of a typed time, which a user may paste at any size.
#include "orvaline/entry_check.h"
#include "orvaline/planetary_hour_table.h"
#include "orvaline/sun_entry.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

using orvaline::EntryCheck;
using orvaline::SunEntry;

SunEntry typicalEntry() {
    return {u"06", u"30", u"19", u"00", u"Lundi"};
}

SunEntry fractionEntry() {
    return {u"6,5", u"12.25", u"19,75", u"0.5", u"Mercredi"};
}

// Everything a press runs once the texts are read: the check, the table, the text of every cell
// and both ruler texts taken out of the table, as the main window takes them.
bool runAcceptedPath(const SunEntry& entry) {
    const orvaline::EntryCheckResult result = orvaline::checkEntry(entry);
    if (result.verdict != EntryCheck::Accepted || !result.weekday) {
        return false;
    }
    const orvaline::PlanetaryHourTable table = orvaline::computeHourTable(entry, *result.weekday);
    for (const auto* side : {&table.dayBoundaries, &table.nightBoundaries}) {
        for (const orvaline::HourBoundary& boundary : *side) {
            std::u16string hour = boundary.hour.displayText();
            std::u16string minute = boundary.minute.displayText();
            benchmark::DoNotOptimize(hour.data());
            benchmark::DoNotOptimize(minute.data());
        }
    }
    std::u16string day = table.dayRulerText;
    std::u16string night = table.nightRulerText;
    benchmark::DoNotOptimize(day.data());
    benchmark::DoNotOptimize(night.data());
    return true;
}

void checkEntryTypical(benchmark::State& state) {
    SunEntry entry = typicalEntry();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&entry);
        orvaline::EntryCheckResult result = orvaline::checkEntry(entry);
        benchmark::DoNotOptimize(result);
    }
}

void acceptedPath(benchmark::State& state, SunEntry entry) {
    if (!runAcceptedPath(entry)) {
        state.SkipWithError("the entry was not accepted");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(&entry);
        benchmark::DoNotOptimize(runAcceptedPath(entry));
    }
}

// A sunrise hour of the requested length that still reads as 6 and some: digits after the
// separator are the one part of a time text whose length is unbounded and fully read.
std::u16string longTimeText(std::size_t length) {
    std::u16string text = u"6,";
    const std::u16string pattern = u"142857";
    while (text.size() < length) {
        text.push_back(pattern[text.size() % pattern.size()]);
    }
    text.resize(length);
    return text;
}

void checkEntryLongText(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    SunEntry entry = typicalEntry();
    entry.sunriseHour = longTimeText(length);
    if (orvaline::checkEntry(entry).verdict != EntryCheck::Accepted) {
        state.SkipWithError("the long entry was not accepted");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(&entry);
        orvaline::EntryCheckResult result = orvaline::checkEntry(entry);
        benchmark::DoNotOptimize(result);
    }
    // One byte per character, as typed in ASCII: the stricter of the two ways to count a rate.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(length));
}

} // namespace

BENCHMARK(checkEntryTypical);
BENCHMARK_CAPTURE(acceptedPath, typical, typicalEntry());
BENCHMARK_CAPTURE(acceptedPath, fraction, fractionEntry());
BENCHMARK(checkEntryLongText)->Arg(1 << 10)->Arg(100 << 10)->Arg(1 << 20);

BENCHMARK_MAIN();
