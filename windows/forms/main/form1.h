// The main window: the "Jour" and "Nuit" panels and the menu bar with the program's commands.
//
// The controls bear short French names (Form1, EhdebN, Command1, MnuEntrer...), and a control's
// click handler is named after it (MnuEntrer_Click); the README's table "The names in the window
// code" says what each name stands for.
#pragma once

#include "main/running_hour_look.h"
#include "orvaline/planetary_hour_table.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QKeyEvent;

namespace orvaline {

class Form2;
class Form3;
class Form4;
class HourFollower;
class HourPanel;
class KeyboardMenuBar;
class PlaceIndex;
struct SkyHourTable;

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Overwrites every cell and both ruler columns and marks no hour as running; never raises or
    // activates the window. The title is the program's name alone: the table is the one the user
    // typed.
    void showHourTable(const PlanetaryHourTable& table);
    // The same, for a table computed from the sky; the title then names its place and day:
    // "Orvaline — Pau, lundi 21/06/2027", and the panels show where midnight falls.
    void showSkyTable(const SkyHourTable& sky, const QString& caption);
    // Marks the running hour of the table shown: 0..11 the day's hours, 12..23 the night's; -1
    // none.
    void highlightHour(int hour);
    // The same band for an hour the user chose among the hours found; a screen reader hears it
    // as chosen, not as running.
    void showChosenHour(int hour);
    // What follows the running hour for the city window's tables; the main window shows what it
    // finds. A table handed to showHourTable or showSkyTable ends the following.
    HourFollower* hourFollower() const { return follower_; }
    // The list of places the city window searches, in place of the one compiled in; heeded
    // only before that window first opens. A suite hands it a list of its own (one refused, for
    // one), as the program is otherwise started.
    void usePlaces(std::shared_ptr<const PlaceIndex> places);

public slots:
    void MnuQuitterItem_Click();
    void MnuEntrer_Click();
    void MnuVille_Click();
    void MnuHelp_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void markHour(int hour, HourMark mark);
    void showTable(const PlanetaryHourTable& table, const QString& caption);
    void showCells(const PlanetaryHourTable& table);
    // The calendar days of a table from the sky; none for a typed one.
    void showCalendar(const SkyHourTable* sky);
    void showFollowedHour(bool newDay);
    void showTitle();

    KeyboardMenuBar* menuBar_ = nullptr;
    HourPanel* dayPanel_ = nullptr;
    HourPanel* nightPanel_ = nullptr;
    HourFollower* follower_ = nullptr;
    // What the table shown is, when it came from the sky: the title's when no hour runs.
    QString caption_;
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
    QPointer<Form4> form4_;
    // Read when the city window first opens, not at start-up, and kept for its later openings.
    std::shared_ptr<const PlaceIndex> places_;
};

} // namespace orvaline
