// The city window "Ville et date": a place and a day, and the button that computes the day's
// planetary hours from the sky.
#pragma once

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class QCompleter;
class QDateEdit;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;

namespace orvaline {

class Form1;
class PlaceIndex;
class NextHoursSection;
class PlaceListModel;
struct Place;
struct SearchPlace;
struct SkyHourTable;

class Form4 : public QWidget {
    Q_OBJECT

public:
    Form4(Form1* mainWindow, std::shared_ptr<const PlaceIndex> places);

public slots:
    void Command1_Click();
    // "Maintenant": the planetary day that holds the present, shown and followed.
    void Command2_Click();
    // "Chercher": a planet's coming hours, from the date's planetary day or the running hour.
    void Command3_Click();

private:
    void showPlacesFor(const QString& text);
    void pickPlace(const QModelIndex& entry);
    void fillFromPlace(const Place& place, const QString& villeText);
    void showRunningHour(bool newDay);
    void showChosenHour(const SkyHourTable& sky, const SearchPlace& place, QDate day, int hour);

    QPointer<Form1> mainWindow_;
    std::shared_ptr<const PlaceIndex> places_;
    QStringList knownZones_;
    // The place whose fields the user last took, and the text "Ville" held then.
    const Place* pickedPlace_ = nullptr;
    QString pickedText_;

    PlaceListModel* placeList_ = nullptr;
    QCompleter* placeCompleter_ = nullptr;
    QLineEdit* ville = nullptr;
    QDateEdit* dateJour = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* latitude = nullptr;
    QLineEdit* longitude = nullptr;
    QLineEdit* fuseau = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* resume = nullptr;
    QLabel* credit = nullptr;
    NextHoursSection* nextHours_ = nullptr;
};

} // namespace orvaline
