// The main window: the "Jour" and "Nuit" panels and the menu bar with the program's commands.
//
// The names in windows/ are the short French control names of the program's classic form design,
// kept so that the code and the form read alike; a control's click handler is named after it
// (MnuEntrer_Click, Command1_Click). What the short names abbreviate:
//
//   Form1, Form2, Form3   the main, input and About windows
//   Form4                 the city window "Ville et date"
//   Frame<n>              a frame: a group frame, or in the main window a plain vertical bar
//   Label<n>              a label (a fixed text)
//   Text<n>               a multi-line text box: the ruler columns of the main window
//   Command<n>            a push button
//   Picture<n>            a picture box: the About window's banner
//   Mnu...                a menu or menu command: MnuFichier, MnuQuitterItem (the item
//                         "Quitter" under "Fichier"), MnuEntrer ("Entrer les informations"),
//                         MnuVille ("Choisir la ville et la date"), MnuHelp ("?")
//   EhdebN                entrée, heure de début: the sunrise hour (the day begins at sunrise)
//   EmdebN                entrée, minutes de début: the sunrise minutes
//   EhfinN                entrée, heure de fin: the sunset hour (the day ends at sunset)
//   EmfinN                entrée, minutes de fin: the sunset minutes
//                         (the closing N reads as "nombre": each field takes a number)
//   jour                  the weekday box
//   h<n>, m<n>            heure, minutes: the start time of planetary hour n in a panel
//   ville, dateJour       in the city window: the place ("Ville") and the date ("Date")
//   latitude, longitude   in the city window: the point's coordinates in degrees
//   fuseau                in the city window: the time zone ("Fuseau horaire")
//   resume                in the city window: résumé, the line that sums up a calculation
//   credit                in the city window: the credit line for the place data
//   planete, seulJour     in the city window's "Prochaines heures" (Frame1): the planet
//                         ("Planète") and "Seulement le jour de la planète"
//   heures, duree         there: which hours ("Heures") and the span ("Durée")
//   compte, trouvees      there: the count of what was found, and the list "Heures trouvées"
//
// The numbers only count controls within one window: Label1 is the hour number "1" in the main
// window, the sunrise question in the input window, the version in the About window and the
// caption "Ville" in the city window (Label1 to Label5 caption its five fields); Frame1
// is the white bar of "Jour" in the main window and the weekday group in the input window. A name
// followed by an index, such as h1(0) and h1(1) or Label28(0) to Label28(25), is one of a group of
// controls under that name.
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
