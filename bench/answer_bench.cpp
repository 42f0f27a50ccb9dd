// Answer latency as a user meets it: a real click on the input window's button, through the
// real input and main windows, until every cell and ruler row of the main window holds the new
// table. Offscreen, so that no window system's timing enters the figure.
#include "form1.h"
#include "form2.h"
#include "orvaline/entry_check.h"
#include "orvaline/planetary_hour_table.h"
#include "orvaline/sun_entry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using orvaline::SunEntry;

QString toQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// The input window is a top-level window of its own, found by its name as the GUI tests find it.
orvaline::Form2* findInputWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form2")) {
            return qobject_cast<orvaline::Form2*>(widget);
        }
    }
    return nullptr;
}

// What the main window must show for an entry, label by label, computed by the engine alone.
struct ExpectedCell {
    QLabel* label;
    QString text;
};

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
        std::vector<ExpectedCell> cells;
        const auto result = orvaline::checkEntry(entry);
        if (result.verdict != orvaline::EntryCheck::Accepted || !result.weekday) {
            return cells;
        }
        const auto table = orvaline::computeHourTable(entry, *result.weekday);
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
        addSide(table.dayBoundaries, 1, 13, "Text1", table.dayRulerText);
        addSide(table.nightBoundaries, 13, 1, "Text2", table.nightRulerText);
        return cells;
    }

private:
    std::unique_ptr<orvaline::Form1> mainWindow_;
    orvaline::Form2* form2_ = nullptr;
    std::vector<QLineEdit*> fields_;
    QComboBox* weekday_ = nullptr;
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

// Two entries that differ in every cell and in both rulers, so that each click really
// rewrites the whole table instead of setting labels to the text they already hold.
const std::array<SunEntry, 2> entries{SunEntry{u"06", u"30", u"19", u"00", u"Lundi"},
                                      SunEntry{u"7", u"15,5", u"20", u"45", u"Samedi"}};

void runAnswer(benchmark::State& state, bool withRepaint) {
    AnswerFixture fixture;
    if (!fixture.ready()) {
        state.SkipWithError("the windows could not be set up");
        return;
    }
    const std::array<std::vector<ExpectedCell>, 2> expected{fixture.expectedCells(entries[0]),
                                                            fixture.expectedCells(entries[1])};
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::size_t which = turn++ % entries.size();
        fixture.type(entries[which]);
        QCoreApplication::processEvents();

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

} // namespace

BENCHMARK_CAPTURE(runAnswer, cells, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runAnswer, repainted, true)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
