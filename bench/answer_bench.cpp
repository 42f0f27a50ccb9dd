// Answer latency as a user meets it: a real click on the input window's button, through the
// real input and main windows, until every cell and ruler row of the main window holds the new
// table. Offscreen, so that no window system's timing enters the figure.
#include "click_timing.h"
#include "input/form2.h"
#include "main/form1.h"
#include "orvaline/entry_check.h"
#include "orvaline/planetary_hour_table.h"
#include "orvaline/sun_entry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using orvaline::SunEntry;
using orvaline::bench::ExpectedCell;
using orvaline::bench::toQString;

// The input window is a top-level window of its own, found by its name as the GUI tests find it.
orvaline::Form2* findInputWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form2")) {
            return qobject_cast<orvaline::Form2*>(widget);
        }
    }
    return nullptr;
}

class AnswerFixture {
public:
    AnswerFixture() : mainWindow_(std::make_unique<orvaline::Form1>()) {
        mainWindow_->show();
        mainWindow_->MnuEntrer_Click();
        form2_ = findInputWindow();
        ready_ = form2_ && QTest::qWaitForWindowExposed(mainWindow_.get()) &&
                 QTest::qWaitForWindowExposed(form2_);
        if (!ready_) {
            return;
        }
        for (const char* name : {"EhdebN", "EmdebN", "EhfinN", "EmfinN"}) {
            fields_.push_back(form2_->findChild<QLineEdit*>(QLatin1String(name)));
        }
        weekday_ = form2_->findChild<QComboBox*>(QStringLiteral("jour"));
        button_ = form2_->findChild<QPushButton*>(QStringLiteral("Command1"));
        for (QLineEdit* field : fields_) {
            ready_ = ready_ && field;
        }
        ready_ = ready_ && weekday_ && button_;
    }

    bool ready() const { return ready_; }

    void type(const SunEntry& entry) {
        const std::array<const std::u16string*, 4> texts{&entry.sunriseHour, &entry.sunriseMinutes,
                                                         &entry.sunsetHour, &entry.sunsetMinutes};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            fields_[i]->setText(toQString(*texts[i]));
        }
        weekday_->setEditText(toQString(entry.weekdayName));
    }

    void click() { QTest::mouseClick(button_, Qt::LeftButton); }

    std::vector<ExpectedCell> expectedCells(const SunEntry& entry) const {
        const auto result = orvaline::checkEntry(entry);
        if (result.verdict != orvaline::EntryCheck::Accepted || !result.weekday) {
            return {};
        }
        const auto table = orvaline::computeHourTable(entry, *result.weekday);
        return orvaline::bench::expectedCells(*mainWindow_, table);
    }

private:
    std::unique_ptr<orvaline::Form1> mainWindow_;
    orvaline::Form2* form2_ = nullptr;
    std::vector<QLineEdit*> fields_;
    QComboBox* weekday_ = nullptr;
    QPushButton* button_ = nullptr;
    bool ready_ = false;
};

// Two entries that differ in every cell and in both rulers, so that each click really
// rewrites the whole table instead of setting labels to the text they already hold.
const std::array<SunEntry, 2> entries{SunEntry{u"06", u"30", u"19", u"00", u"Lundi"},
                                      SunEntry{u"7", u"15,5", u"20", u"45", u"Samedi"}};

void runAnswer(benchmark::State& state, orvaline::bench::ClickTiming timing) {
    AnswerFixture fixture;
    if (!fixture.ready()) {
        state.SkipWithError("the windows could not be set up");
        return;
    }
    const std::array<std::vector<ExpectedCell>, 2> expected{fixture.expectedCells(entries[0]),
                                                            fixture.expectedCells(entries[1])};
    orvaline::bench::timeClicks(state, fixture, entries, expected, timing);
}

} // namespace

using orvaline::bench::ClickTiming;
using orvaline::bench::pausedClicks;
using orvaline::bench::userPause;
BENCHMARK_CAPTURE(runAnswer, cells, ClickTiming{})->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runAnswer, repainted, ClickTiming{.withRepaint = true})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runAnswer, cells_after_pause, ClickTiming{.pause = userPause})
    ->UseManualTime()
    ->Iterations(pausedClicks)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runAnswer, repainted_after_pause,
                  ClickTiming{.withRepaint = true, .pause = userPause})
    ->UseManualTime()
    ->Iterations(pausedClicks)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return orvaline::bench::runWindowBenchmarks(argc, argv);
}
