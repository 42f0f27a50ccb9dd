// Reads the place and the date as they stand at the press, refuses what cannot be computed with
// a message that says why, and hands an accepted table over to whoever shows it.
#include "form4.h"

#include "city_messages.h"
#include "coordinate_fields.h"
#include "date_field.h"
#include "entry_field.h"
#include "error_box.h"
#include "orvaline/place_index.h"
#include "orvaline/sky_hour_table.h"
#include "place_list_model.h"
#include "window_placement.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvaline {

namespace {

constexpr int listLength = 10;
// The search reads a text to its end, some 20 ms for a pasted page of a million characters: ten
// times a keystroke's share. No entry of the list is this long (the longest, about 80), so a
// longer text is refused before the search.
constexpr qsizetype longestPlaceText = 200;

// A row of the form: its caption, named Label1, Label2... from the top, before its field.
void addRow(QFormLayout* form, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption);
    label->setObjectName(QStringLiteral("Label%1").arg(form->rowCount() + 1));
    label->setBuddy(field);
    form->addRow(label, field);
}

QLineEdit* addField(QFormLayout* form, const QString& name, const QString& caption,
                    const QString& placeholder) {
    // Any text of any length is taken, judged only at the press, and cheap to show.
    auto* field = new EntryField;
    field->setObjectName(name);
    field->setAccessibleName(caption);
    field->setPlaceholderText(placeholder);
    addRow(form, caption, field);
    return field;
}

} // namespace

