// Acting on the hours found, timed: a month printed to PDF (the days' tables, the Moon at each
// sunrise, five pages drawn), and a year's hours of one planet written as a calendar file (each
// event's Moon included).
#include "acting_work.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void monthToPdf(benchmark::State& state) {
    for (auto _ : state) {
        const QByteArray pdf = actingbench::monthPdf();
        benchmark::DoNotOptimize(pdf.constData());
    }
}

void yearToCalendarFile(benchmark::State& state) {
    const orvaline::CalendarExport file = actingbench::yearOfVenus();
    state.counters["events"] = static_cast<double>(file.hours.size());
    for (auto _ : state) {
        const QByteArray text = orvaline::calendarFileText(file);
        benchmark::DoNotOptimize(text.constData());
    }
}

} // namespace

BENCHMARK(monthToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(yearToCalendarFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The pages' fonts need a GUI application; offscreen needs no display.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
