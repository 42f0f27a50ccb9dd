// The city window "Ville et date": a place and a day, and the button that computes the day's
// planetary hours from the sky.
#pragma once

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class QCompleter;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMainWindow;
class QShowEvent;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTimeZone;

namespace orvaline {

class DateField;
class HourFollower;
class MoonSection;
class NextHoursSection;
class PlaceIndex;
class PlaceListModel;
class PrintRow;
struct CityPlace;
struct CityPlaceFields;
struct Place;
struct PlanetaryHourTable;
struct ComputedPlace;
struct SkyHourTable;
class WrappedText;

// One for the program's life: closing it only hides it, with its fields, its pick and its
// summary, until it is opened again.
class Form4 : public QWidget {
    Q_OBJECT

public:
    // The follower is the main window's: "Maintenant" hands it the place, and the summary and
    // the date follow what it finds.
    Form4(QMainWindow* mainWindow, std::shared_ptr<const PlaceIndex> places,
          HourFollower* follower);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void Command1_Click();
    // "Maintenant": the planetary day that holds the present, shown and followed.
    void Command2_Click();
    // "Chercher": a planet's coming hours, from the date's planetary day or the running hour.
    void Command3_Click();
    // "Imprimer…" and "Enregistrer en PDF…": the week or the month from the date's day.
    void Command5_Click();
    void Command6_Click();

signals:
    // An accepted press: the day's table and what it is, "Pau, lundi 21/06/2027" or the point's
    // coordinates and the day.
    void tableComputed(const orvaline::SkyHourTable& sky, const QString& caption);
    // After a table from "Prochaines heures": the chosen hour within it (0..11 the day's, 12..23
    // the night's), to be marked.
    void hourChosen(int hour);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPlacesFor(const QString& text);
    void pickPlace(const QModelIndex& entry);
    void fillFromPlace(const Place& place, const QString& villeText);
    CityPlaceFields placeFields() const;
    void showPlaceRead(const CityPlace& place);
    std::optional<CityPlace> readPlace();
    // The place and the first day of the pages, or the refusal shown.
    std::optional<ComputedPlace> printedPlace(QDate& first);
    void showRunningHour(bool newDay);
    void showMoonNow();
    int foundHourWidth() const;
    // The Moon at the sunrise of a planetary day shown, or at the start of its date without one.
    void showMoonOfDay(const SkyHourTable& sky, QDate date, const QTimeZone& zone);
    void showChosenHour(const SkyHourTable& sky, const ComputedPlace& place, QDate day, int hour);

    std::shared_ptr<const PlaceIndex> places_;
    QStringList knownZones_;
    QPointer<HourFollower> follower_;
    // The place whose fields the user last took, and the text "Ville" held then.
    const Place* pickedPlace_ = nullptr;
    QString pickedText_;

    PlaceListModel* placeList_ = nullptr;
    QCompleter* placeCompleter_ = nullptr;
    QCompleter* zoneCompleter_ = nullptr;
    bool zoneListMade_ = false;
    QLineEdit* ville = nullptr;
    DateField* dateJour = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* latitude = nullptr;
    QLineEdit* longitude = nullptr;
    QLineEdit* fuseau = nullptr;
    QPushButton* Command1 = nullptr;
    WrappedText* resume = nullptr;
    QLabel* credit = nullptr;
    QLabel* placesRefused_ = nullptr; // only when the list of places was refused
    QTabWidget* sections_ = nullptr;
    NextHoursSection* nextHours_ = nullptr;
    MoonSection* moon_ = nullptr;
    PrintRow* printRow_ = nullptr;
    // The Moon shown is that of a day asked for without a table (a polar day), which the present
    // followed elsewhere does not replace until "Maintenant" is pressed again.
    bool moonOfDayAsked_ = false;
};

} // namespace orvaline
