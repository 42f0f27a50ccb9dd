// What callgrind counts for the acting benchmarks: `acting_count pdf` makes the month's PDF
// three times, `acting_count ics` the year's calendar file ten times. bench/run counts the
// instructions inside countedPdf and countedIcs only (callgrind's --toggle-collect), so that the
// start, the fonts' first load and the search before the file do not weigh in.
#include "acting_work.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>

namespace {

constexpr int pdfCalls = 3;
constexpr int icsCalls = 10;

[[gnu::noinline]] qsizetype countedPdf() {
    qsizetype bytes = 0;
    for (int i = 0; i < pdfCalls; ++i) {
        bytes += actingbench::monthPdf().size();
    }
    return bytes;
}

[[gnu::noinline]] qsizetype countedIcs(const orvaline::CalendarExport& file) {
    qsizetype bytes = 0;
    for (int i = 0; i < icsCalls; ++i) {
        bytes += orvaline::calendarFileText(file).size();
    }
    return bytes;
}

} // namespace

// Prints how many calls the counted function made, for bench/run to divide by.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "pdf") == 0) {
        // A first document outside the count loads the fonts, as an open program has them.
        if (actingbench::monthPdf().isEmpty()) {
            return 1;
        }
        std::printf("%d\n", pdfCalls);
        return countedPdf() > 0 ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "ics") == 0) {
        const orvaline::CalendarExport file = actingbench::yearOfVenus();
        std::printf("%d\n", icsCalls);
        return countedIcs(file) > 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: acting_count pdf|ics\n");
    return 2;
}
