// Press to table in the city window: a real click on "Calculer les heures planétaires", with a
// city typed in "Ville" and not picked (so the press runs the place search too), until every
// cell and ruler row of the main window holds the sky's table. Offscreen, so that no window
// system's timing enters the figure.
#include "click_timing.h"
#include "hours/sky_hour_table.h"
#include "list/place_index.h"
#include "main/form1.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using orvaline::bench::ExpectedCell;

QWidget* findCityWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form4")) {
            return widget;
        }
    }
    return nullptr;
}

struct Request {
    QString ville;
    QDate date;
};

class CityFixture {
public:
    CityFixture() : mainWindow_(std::make_unique<orvaline::Form1>()) {
        mainWindow_->show();
        mainWindow_->MnuVille_Click();
        form4_ = findCityWindow();
        ready_ = form4_ && QTest::qWaitForWindowExposed(mainWindow_.get()) &&
                 QTest::qWaitForWindowExposed(form4_);
        if (!ready_) {
            return;
        }
        ville_ = form4_->findChild<QLineEdit*>(QStringLiteral("ville"));
        date_ = form4_->findChild<QDateEdit*>(QStringLiteral("dateJour"));
        button_ = form4_->findChild<QPushButton*>(QStringLiteral("Command1"));
        ready_ = ville_ && date_ && button_;
    }

    bool ready() const { return ready_; }

    void type(const Request& request) {
        ville_->setText(request.ville);
        date_->setDate(request.date);
    }

    void click() { QTest::mouseClick(button_, Qt::LeftButton); }

    // What the main window must show, computed from the place the index finds first.
    std::vector<ExpectedCell> expectedCells(const orvaline::PlaceIndex& index,
                                            const Request& request) const {
        const QList<const orvaline::Place*> found = index.search(request.ville, 1);
        if (found.isEmpty()) {
            return {};
        }
        const orvaline::Place& place = *found.first();
        const orvaline::SkyHourTable sky =
            orvaline::computeSkyHourTable(orvaline::GeoPosition{place.latitude, place.longitude},
                                          QTimeZone(place.timeZoneId.toUtf8()), request.date);
        if (sky.verdict != orvaline::SunDayVerdict::Found) {
            return {};
        }
        return orvaline::bench::expectedCells(*mainWindow_, sky.table);
    }

private:
    std::unique_ptr<orvaline::Form1> mainWindow_;
    QWidget* form4_ = nullptr;
    QLineEdit* ville_ = nullptr;
    QDateEdit* date_ = nullptr;
    QPushButton* button_ = nullptr;
    bool ready_ = false;
};

// Two requests that differ in every cell and in both rulers, so that each click rewrites the
// whole table.
const std::array<Request, 2> requests{Request{QStringLiteral("Paris"), QDate(2027, 6, 21)},
                                      Request{QStringLiteral("Lyon"), QDate(2027, 12, 25)}};

void runCityPress(benchmark::State& state, orvaline::bench::ClickTiming timing) {
    CityFixture fixture;
    if (!fixture.ready()) {
        state.SkipWithError("the windows could not be set up");
        return;
    }
    const orvaline::PlaceIndex index = orvaline::PlaceIndex::loadBuiltIn();
    const std::array<std::vector<ExpectedCell>, 2> expected{
        fixture.expectedCells(index, requests[0]), fixture.expectedCells(index, requests[1])};
    orvaline::bench::timeClicks(state, fixture, requests, expected, timing);
}

} // namespace

using orvaline::bench::ClickTiming;
BENCHMARK_CAPTURE(runCityPress, back_to_back, ClickTiming{})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCityPress, after_pause, ClickTiming{.pause = orvaline::bench::userPause})
    ->UseManualTime()
    ->Iterations(orvaline::bench::pausedClicks)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return orvaline::bench::runWindowBenchmarks(argc, argv);
}
