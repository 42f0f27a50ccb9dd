// "Chercher" in the city window, a year of Vénus's hours by day and by night in Paris: from the
// click to the list holding every entry, the whole time the window waits. Offscreen, so that no
// window system's timing enters the figure.
#include "city_window.h"
#include "click_timing.h"
#include "main/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void yearOfHoursPress(benchmark::State& state) {
    orvaline::Form1 mainWindow;
    mainWindow.show();
    mainWindow.MnuVille_Click();
    QWidget* form4 = findCityWindow();
    if (!form4 || !QTest::qWaitForWindowExposed(form4)) {
        state.SkipWithError("the windows could not be set up");
        return;
    }
    askYearOfVenusInParis(form4);
    auto* button = form4->findChild<QPushButton*>(QStringLiteral("Command3"));
    auto* list = form4->findChild<QListWidget*>(QStringLiteral("trouvees"));
    for (auto _ : state) {
        list->clear();
        QTest::mouseClick(button, Qt::LeftButton);
        // 52 weeks of 24 hours, and the 4 of the last day, a vendredi.
        if (list->count() != 52 * 24 + 4) {
            state.SkipWithError("the list does not hold the year's hours");
            break;
        }
    }
    form4->close();
}

} // namespace

BENCHMARK(yearOfHoursPress)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvaline::bench::runWindowBenchmarks(argc, argv);
}
