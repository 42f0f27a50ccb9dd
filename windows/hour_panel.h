// One panel of the main window ("Jour" or "Nuit"): twelve hour rows, the start time of each hour
// on the line between rows, and the planet of each hour beside it.
#pragma once

#include "orvaline/planetary_hour_table.h"

#include <QColor>
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <array>
#include <string>

class QLabel;

namespace orvaline {

class RulerColumn;

struct HourPanelLayout {
    QString title;
    QString objectName;
    QRect geometry;
    int firstHourNumber; // 1 for the day, 13 for the night
    QColor barColour;
    QString barName;
    QString rulerName; // object name of the ruler column
    QString rulerAccessibleName;
    QStringList cellSuffixes; // per slot, the name after "h" and "m" of its cells
    int headerIndex;          // index of the header pair Label25..Label27
    int firstSeparatorIndex;  // first index of the "h" labels of this panel
};

class HourPanel : public QGroupBox {
    Q_OBJECT

public:
    HourPanel(const HourPanelLayout& layout, QWidget* parent);

    void showBoundaries(const std::array<HourBoundary, boundariesPerSide>& boundaries,
                        const std::u16string& rulerText);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QLabel*, boundariesPerSide> hourCells_{};
    std::array<QLabel*, boundariesPerSide> minuteCells_{};
    RulerColumn* rulerColumn_ = nullptr;
};

} // namespace orvaline