// A dialog's window type, for the window system to keep it with the main window, above it and
// transient for it; not modal.
Form4::Form4(QMainWindow* mainWindow, std::shared_ptr<const PlaceIndex> places)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      places_(std::move(places)), knownZones_(knownTimeZoneIds()) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Ville et date"));
    keepReachable(this);
    setWindowIcon(mainWindow->windowIcon());
    setFont(mainWindow->centralWidget()->font());

    auto* form = new QFormLayout;
    ville = addField(form, QStringLiteral("ville"), QStringLiteral("Ville"),
                     QStringLiteral("le nom d'une ville, par exemple Lyon"));
    placeList_ = new PlaceListModel(this);
    placeCompleter_ = new QCompleter(placeList_, this);
    // The index has already chosen and ranked the entries: the list shows them as they are.
    placeCompleter_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    placeCompleter_->setMaxVisibleItems(listLength);
    ville->setCompleter(placeCompleter_);
    placeCompleter_->popup()->setFont(font());
    connect(ville, &QLineEdit::textEdited, this, &Form4::showPlacesFor);
    connect(placeCompleter_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            &Form4::pickPlace);

    dateJour = new DateField(QDate::currentDate());
    dateJour->setObjectName(QStringLiteral("dateJour"));
    dateJour->setAccessibleName(QStringLiteral("Date"));
    dateJour->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dateJour->setCalendarPopup(true);
    addRow(form, QStringLiteral("Date"), dateJour);
    latitude = addField(form, QStringLiteral("latitude"), QStringLiteral("Latitude"),
                        QStringLiteral("en degrés, nord positif"));
    longitude = addField(form, QStringLiteral("longitude"), QStringLiteral("Longitude"),
                         QStringLiteral("en degrés, est positif"));
    fuseau = addField(form, QStringLiteral("fuseau"), QStringLiteral("Fuseau horaire"),
                      QStringLiteral("par exemple Europe/Paris"));
    auto* zoneCompleter = new QCompleter(knownZones_, this);
    zoneCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    zoneCompleter->setFilterMode(Qt::MatchContains);
    zoneCompleter->setMaxVisibleItems(listLength);
    fuseau->setCompleter(zoneCompleter);
    zoneCompleter->popup()->setFont(font());

    Command1 = new QPushButton(QStringLiteral("Calculer les heures planétaires"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    // It names the place by its short name, or the point by its coordinates, so it stays short.
    resume = new EntryField;
    resume->setObjectName(QStringLiteral("resume"));
    resume->setAccessibleName(QStringLiteral("Résultat"));
    resume->setReadOnly(true);
    // Wide enough for the line of an ordinary day, without cutting it.
    resume->setMinimumWidth(resume->fontMetrics().horizontalAdvance(QStringLiteral(
                                "Paris, mercredi 21/06/2027 : lever 5 h 47, coucher 21 h 58, lever "
                                "suivant 5 h 47 (Europe/Paris)")) +
                            2 * resume->fontMetrics().averageCharWidth());

    credit = new QLabel(placeDataCredit());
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

void Form4::showPlacesFor(const QString& text) {
    if (text.size() > longestPlaceText) {
        placeList_->setPlaces({});
        return;
    }
    placeList_->setPlaces(places_->search(text, listLength));
}

void Form4::pickPlace(const QModelIndex& entry) {
    const Place* place = placeList_->placeAt(entry.data(PlaceListModel::rowRole).toInt());
    if (!place) {
        return;
    }
    ville->setText(place->label());
    fillFromPlace(*place, ville->text());
}

void Form4::fillFromPlace(const Place& place, const QString& villeText) {
    latitude->setText(degreesText(place.latitude));
    longitude->setText(degreesText(place.longitude));
    fuseau->setText(place.timeZoneId);
    pickedPlace_ = &place;
    pickedText_ = villeText;
}

// An edited latitude, longitude or time zone is another point: the picked place's name would
// then be a lie.
bool Form4::fieldsHoldPickedPlace() const {
    return pickedPlace_ && latitude->text() == degreesText(pickedPlace_->latitude) &&
           longitude->text() == degreesText(pickedPlace_->longitude) &&
           fuseau->text() == pickedPlace_->timeZoneId;
}

const Place* Form4::firstPlaceFor(const QString& text) const {
    if (text.size() > longestPlaceText) {
        return nullptr;
    }
    const QList<const Place*> found = places_->search(text, 1);
    if (!found.isEmpty()) {
        return found.first();
    }
    // An entry's whole text, put there without a pick (by a screen reader, or a list entry
    // highlighted and left): the place of that entry.
    const qsizetype separator = text.indexOf(placeLabelSeparator);
    if (separator > 0) {
        for (const Place* place : places_->search(text.left(separator), listLength)) {
            if (place->label() == text) {
                return place;
            }
        }
    }
    return nullptr;
}

void Form4::Command1_Click() {
    const QString placeText = ville->text();
    QString placeName;
    if (!placeText.trimmed().isEmpty()) {
        if (!pickedPlace_ || placeText != pickedText_) {
            const Place* place = firstPlaceFor(placeText);
            if (!place) {
                showErrorBox(this, noMatchingPlaceMessage(placeText));
                return;
            }
            fillFromPlace(*place, placeText);
        }
        if (fieldsHoldPickedPlace()) {
            placeName = pickedPlace_->name;
        }
    } else if (latitude->text().trimmed().isEmpty() || longitude->text().trimmed().isEmpty() ||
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
    const std::optional<QTimeZone> zone = readTimeZone(fuseau->text(), knownZones_);
    if (!zone) {
        showErrorBox(this, unknownTimeZoneMessage(fuseau->text()));
        return;
    }

    const SkyHourTable sky = computeSkyHourTable(GeoPosition{*north, *east}, *zone, date);
    if (sky.dateSkipped) {
        showErrorBox(this, skippedDateMessage(date, QString::fromUtf8(zone->id())));
        return;
    }
    if (sky.verdict != SunDayVerdict::Found) {
        showErrorBox(this, skyRefusalMessage(sky, placeName, date));
        return;
    }
    if (placeName.isEmpty()) {
        placeName = coordinatesText(*north, *east);
    }
    emit tableComputed(sky.table, tableCaption(sky, placeName, date));
    resume->setText(summaryLine(sky, placeName, date, QString::fromUtf8(zone->id())));
}

void Form4::keyPressEvent(QKeyEvent* event) {
    // An open list takes Enter and Escape itself: Enter picks from it, Escape closes it.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Command1_Click();
        event->accept();
        return;
    case Qt::Key_Escape:
        close();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace orvaline
