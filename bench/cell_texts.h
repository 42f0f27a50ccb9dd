// What the main window must show for a table, label by label, computed by the engine alone:
// the click benchmarks keep a time only once every cell and ruler row holds these texts, so
// that a faster figure can never come from a table left half written.
#pragma once

#include "main/hour_panel.h"
#include "main/ruler_column.h"
#include "orvaline/hour_boundary.h"
#include "orvaline/planetary_hour_table.h"
#include "orvaline/rulers.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

namespace orvaline::bench {

inline QString toQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

struct ExpectedCell {
    QLabel* label;
    QString text;
};

// One panel: its hour and minute cells under the names the panel gives them, then the rows of
// its ruler column. A label that is missing stays null, so that holds() fails instead of the
// benchmark crashing.
inline void addSide(std::vector<ExpectedCell>& cells, const QWidget& mainWindow, PanelSide side,
                    const std::array<HourBoundary, boundariesPerSide>& boundaries,
                    const char* ruler, Planet firstRuler) {
    for (int slot = 0; slot < boundariesPerSide; ++slot) {
        cells.push_back({mainWindow.findChild<QLabel*>(hourCellName(side, slot)),
                         toQString(boundaries[slot].hour.displayText())});
        cells.push_back({mainWindow.findChild<QLabel*>(minuteCellName(side, slot)),
                         toQString(boundaries[slot].minute.displayText())});
    }
    auto* column = mainWindow.findChild<QWidget*>(QLatin1String(ruler));
    const HourRulers planets = rulerSequence(firstRuler);
    for (int row = 0; row < hoursPerSide; ++row) {
        const std::u16string_view name = planetName(planets[static_cast<std::size_t>(row)]);
        cells.push_back({column ? column->findChild<QLabel*>(RulerColumn::rowName(row)) : nullptr,
                         QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()))});
    }
}

// Both panels of the main window for one table.
inline std::vector<ExpectedCell> expectedCells(const QWidget& mainWindow,
                                               const PlanetaryHourTable& table) {
    std::vector<ExpectedCell> cells;
    const FirstRulers rulers = firstRulers(table.weekday);
    addSide(cells, mainWindow, PanelSide::Day, table.dayBoundaries, "Text1", rulers.day);
    addSide(cells, mainWindow, PanelSide::Night, table.nightBoundaries, "Text2", rulers.night);
    return cells;
}

inline bool holds(const std::vector<ExpectedCell>& cells) {
    for (const ExpectedCell& cell : cells) {
        if (!cell.label || cell.label->text() != cell.text) {
            return false;
        }
    }
    return !cells.empty();
}

} // namespace orvaline::bench
