// What "Prochaines heures" does with the hours it lists: "M'avertir" some "minutes avant" each
// begins, by the desktop's notifications or a box of the program's own, and "Exporter vers
// l'agenda…" to a calendar file.
#pragma once

#include "hours/planet_hour_search.h"
#include "orvaline/planet.h"
#include "requests/city_request.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QMessageBox;
class QPushButton;
class QSpinBox;

namespace orvaline {

class AlertSchedule;
class DesktopNotifier;
struct AlertNotice;

class HourActions : public QWidget {
    Q_OBJECT

public:
    // Asks where to save, offering a name; empty when the user cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& offeredName)>;

    explicit HourActions(QWidget* parent);

    // The hours now listed: they replace those alerted and exported before.
    void setHours(const ComputedPlace& place, Planet planet, const QList<FoundHour>& hours);

    // The save dialog, which a test replaces by a name of its own.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    AlertSchedule* alertSchedule() const { return schedule_; }

public slots:
    // Re-aims the alerts after the clock was set or the machine woke.
    void clockChanged();

private:
    void alertsToggled(bool on);
    void restartAlerts();
    void serviceChecked(bool answered);
    void showAlertHere(const AlertNotice& notice);
    void exportCalendar();
    // What the line below says of the alerts alone: that they live while the program runs,
    // after that no notification service answered when one did not.
    QString alertsStateText() const;

    ComputedPlace place_;
    Planet planet_ = Planet::Saturne;
    QList<FoundHour> hours_;
    FileChooser chooseFile_;

    AlertSchedule* schedule_ = nullptr;
    DesktopNotifier* notifier_ = nullptr;
    QCheckBox* avertir = nullptr;
    QSpinBox* minutesAvant = nullptr;
    QPushButton* Command4 = nullptr; // "Exporter vers l'agenda…"
    // How the alerts go, that they live while the program runs, and what an export wrote.
    QLabel* etatAlertes = nullptr;
    QPointer<QMessageBox> alertBox_; // the alert shown here when no service answers
    bool serviceAnswered_ = true;    // as last checked or found by an undelivered alert
};

} // namespace orvaline
