// Reads the place and the date as they stand at the press, refuses what cannot be computed with
// a message that says why, and hands an accepted table over to whoever shows it.
#include "city/form4.h"

#include "city/hour_actions.h"
#include "city/moon_section.h"
#include "city/next_hours_section.h"
#include "city/place_completer.h"
#include "city/print_row.h"
#include "hours/clock_change_watch.h"
#include "hours/hour_follower.h"
#include "list/place_index.h"
#include "list/place_list_model.h"
#include "moon/moon_view.h"
#include "requests/city_messages.h"
#include "requests/city_refusals.h"
#include "requests/city_request.h"
#include "requests/running_hour_texts.h"
#include "widgets/completer_gate.h"
#include "widgets/date_field.h"
#include "widgets/entry_field.h"
#include "widgets/error_box.h"
#include "widgets/window_placement.h"
#include "widgets/wrapped_text.h"
#include "zones/coordinate_fields.h"
#include "zones/local_midnight.h"
#include "zones/time_zone_catalog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDate>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

constexpr int listLength = 10;
// Room kept for the summary of a day before any press; the running hour may take a line more.
constexpr int summaryLines = 2;
// The lines the wrapped texts gain once filled: the summary one more with the running hour, of
// the Moon's four texts each one more, less what the taller page leaves spare on the Moon's.
constexpr int grownLines = 5;

