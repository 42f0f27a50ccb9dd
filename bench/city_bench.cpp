// Press to table in the city window: a real click on "Calculer les heures planétaires", with a
// city typed in "Ville" and not picked (so the press runs the place search too), until every
// cell and ruler row of the main window holds the sky's table. Offscreen, so that no window
// system's timing enters the figure.
#include "form1.h"
#include "orvaline/place_index.h"
#include "orvaline/sky_hour_table.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

QString toQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

QWidget* findCityWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form4")) {
            return widget;
        }
    }
    return nullptr;
}

struct ExpectedCell {
    QLabel* label;
    QString text;
};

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
        std::vector<ExpectedCell> cells;
        const QList<const orvaline::Place*> found = index.search(request.ville, 1);
        if (found.isEmpty()) {
            return cells;
        }
        const orvaline::Place& place = *found.first();
        const orvaline::SkyHourTable sky =
            orvaline::computeSkyHourTable(orvaline::GeoPosition{place.latitude, place.longitude},
                                          QTimeZone(place.timeZoneId.toUtf8()), request.date);
        if (sky.verdict != orvaline::SunDayVerdict::Found) {
            return cells;
        }
        auto addSide = [&](const auto& boundaries, int first, int last, const char* ruler,
                           const std::u16string& rulerText) {
            for (int slot = 0; slot < orvaline::boundariesPerSide; ++slot) {
                QString suffix;
                if (slot == 0) {
                    suffix = QStringLiteral("%1(0)").arg(first);
                } else if (slot == orvaline::boundariesPerSide - 1) {
                    suffix = QStringLiteral("%1(1)").arg(last);
                } else {
                    suffix = QString::number(first + slot);
                }
                cells.push_back({mainWindow_->findChild<QLabel*>(QStringLiteral("h") + suffix),
                                 toQString(boundaries[slot].hour.displayText())});
                cells.push_back({mainWindow_->findChild<QLabel*>(QStringLiteral("m") + suffix),
                                 toQString(boundaries[slot].minute.displayText())});
            }
            auto* column = mainWindow_->findChild<QWidget*>(QLatin1String(ruler));
            const QStringList names =
                toQString(rulerText).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int row = 0; row < names.size(); ++row) {
                cells.push_back(
                    {column ? column->findChild<QLabel*>(QStringLiteral("row%1").arg(row + 1))
                            : nullptr,
                     names[row]});
            }
        };
        addSide(sky.table.dayBoundaries, 1, 13, "Text1", sky.table.dayRulerText);
        addSide(sky.table.nightBoundaries, 13, 1, "Text2", sky.table.nightRulerText);
        return cells;
    }

private:
    std::unique_ptr<orvaline::Form1> mainWindow_;
    QWidget* form4_ = nullptr;
    QLineEdit* ville_ = nullptr;
    QDateEdit* date_ = nullptr;
    QPushButton* button_ = nullptr;
    bool ready_ = false;
};

bool holds(const std::vector<ExpectedCell>& cells) {
    for (const ExpectedCell& cell : cells) {
        if (!cell.label || cell.label->text() != cell.text) {
            return false;
        }
    }
    return !cells.empty();
}

// Two requests that differ in every cell and in both rulers, so that each click rewrites the
// whole table.
const std::array<Request, 2> requests{Request{QStringLiteral("Paris"), QDate(2027, 6, 21)},
                                      Request{QStringLiteral("Lyon"), QDate(2027, 12, 25)}};

void runCityPress(benchmark::State& state) {
    CityFixture fixture;
    if (!fixture.ready()) {
        state.SkipWithError("the windows could not be set up");
        return;
    }
    const orvaline::PlaceIndex index = orvaline::PlaceIndex::loadBuiltIn();
    const std::array<std::vector<ExpectedCell>, 2> expected{
        fixture.expectedCells(index, requests[0]), fixture.expectedCells(index, requests[1])};
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::size_t which = turn++ % requests.size();
        fixture.type(requests[which]);
        QCoreApplication::processEvents();

        const auto start = std::chrono::steady_clock::now();
        fixture.click();
        const auto stop = std::chrono::steady_clock::now();

        if (!holds(expected[which])) {
            state.SkipWithError("the main window does not show the expected table");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(runCityPress)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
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
