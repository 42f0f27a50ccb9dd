// One panel of the main window ("Jour" or "Nuit"): twelve hour rows, the start time of each hour
// on the line between rows, and the planet of each hour beside it.
#pragma once

#include "main/running_hour_look.h"
#include "orvaline/planet.h"
#include "orvaline/planetary_hour_table.h"

#include <QGroupBox>
#include <QRect>
#include <QString>
#include <array>

class QLabel;

namespace orvaline {

class RulerColumn;

// Which half of the day a panel shows. The side decides its title, its bar's colour, its hour
// numbers, its cells' names and which index of each shared control name it holds.
enum class PanelSide { Day, Night };

// The names of a panel's hour and minute cells, slot by slot from its top line ("h1(0)", "h2"
// ... "h13(1)" by day). Sunrise and sunset stand in both panels, so their cells are pairs under
// one name, index 0 at the head of a panel and 1 at its foot.
QString hourCellName(PanelSide side, int slot);
QString minuteCellName(PanelSide side, int slot);

// Where the calendar date changes among a panel's hours, and the calendar day of each of its
// slots' times, as the places layer decided them; a table typed in has none.
struct PanelCalendar {
    int midnightRow = -1; // 0..11 from the top; -1: midnight falls outside the panel
    double fraction = 0;  // how far into that row, 0 at its top line, 1 at the next
    QString newDate;      // the date that begins there: "samedi 09/01/2027"
    // Beside each slot's time, from the top: its calendar day when it is not the planetary
    // day's, else empty.
    std::array<QString, boundariesPerSide> slotDays{};
};

// The form's own names and the panel's place in the window.
struct HourPanelLayout {
    PanelSide side = PanelSide::Day;
    QString objectName; // the group frame
    QRect geometry;
    QString barName;   // the vertical bar
    QString rulerName; // the ruler column
};

class HourPanel : public QGroupBox {
    Q_OBJECT

public:
    HourPanel(const HourPanelLayout& layout, QWidget* parent);

    void showBoundaries(const std::array<HourBoundary, boundariesPerSide>& boundaries,
                        Planet firstRuler);
    // Marks the row's hour number, its start time and its planet as the running or the chosen
    // hour (0..11 from the top); -1 marks none. Nothing moves or changes size.
    void highlightRow(int row, HourMark mark = HourMark::Running);
    int highlightedRow() const { return highlightedRow_; }
    // Shows where midnight falls and tells each cell's calendar day to a screen reader; the mark
    // stands over the bar and the margin beside it, so that nothing else moves.
    void showCalendar(const PanelCalendar& calendar);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describeSlot(int slot);

    std::array<QLabel*, boundariesPerSide> hourCells_{};
    std::array<QLabel*, boundariesPerSide> minuteCells_{};
    std::array<QLabel*, boundariesPerSide> separators_{};
    std::array<QLabel*, boundariesPerSide - 1> hourNumbers_{};
    HourMark mark_ = HourMark::Running;
    int highlightedRow_ = -1;
    RulerColumn* rulerColumn_ = nullptr;
    QWidget* midnightMark_ = nullptr; // "minuit"
    std::array<QString, boundariesPerSide> slotDays_{};
};

} // namespace orvaline
