// The timed loop the click benchmarks share: type one of two requests, time a real click on
// the window's button, and keep the time only if the main window then shows the table
// expected for that request. Also their main(), which runs them offscreen.
//
// Back-to-back clicks find the program's code and data still in the processor's caches; a user
// pauses between typing and clicking, and after a pause of 100 ms the same click costs several
// times more. Both are timed; the goals are judged on the click after a pause.
#pragma once

#include "cell_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

namespace orvaline::bench {

// How a click is timed. withRepaint also times the paint and flush that the new texts ask for;
// pause is how long the program waits, idle, between the typing and the click.
struct ClickTiming {
    bool withRepaint = false;
    std::chrono::milliseconds pause{0};
};

// The pause users leave, for the figures judged against the goals.
inline constexpr std::chrono::milliseconds userPause{100};
// Enough clicks after a pause for a stable median without minutes of waiting.
inline constexpr int pausedClicks = 20;

// The two requests must differ in every cell and in both rulers, so that each click rewrites
// the whole table instead of setting labels to the text they already hold.
template <typename Fixture, typename Request>
void timeClicks(benchmark::State& state, Fixture& fixture, const std::array<Request, 2>& requests,
                const std::array<std::vector<ExpectedCell>, 2>& expected, ClickTiming timing) {
    const bool withRepaint = timing.withRepaint;
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::size_t which = turn++ % requests.size();
        fixture.type(requests[which]);
        QCoreApplication::processEvents();
        if (timing.pause.count() > 0) {
            std::this_thread::sleep_for(timing.pause);
        }

        const auto start = std::chrono::steady_clock::now();
        fixture.click();
        if (withRepaint) {
            // Lets the update requests the new texts posted paint and flush the window.
            QCoreApplication::processEvents();
        }
        const auto stop = std::chrono::steady_clock::now();

        if (!holds(expected[which])) {
            state.SkipWithError("the main window does not show the expected table");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        QCoreApplication::processEvents();
    }
}

// Offscreen unless told otherwise, so that no window system's timing enters the figures.
inline int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace orvaline::bench
