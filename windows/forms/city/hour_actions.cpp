// The schedule and the notifier decide and word everything; this part only shows their controls
// and answers, and falls back on a box of its own, not modal, when the desktop has no service.
#include "city/hour_actions.h"

#include "alerts/alert_schedule.h"
#include "alerts/desktop_notifier.h"
#include "exports/calendar_file.h"
#include "exports/saved_file.h"
#include "requests/hour_event_texts.h"
#include "requests/program_name.h"
#include "widgets/error_box.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace orvaline {

namespace {

constexpr int defaultMinutesBefore = 5;
// The upper bound of the minutes field, and so also of the alarm an export can carry, since both
// read that field.
constexpr int mostMinutesBefore = 60;

// The chooser used unless setFileChooser replaces it. The offered name is placed in the user's
// documents folder, and a cancelled dialog gives an empty path, which exportCalendar takes as "do
// nothing".
QString askSaveName(QWidget* parent, const QString& offeredName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Exporter vers l'agenda"),
                                        QDir(folder).filePath(offeredName),
                                        QStringLiteral("Calendrier iCalendar (*.ics)"));
}

// Plain text, so that a file name holding markup characters is shown as it is written. The label
// has no parent until a layout takes it in.
QLabel* noteLabel() {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

HourActions::HourActions(QWidget* parent)
    : QWidget(parent), chooseFile_(askSaveName), schedule_(new AlertSchedule(this)),
      notifier_(new DesktopNotifier(this)) {
    setObjectName(QStringLiteral("actionsHeures"));

    avertir = new QCheckBox(QStringLiteral("M'avertir"));
    avertir->setObjectName(QStringLiteral("avertir"));
    avertir->setAccessibleName(avertir->text());
    avertir->setToolTip(alertsLifeText());
    avertir->setAccessibleDescription(alertsLifeText());
    minutesAvant = new QSpinBox;
    minutesAvant->setObjectName(QStringLiteral("minutesAvant"));
    minutesAvant->setAccessibleName(QStringLiteral("minutes avant"));
    // Zero is allowed: the alert then has no lead on the hour's beginning.
    minutesAvant->setRange(0, mostMinutesBefore);
    minutesAvant->setValue(defaultMinutesBefore);
    auto* minutesLabel = new QLabel(QStringLiteral("minutes avant"));
    minutesLabel->setObjectName(QStringLiteral("Label9"));
    minutesLabel->setBuddy(minutesAvant);
    Command4 = new QPushButton(QStringLiteral("Exporter vers l'agenda\u2026"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAutoDefault(false);
    // Nothing to export until setHours brings a list that is not empty.
    Command4->setEnabled(false);

    etatAlertes = noteLabel();
    etatAlertes->setObjectName(QStringLiteral("etatAlertes"));
    // Shown once there is something to tell: alerts on, or a file written.
    etatAlertes->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(avertir);
    row->addWidget(minutesAvant);
    row->addWidget(minutesLabel);
    row->addStretch(1);
    // A line of its own: beside the alert's controls it would widen the window past the room
    // beside the main window.
    auto* exportRow = new QHBoxLayout;
    exportRow->setContentsMargins(0, 0, 0, 0);
    exportRow->addWidget(Command4);
    exportRow->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(etatAlertes);
    column->addLayout(exportRow);

    // Connected only now that the controls hold their first values, so setting those does not
    // start or stop the schedule.
    connect(avertir, &QCheckBox::toggled, this, &HourActions::alertsToggled);
    connect(minutesAvant, &QSpinBox::valueChanged, this, &HourActions::restartAlerts);
    connect(Command4, &QPushButton::clicked, this, &HourActions::exportCalendar);
    // An alert goes from the schedule to the notifier, and comes back to showAlertHere only if the
    // notifier reports it undelivered.
    connect(schedule_, &AlertSchedule::alertDue, notifier_, &DesktopNotifier::notify);
    connect(notifier_, &DesktopNotifier::serviceChecked, this, &HourActions::serviceChecked);
    connect(notifier_, &DesktopNotifier::undelivered, this, &HourActions::showAlertHere);
}

// The members are stored before restartAlerts is called, because it reads the planet, the place's
// name and the hours from them.
void HourActions::setHours(const ComputedPlace& place, Planet planet,
                           const QList<FoundHour>& hours) {
    place_ = place;
    planet_ = planet;
    hours_ = hours;
    Command4->setEnabled(!hours_.isEmpty());
    // What an export wrote was of the hours listed before.
    etatAlertes->setText(alertsStateText());
    etatAlertes->setVisible(avertir->isChecked());
    restartAlerts();
}

QString HourActions::alertsStateText() const {
    return serviceAnswered_ ? alertsLifeText()
                            : noNotificationServiceText() + QLatin1Char(' ') + alertsLifeText();
}

// Only the aim is taken again: the hours and the minutes are not handed over anew, as
// restartAlerts would do.
void HourActions::clockChanged() {
    schedule_->reaim();
}

void HourActions::alertsToggled(bool on) {
    // Written before the service is checked, so that an answer given during that call is not
    // overwritten here.
    etatAlertes->setText(alertsLifeText());
    etatAlertes->setVisible(on);
    if (on) {
        notifier_->checkService();
    }
    restartAlerts();
}

// Shared by the tick, the minutes and a new list: each hands the whole current state over again.
// With the box unticked, a change of minutes or of list just ends in stop.
void HourActions::restartAlerts() {
    if (avertir->isChecked()) {
        schedule_->start(planet_, place_.name, hours_, minutesAvant->value());
    } else {
        schedule_->stop();
    }
}

void HourActions::serviceChecked(bool answered) {
    // Kept even when the box was unticked before the answer came, for the next text that needs it;
    // the line itself is then left alone, as it may tell of an export.
    serviceAnswered_ = answered;
    if (!avertir->isChecked()) {
        return;
    }
    etatAlertes->setText(alertsStateText());
}

void HourActions::showAlertHere(const AlertNotice& notice) {
    // An undelivered alert counts as a missing service until a later check answers.
    serviceAnswered_ = false;
    etatAlertes->setText(alertsStateText());
    etatAlertes->show();
    // The box deletes itself when closed, which clears the QPointer, so a new one is made. While
    // it is still open, a second alert replaces the text of the first instead of stacking another
    // box.
    if (!alertBox_) {
        alertBox_ = new QMessageBox(QMessageBox::Information, programName(), QString(),
                                    QMessageBox::Ok, window());
        alertBox_->setObjectName(QStringLiteral("alerte"));
        alertBox_->setWindowModality(Qt::NonModal);
        alertBox_->setAttribute(Qt::WA_DeleteOnClose);
        alertBox_->setTextFormat(Qt::PlainText);
    }
    alertBox_->setText(notice.summary);
    alertBox_->setInformativeText(notice.body);
    alertBox_->show();
    alertBox_->raise();
}

void HourActions::exportCalendar() {
    if (hours_.isEmpty()) {
        return;
    }
    const QString path = chooseFile_(this, calendarFileName(planet_, place_.name));
    if (path.isEmpty()) {
        return;
    }
    CalendarExport file;
    file.place = place_;
    file.planet = planet_;
    file.hours = hours_;
    // The file carries an alarm only while alerts are on: with the field left at 5, five minutes
    // before.
    if (avertir->isChecked()) {
        file.alarmMinutesBefore = minutesAvant->value();
    }
    file.stamp = schedule_->now();
    // An empty refusal means the file was written.
    const QString refusal = saveWholeFile(path, calendarFileText(file));
    if (!refusal.isEmpty()) {
        showErrorBox(this, refusal);
        return;
    }
    // Shown even with alerts off, and it stays until the next list, tick or service news rewrites
    // or hides the line.
    etatAlertes->setText(exportDoneText(hours_.size(), QFileInfo(path).fileName()) +
                         (avertir->isChecked() ? QLatin1Char(' ') + alertsLifeText() : QString()));
    etatAlertes->show();
}

} // namespace orvaline
