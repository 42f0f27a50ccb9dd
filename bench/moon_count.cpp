// What callgrind counts for the Moon: `moon_count states` computes the state at 1,000 instants
// of 2027, `moon_count track` the same states one after another through one MoonTrack,
// `moon_count year` the four lists of its events over 2027. bench/run counts the
// instructions inside countedStates, countedTrack and countedYear only (callgrind's
// --toggle-collect), so that the program's start does not weigh in.
#include "moon_instants.h"
#include "orvaline/moon.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t stateCount = 1000;

[[gnu::noinline]] double countedStates() {
    double sum = 0;
    for (std::size_t i = 0; i < stateCount; ++i) {
        sum += orvaline::moonAt(moonbench::instant(i)).signEnd;
    }
    return sum;
}

[[gnu::noinline]] double countedTrack() {
    orvaline::MoonTrack track;
    double sum = 0;
    for (std::size_t i = 0; i < stateCount; ++i) {
        sum += track.at(moonbench::instant(i)).signEnd;
    }
    return sum;
}

[[gnu::noinline]] std::size_t countedYear() {
    return orvaline::signIngresses(moonbench::yearStart, moonbench::yearEnd).size() +
           orvaline::principalPhases(moonbench::yearStart, moonbench::yearEnd).size() +
           orvaline::mansionIngresses(moonbench::yearStart, moonbench::yearEnd).size() +
           orvaline::voidPeriods(moonbench::yearStart, moonbench::yearEnd).size();
}

} // namespace

// Prints how many calls the counted function made, for bench/run to divide by.
int main(int argc, char** argv) {
    // Each result is used, so that no call can be left out; none can be zero.
    if (argc == 2 && std::strcmp(argv[1], "states") == 0) {
        std::printf("%zu\n", stateCount);
        return countedStates() > 0 ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "track") == 0) {
        std::printf("%zu\n", stateCount);
        return countedTrack() > 0 ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "year") == 0) {
        std::printf("1\n");
        return countedYear() > 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: moon_count states|track|year\n");
    return 2;
}
