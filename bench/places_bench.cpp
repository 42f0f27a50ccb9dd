// Place-list timings: the first opening of the city window (the table read from the resources
// and indexed), the search that runs at each keystroke in the "Ville" field, and, for a name no
// place fits, the closest names that the list then shows. The keystrokes that match nothing run
// between callgrind's client requests, so that `valgrind --tool=callgrind --instr-atstart=no`
// with --benchmark_filter=unmatchedKeystroke counts them alone (bench/run divides by the
// "keystrokes" counter); the requests cost nothing outside valgrind.
#include "list/place_index.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

// What users type, one keystroke at a time: every prefix of these texts is one search.
QStringList keystrokes() {
    QStringList typed;
    for (const char* text : {"saint-etienne", "st etienne", "paris", "montreal", "le caire",
                             "beijing", "geneve", "marseille", "san francisco", "yokohama"}) {
        const QString whole = QString::fromUtf8(text);
        for (qsizetype n = 1; n <= whole.size(); ++n)
            typed.append(whole.left(n));
    }
    return typed;
}

void loadAndIndex(benchmark::State& state) {
    for (auto _ : state) {
        orvaline::PlaceIndex index = orvaline::PlaceIndex::loadBuiltIn();
        benchmark::DoNotOptimize(index.size());
    }
}

// Each iteration times every keystroke of the list and reports the median one, so that the
// figure is the median keystroke rather than their mean. Google Benchmark would repeat such an
// iteration until the medians alone add up to its minimum time, tens of thousands of times over:
// a fixed count bounds it.
void keystrokeSearch(benchmark::State& state) {
    const orvaline::PlaceIndex index = orvaline::PlaceIndex::loadBuiltIn();
    if (index.size() == 0) {
        state.SkipWithError("the place table did not load");
        return;
    }
    const QStringList typed = keystrokes();
    std::vector<double> seconds(std::size_t(typed.size()));
    for (auto _ : state) {
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            auto found = index.search(typed[i]);
            benchmark::DoNotOptimize(found.data());
            seconds[std::size_t(i)] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
        state.SetIterationTime(seconds[seconds.size() / 2]);
    }
}

// Misspelled names typed one key at a time: each prefix that no place fits is a keystroke for
// which the window, after the search found nothing, asks for the closest names.
QStringList unmatchedKeystrokes(const orvaline::PlaceIndex& index) {
    QStringList typed;
    for (const char* text :
         {"montpelier", "bordaux", "marseile", "strasbourh", "toulousse", "saint etiene",
          "perpignon", "grenoblle", "clermond ferrand", "aix en provance"}) {
        const QString whole = QString::fromUtf8(text);
        for (qsizetype n = 1; n <= whole.size(); ++n) {
            if (index.search(whole.left(n)).isEmpty())
                typed.append(whole.left(n));
        }
    }
    return typed;
}

// The median of such keystrokes, the search and the closest names both, as Form4 runs them.
void unmatchedKeystroke(benchmark::State& state) {
    const orvaline::PlaceIndex index = orvaline::PlaceIndex::loadBuiltIn();
    const QStringList typed = unmatchedKeystrokes(index);
    if (typed.isEmpty()) {
        state.SkipWithError("no keystroke matched nothing");
        return;
    }
    std::vector<double> seconds(std::size_t(typed.size()));
    std::int64_t counted = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < typed.size(); ++i) {
            CALLGRIND_START_INSTRUMENTATION;
            const auto start = std::chrono::steady_clock::now();
            auto found = index.search(typed[i]);
            if (found.isEmpty())
                found = index.closestPlaces(typed[i]);
            benchmark::DoNotOptimize(found.data());
            const auto end = std::chrono::steady_clock::now();
            CALLGRIND_STOP_INSTRUMENTATION;
            seconds[std::size_t(i)] = std::chrono::duration<double>(end - start).count();
            ++counted;
        }
        std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
        state.SetIterationTime(seconds[seconds.size() / 2]);
    }
    state.counters["keystrokes"] = double(counted);
}

// The slowest keystrokes are the first letters, which begin words of thousands of places.
void oneLetterSearch(benchmark::State& state) {
    const orvaline::PlaceIndex index = orvaline::PlaceIndex::loadBuiltIn();
    for (auto _ : state) {
        auto found = index.search(u"s");
        benchmark::DoNotOptimize(found.data());
    }
}

// Names narrowed by the words after them, and a whole label pasted: the searches that also look
// among regions, countries and departments.
void narrowedSearch(benchmark::State& state) {
    const orvaline::PlaceIndex index = orvaline::PlaceIndex::loadBuiltIn();
    const QStringList typed{QStringLiteral("brest bielorussie"), QStringLiteral("saint-denis 93"),
                            QStringLiteral("laval, quebec, canada"),
                            QStringLiteral("Saint-Denis \u2014 La R\u00e9union, France")};
    for (auto _ : state) {
        for (const QString& text : typed) {
            auto found = index.search(text);
            benchmark::DoNotOptimize(found.data());
        }
    }
}

void millionCharacterText(benchmark::State& state) {
    const orvaline::PlaceIndex index = orvaline::PlaceIndex::loadBuiltIn();
    const QString pasted = QStringLiteral("saint etienne ").repeated(1'000'000 / 14);
    for (auto _ : state) {
        auto found = index.search(pasted);
        benchmark::DoNotOptimize(found.data());
    }
}

} // namespace

BENCHMARK(loadAndIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(keystrokeSearch)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(unmatchedKeystroke)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneLetterSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(narrowedSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(millionCharacterText)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
