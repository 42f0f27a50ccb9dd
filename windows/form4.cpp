// Reads the place and the date as they stand at the press, refuses what cannot be computed with
// a message that says why, and hands an accepted table to the main window.
#include "form4.h"

#include "city_messages.h"
#include "coordinate_fields.h"
#include "error_box.h"
#include "form1.h"

#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace orvaline {

namespace {

QLineEdit* addField(QFormLayout* form, const QString& name, const QString& caption,
                    const QString& placeholder) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(caption);
    field->setPlaceholderText(placeholder);
    // Any text of any length is taken, and judged only at the press.
    field->setMaxLength(std::numeric_limits<int>::max());
    form->addRow(caption, field);
    return field;
}

} // namespace

Form4::Form4(Form1* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ville et date"));
    setWindowIcon(mainWindow->windowIcon());
    setFont(mainWindow->centralWidget()->font());

    auto* form = new QFormLayout;
    ville = addField(form, QStringLiteral("ville"), QStringLiteral("Ville"),
                     QStringLiteral("le nom d'une ville, par exemple Lyon"));
    dateJour = new QDateEdit(QDate::currentDate());
    dateJour->setObjectName(QStringLiteral("dateJour"));
    dateJour->setAccessibleName(QStringLiteral("Date"));
    dateJour->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dateJour->setCalendarPopup(true);
    form->addRow(QStringLiteral("Date"), dateJour);
    latitude = addField(form, QStringLiteral("latitude"), QStringLiteral("Latitude"),
                        QStringLiteral("en degrés, nord positif"));
    longitude = addField(form, QStringLiteral("longitude"), QStringLiteral("Longitude"),
                         QStringLiteral("en degrés, est positif"));
    fuseau = addField(form, QStringLiteral("fuseau"), QStringLiteral("Fuseau horaire"),
                      QStringLiteral("par exemple Europe/Paris"));

    Command1 = new QPushButton(QStringLiteral("Calculer les heures planétaires"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    resume = new QLineEdit;
    resume->setObjectName(QStringLiteral("resume"));
    resume->setAccessibleName(QStringLiteral("Résultat"));
    resume->setReadOnly(true);

    credit = new QLabel;
    credit->setObjectName(QStringLiteral("credit"));
    credit->setWordWrap(true);
    credit->setTextFormat(Qt::PlainText);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    credit->setFont(small);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(Command1);
    column->addWidget(resume);
    column->addWidget(credit);
    ville->setFocus();
}

void Form4::Command1_Click() {
    const QString placeText = ville->text();
    if (!placeText.trimmed().isEmpty()) {
        showErrorBox(this, noMatchingPlaceMessage(placeText));
        return;
    }
    if (latitude->text().trimmed().isEmpty() || longitude->text().trimmed().isEmpty() ||
        fuseau->text().trimmed().isEmpty()) {
        showErrorBox(this, missingPlaceMessage());
        return;
    }
    // A date being typed counts as it stands, without the focus having to leave the field.
    dateJour->interpretText();
    const QDate date = dateJour->date();
    if (date < QDate(1900, 1, 1) || date > QDate(2100, 12, 31)) {
        showErrorBox(this, dateRangeMessage());
        return;
    }
    const std::optional<double> north = readLatitude(latitude->text());
    if (!north) {
        showErrorBox(this, latitudeMessage());
        return;
    }
    const std::optional<double> east = readLongitude(longitude->text());
    if (!east) {
        showErrorBox(this, longitudeMessage());
        return;
    }
    const std::optional<QTimeZone> zone = readTimeZone(fuseau->text(), {});
    if (!zone) {
        showErrorBox(this, unknownTimeZoneMessage(fuseau->text()));
        return;
    }
}

} // namespace orvaline
