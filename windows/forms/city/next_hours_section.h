// The section "Prochaines heures" of the city window: a planet, its own day or any, the hours of
// the day, of the night or both, a span, and the list of the hours found, each of which can be
// chosen to show its day's table.
#pragma once

#include "hours/computed_place.h"
#include "hours/planet_hour_search.h"
#include "hours/sky_hour_table.h"

#include <QGroupBox>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QModelIndex;
class QPushButton;

namespace orvaline {

class HourActions;

class NextHoursSection : public QGroupBox {
    Q_OBJECT

public:
    explicit NextHoursSection(QWidget* parent);

    // Searches from the planetary day firstDay, or from the instant when there is one, with the
    // choices the section shows, and lists what it finds.
    void search(const ComputedPlace& place, QDate firstDay, const std::optional<QDateTime>& from);

    HourActions* actions() const { return actions_; }

signals:
    // "Chercher": the window reads its place and date, and refuses them or calls search().
    void searchAsked();
    // An entry chosen: the table of its day, and its hour within it (0..11 the day's, 12..23
    // the night's).
    void hourChosen(const orvaline::SkyHourTable& sky, const orvaline::ComputedPlace& place,
                    QDate day, int hour);

protected:
    // Enter on the list chooses its current entry, and on "Chercher" searches: the keys stay
    // with the section rather than pressing the window's own button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const QModelIndex& entry);

    ComputedPlace place_; // of the hours listed
    QList<FoundHour> found_;

    QComboBox* planete = nullptr;
    QCheckBox* seulJour = nullptr;
    QComboBox* heures = nullptr;
    QComboBox* duree = nullptr;
    QComboBox* phaseLune = nullptr; // "Phase"
    QComboBox* signeLune = nullptr; // "Lune en"
    QCheckBox* sansVide = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* compte = nullptr;
    QListWidget* trouvees = nullptr;
    HourActions* actions_ = nullptr; // alerts and export of the hours listed
};

} // namespace orvaline