// A row of the form: its caption, named Label1, Label2... from the top, before its field (or the
// field with what stands beside it).
void addRow(QFormLayout* form, const QString& caption, QWidget* field,
            QLayout* fieldRow = nullptr) {
    auto* label = new QLabel(caption);
    label->setObjectName(QStringLiteral("Label%1").arg(form->rowCount() + 1));
    label->setBuddy(field);
    if (fieldRow) {
        form->addRow(label, fieldRow);
    } else {
        form->addRow(label, field);
    }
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
Form4::Form4(QMainWindow* mainWindow, std::shared_ptr<const PlaceIndex> places,
             HourFollower* follower)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      places_(std::move(places)), knownZones_(knownTimeZoneIds()), follower_(follower) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Ville et date"));
    keepReachable(this);
    setWindowIcon(mainWindow->windowIcon());
    setFont(mainWindow->centralWidget()->font());

    auto* form = new QFormLayout;
    ville = addField(form, QStringLiteral("ville"), QStringLiteral("Ville"),
                     QStringLiteral("le nom d'une ville, par exemple Lyon"));
    placeList_ = new PlaceListModel(this);
    placeCompleter_ = new PlaceCompleter(placeList_, this);
    placeCompleter_->setMaxVisibleItems(listLength);
    ville->setCompleter(placeCompleter_);
    // A pasted page never reaches a completer, which would keep it among its prefixes.
    new CompleterGate(ville, placeCompleter_, longestPlaceText);
    placeCompleter_->popup()->setFont(font());
    connect(ville, &QLineEdit::textEdited, this, &Form4::showPlacesFor);
    connect(placeCompleter_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            &Form4::pickPlace);

    dateJour = new DateField(QDate::currentDate());
    dateJour->setObjectName(QStringLiteral("dateJour"));
    dateJour->setAccessibleName(QStringLiteral("Date"));
    // Beside the date it replaces: the date of the planetary day running now.
    Command2 = new QPushButton(QStringLiteral("Maintenant"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(dateJour, 1);
    dateRow->addWidget(Command2);
    addRow(form, QStringLiteral("Date"), dateJour, dateRow);
    latitude = addField(form, QStringLiteral("latitude"), QStringLiteral("Latitude"),
                        QStringLiteral("en degrés, nord positif"));
    longitude = addField(form, QStringLiteral("longitude"), QStringLiteral("Longitude"),
                         QStringLiteral("en degrés, est positif"));
    fuseau = addField(form, QStringLiteral("fuseau"), QStringLiteral("Fuseau horaire"),
                      QStringLiteral("par exemple Europe/Paris"));
    zoneCompleter_ = new QCompleter(knownZones_, this);
    zoneCompleter_->setCaseSensitivity(Qt::CaseInsensitive);
    zoneCompleter_->setFilterMode(Qt::MatchContains);
    zoneCompleter_->setMaxVisibleItems(listLength);
    fuseau->setCompleter(zoneCompleter_);
    new CompleterGate(fuseau, zoneCompleter_, longestZoneId);
    // Its list is made when the field is first reached (see eventFilter).
    fuseau->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("Calculer les heures planétaires"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    // Wrapped over as many lines as it needs: the place and the day, the sun, and what
    // "Maintenant" adds are all seen, in a window narrow enough to stand beside the main one.
    resume = new WrappedText(summaryLines);
    resume->setObjectName(QStringLiteral("resume"));
    resume->setAccessibleName(QStringLiteral("R\u00e9sultat"));

    credit = new QLabel(placeDataCredit());
    credit->setObjectName(QStringLiteral("credit"));
    credit->setWordWrap(true);
    credit->setTextFormat(Qt::PlainText);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    credit->setFont(small);

    connect(follower_, &HourFollower::changed, this, &Form4::showRunningHour);

    auto* column = new QVBoxLayout(this);
    // Above "Ville", where the user would type a town the list cannot find.
    const QString refusedNotice = refusedPlaceListNotice(places_->refusal());
    if (!refusedNotice.isEmpty()) {
        placesRefused_ = new QLabel(refusedNotice);
        placesRefused_->setObjectName(QStringLiteral("placesRefused"));
        placesRefused_->setWordWrap(true);
        placesRefused_->setTextFormat(Qt::PlainText);
        column->addWidget(placesRefused_);
    }
    column->addLayout(form);
    column->addWidget(Command1);
    column->addWidget(resume);
    // The search and the Moon share the window's lower part, one shown at a time: side by side
    // or one above the other, the window could not stand beside the main one at 1280 x 1024.
    sections_ = new QTabWidget;
    sections_->setObjectName(QStringLiteral("sections"));
    // Made apart and put in the tabs before they are in the window, as it always was: the
    // window's layout follows that order (made in the tabs already in the window, its boxes come
    // out narrower). Made in the window first, it only took one more change of font.
    nextHours_ = new NextHoursSection(nullptr);
    connect(nextHours_, &NextHoursSection::searchAsked, this, &Form4::Command3_Click);
    connect(nextHours_, &NextHoursSection::hourChosen, this, &Form4::showChosenHour);
    // The tab names the section: a title inside it would only take a line of the window.
    nextHours_->setTitle(QString());
    nextHours_->setFlat(true);
    nextHours_->setAccessibleName(QStringLiteral("Prochaines heures"));
    nextHours_->layout()->setContentsMargins(0, 0, 0, 0);
    sections_->addTab(nextHours_, QStringLiteral("Prochaines heures"));
    // In the window before the Moon's section is made in it, which then takes the window's font
    // once rather than the application's and then the window's, each laying its texts out again.
    column->addWidget(sections_, 1);
    moon_ = new MoonSection(sections_);
    sections_->addTab(moon_, QStringLiteral("Lune"));
    sections_->tabBar()->setObjectName(QStringLiteral("onglets"));
    sections_->tabBar()->setAccessibleName(QStringLiteral("Sections"));
    connect(sections_, &QTabWidget::currentChanged, this, &Form4::showMoonNow);
    // The alerts are aimed again whenever the follower's watch tells of a set clock or a resume.
    connect(follower_->clockChangeWatch(), &ClockChangeWatch::changed, nextHours_->actions(),
            &HourActions::clockChanged);
    // Below the search, so that Tab still goes from the summary into it.
    printRow_ = new PrintRow(this);
    connect(printRow_, &PrintRow::previewAsked, this, &Form4::Command5_Click);
    connect(printRow_, &PrintRow::pdfAsked, this, &Form4::Command6_Click);
    column->addWidget(printRow_);
    column->addWidget(credit);
    ville->setFocus();
}

QSize Form4::sizeHint() const {
    // Room for a found hour on one line and some more, narrowed where the screen asks it. As tall
    // as the least layout with the lines its wrapped texts take once filled, but no taller: it
    // must fit beside the main window on a screen of 768 pixels.
    const QSize least = minimumSizeHint();
    const int width =
        std::max(least.width(), foundHourWidth() + 14 * fontMetrics().averageCharWidth());
    return {width, least.height() + grownLines * fontMetrics().lineSpacing()};
}

QSize Form4::minimumSizeHint() const {
    // Never so narrow that an ordinary found hour takes two lines.
    const QSize least = QWidget::minimumSizeHint();
    return {std::max(least.width(), foundHourWidth() + 6 * fontMetrics().averageCharWidth()),
            least.height()};
}

int Form4::foundHourWidth() const {
    return fontMetrics().horizontalAdvance(QStringLiteral(
        "vendredi 01/01/2027 \u00b7 jour \u00b7 10e heure \u00b7 18 h 44 \u2013 19 h 26"));
}

// The list of the zones' completer, a window of its own, was a part of every first opening, for a
// field most users fill by picking a city: it is made, in the window's font, when the field first
// takes the focus, a key, a text from an input method or a drop, each of which comes before any
// text the completer would list.
bool Form4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fuseau && !zoneListMade_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::Drop:
            zoneListMade_ = true;
            zoneCompleter_->popup()->setFont(font());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form4::showPlacesFor(const QString& text) {
    if (text.size() > longestPlaceText) {
        placeList_->setPlaces({}, text);
        return;
    }
    QList<const Place*> found = places_->search(text, listLength);
    if (!found.isEmpty()) {
        placeList_->setPlaces(std::move(found), text);
        return;
    }
    placeList_->setPlaces(places_->closestPlaces(text), text, PlaceListModel::Fit::Closest);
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

CityPlaceFields Form4::placeFields() const {
    return {ville->text(),  latitude->text(), longitude->text(),
            fuseau->text(), pickedPlace_,     pickedText_};
}

// A named place read from the fields is shown in them, as a pick shows it.
void Form4::showPlaceRead(const CityPlace& place) {
    if (place.place) {
        fillFromPlace(*place.place, ville->text());
    }
}

// The place of "Maintenant" and "Chercher", read as the press reads it; a refusal is shown.
std::optional<CityPlace> Form4::readPlace() {
    const CityPlace place = readCityPlace(placeFields(), *places_);
    showPlaceRead(place);
    if (!place.refusal.isEmpty()) {
        showErrorBox(this, place.refusal);
        return std::nullopt;
    }
    return place;
}

void Form4::Command1_Click() {
    // The date is its text as the user typed it, read without the focus having to leave it.
    const CityRequest request = readCityRequest(placeFields(), dateJour->text(), *places_);
    // The place the text means is shown even when the date or the sky then refuses the press.
    showPlaceRead(request.place);
    if (!request.refusal.isEmpty()) {
        // A day without sunrise or sunset still has its Moon: place and date were accepted, and
        // only the sky found no table.
        if (request.place.refusal.isEmpty() && request.date.isValid() && !request.sky.refused) {
            showMoonOfDay(request.sky, request.date, request.place.zone);
            moonOfDayAsked_ = true;
            if (follower_) {
                follower_->alsoWakeAt(QDateTime());
            }
        }
        showErrorBox(this, request.refusal);
        return;
    }
    moonOfDayAsked_ = false;
    showMoonOfDay(request.sky, request.date, request.place.zone);
    emit tableComputed(request.sky,
                       tableCaption(request.sky, request.place.placeName, request.date));
    resume->setText(summaryLine(request.sky, request.place.placeName, request.date,
                                zoneIdText(request.place.zone)));
    // Its hour is marked if the present falls within it.
    if (follower_) {
        follower_->watchTable(request.place.computed(), request.date, request.sky);
    }
}

void Form4::Command2_Click() {
    const std::optional<CityPlace> place = readPlace();
    if (!place) {
        return;
    }
    moonOfDayAsked_ = false;
    if (follower_) {
        follower_->followNow(place->computed());
    }
}

// After "Maintenant", the date and the summary follow the present; a day asked for by its date
// keeps the summary of that day.
void Form4::showRunningHour(bool newDay) {
    if (!follower_ || !follower_->followsNow()) {
        return;
    }
    const RunningHour& running = follower_->running();
    if (newDay) {
        dateJour->showDate(running.date);
    }
    const QString summary =
        runningHourSummary(running, follower_->place().name, zoneIdText(follower_->place().zone));
    if (resume->text() != summary) {
        resume->setText(summary);
    }
    showMoonNow();
}

// While "Maintenant" follows, the Moon of the present; while its tab is seen, the follower also
// wakes when one of its texts is to change.
void Form4::showMoonNow() {
    if (!follower_ || !follower_->followsNow() || moonOfDayAsked_) {
        return;
    }
    const MoonView moon = moonViewAt(moonInstantNow(follower_->now()), follower_->place().zone);
    moon_->showView(moon);
    const bool seen = isVisible() && sections_->currentWidget() == moon_;
    follower_->alsoWakeAt(
        seen ? QDateTime::fromMSecsSinceEpoch(
                   static_cast<qint64>(std::ceil(moon.nextChange * 1000.0)), QTimeZone::utc())
             : QDateTime());
}

void Form4::showMoonOfDay(const SkyHourTable& sky, QDate date, const QTimeZone& zone) {
    if (const std::optional<MoonInstant> at = moonInstantOfDay(sky, date, zone)) {
        moon_->showView(moonViewAt(*at, zone));
    }
}

void Form4::Command3_Click() {
    // While "Maintenant" is followed the search starts at the present, with the hour that runs.
    const bool fromPresent = follower_ && follower_->followsNow();
    const QDateTime now = follower_ ? follower_->now() : QDateTime::currentDateTimeUtc();
    const SearchRequest request =
        readSearchRequest(placeFields(), dateJour->text(), fromPresent, now, *places_);
    showPlaceRead(request.place);
    if (!request.refusal.isEmpty()) {
        showErrorBox(this, request.refusal);
        return;
    }
    nextHours_->search(request.place.computed(), request.firstDay, request.from);
}

std::optional<ComputedPlace> Form4::printedPlace(QDate& first) {
    // Read as "Chercher" reads them; the pages begin with the date's whole day, whatever its hours
    // already over.
    const QDateTime now = follower_ ? follower_->now() : QDateTime::currentDateTimeUtc();
    const SearchRequest request =
        readSearchRequest(placeFields(), dateJour->text(), false, now, *places_);
    showPlaceRead(request.place);
    if (!request.refusal.isEmpty()) {
        showErrorBox(this, request.refusal);
        return std::nullopt;
    }
    first = request.firstDay;
    return request.place.computed();
}

void Form4::Command5_Click() {
    QDate first;
    if (const std::optional<ComputedPlace> place = printedPlace(first)) {
        printRow_->preview(*place, first);
    }
}

void Form4::Command6_Click() {
    QDate first;
    if (const std::optional<ComputedPlace> place = printedPlace(first)) {
        printRow_->savePdf(*place, first);
    }
}

// The chosen hour's day replaces the table, its summary and the date, the hour marked: the
// window then says everywhere which day the table is.
void Form4::showChosenHour(const SkyHourTable& sky, const ComputedPlace& place, QDate day,
                           int hour) {
    dateJour->showDate(day);
    emit tableComputed(sky, tableCaption(sky, place.name, day));
    emit hourChosen(hour);
    resume->setText(summaryLine(sky, place.name, day, zoneIdText(place.zone)));
    moonOfDayAsked_ = false;
    moon_->showView(moonViewAt(moonInstantOfHour(sky, hour), place.zone));
}

void Form4::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showMoonNow();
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
