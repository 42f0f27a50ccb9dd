// What the main window must show for a table, label by label, computed by the engine alone:
// the click benchmarks keep a time only once every cell and ruler row holds these texts, so
// that a faster figure can never come from a table left half written.
#pragma once

#include "orvaline/hour_boundary.h"
#include "orvaline/planetary_hour_table.h"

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

// One panel: its hour and minute cells, named by hour number ("h1(0)" for the first, "h13(1)"
// for the last of the day), then the rows of its ruler column. A label that is missing stays
// null, so that holds() fails instead of the benchmark crashing.
inline void addSide(std::vector<ExpectedCell>& cells, const QWidget& mainWindow,
                    const std::array<HourBoundary, boundariesPerSide>& boundaries, int first,
                    int last, const char* ruler, const std::u16string& rulerText) {
    for (int slot = 0; slot < boundariesPerSide; ++slot) {
        QString suffix;
        if (slot == 0) {
            suffix = QStringLiteral("%1(0)").arg(first);
        } else if (slot == boundariesPerSide - 1) {
            suffix = QStringLiteral("%1(1)").arg(last);
        } else {
            suffix = QString::number(first + slot);
        }
        cells.push_back({mainWindow.findChild<QLabel*>(QStringLiteral("h") + suffix),
                         toQString(boundaries[slot].hour.displayText())});
        cells.push_back({mainWindow.findChild<QLabel*>(QStringLiteral("m") + suffix),
                         toQString(boundaries[slot].minute.displayText())});
    }
    auto* column = mainWindow.findChild<QWidget*>(QLatin1String(ruler));
    const QStringList names = toQString(rulerText).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int row = 0; row < names.size(); ++row) {
        cells.push_back(
            {column ? column->findChild<QLabel*>(QStringLiteral("row%1").arg(row + 1)) : nullptr,
             names[row]});
    }
}

// Both panels of the main window for one table.
inline std::vector<ExpectedCell> expectedCells(const QWidget& mainWindow,
                                               const PlanetaryHourTable& table) {
    std::vector<ExpectedCell> cells;
    addSide(cells, mainWindow, table.dayBoundaries, 1, 13, "Text1", table.dayRulerText);
    addSide(cells, mainWindow, table.nightBoundaries, 13, 1, "Text2", table.nightRulerText);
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
