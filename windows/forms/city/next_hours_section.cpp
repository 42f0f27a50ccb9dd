// The section shows what places/ finds and writes; it only keeps, for the hours listed, where
// they were sought, so that a chosen entry's table is computed for the same place and day.
#include "city/next_hours_section.h"

#include "base/engine_text.h"
#include "city/hour_actions.h"
#include "orvaline/moon.h"
#include "orvaline/planet.h"
#include "requests/moon_texts.h"
#include "requests/planet_hour_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace orvaline {

namespace {

// Rows of entries the list shows without scrolling.
constexpr int visibleEntries = 4;

// An entry whose text, its Moon included, is written when first asked for, to be shown or read
// out: a year holds over a thousand entries, of which the list shows a few. The entries of one
// search share a track, which is cheapest when asked in time order, as the list shows them.
class FoundHourEntry : public QListWidgetItem {
public:
    FoundHourEntry(const FoundHour& hour, std::shared_ptr<MoonTrack> moon)
        : hour_(hour), moon_(std::move(moon)) {}

    QVariant data(int role) const override {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            if (text_.isNull()) {
                text_ = foundHourEntryText(hour_, hourMoon(moon_->at(hour_.startInstant)));
            }
            return text_;
        }
        return QListWidgetItem::data(role);
    }

private:
    FoundHour hour_;
    std::shared_ptr<MoonTrack> moon_;
    mutable QString text_;
};

QComboBox* newBox(const QString& name, const QString& caption) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setAccessibleName(caption);
    return box;
}

// The box's caption, which a screen reader also takes for its name.
QLabel* labelFor(QComboBox* box, const QString& labelName) {
    auto* label = new QLabel(box->accessibleName());
    label->setObjectName(labelName);
    label->setBuddy(box);
    return label;
}

// Two boxes on one row of the form, the second after its caption.
QHBoxLayout* pairRow(QComboBox* first, QLabel* secondLabel, QComboBox* second) {
    auto* row = new QHBoxLayout;
    row->addWidget(first, 1);
    row->addWidget(secondLabel);
    row->addWidget(second, 1);
    return row;
}

QComboBox* addBox(QFormLayout* form, const QString& name, const QString& caption,
                  const QString& labelName) {
    QComboBox* box = newBox(name, caption);
    form->addRow(labelFor(box, labelName), box);
    return box;
}

// A list that asks for the rows it shows without scrolling, not for Qt's default height, so that
// the window stays short enough to stand beside the main one.
class EntryList : public QListWidget {
public:
    QSize sizeHint() const override { return {QListWidget::sizeHint().width(), minimumHeight()}; }
};

} // namespace

NextHoursSection::NextHoursSection(QWidget* parent)
    : QGroupBox(QStringLiteral("Prochaines heures"), parent) {
    setObjectName(QStringLiteral("Frame1"));

    auto* form = new QFormLayout;
    planete = addBox(form, QStringLiteral("planete"), QStringLiteral("Plan\u00e8te"),
                     QStringLiteral("Label6"));
    for (const Planet planet : chaldeanOrder) {
        planete->addItem(toQString(planetName(planet)), static_cast<int>(planet));
    }
    seulJour = new QCheckBox(QStringLiteral("Seulement le jour de la plan\u00e8te"));
    seulJour->setObjectName(QStringLiteral("seulJour"));
    seulJour->setAccessibleName(seulJour->text());
    form->addRow(seulJour);
    // The hours and the span share a row, as the Moon's phase and sign do, to keep the window
    // short.
    heures = newBox(QStringLiteral("heures"), QStringLiteral("Heures"));
    heures->addItem(QStringLiteral("de jour et de nuit"), static_cast<int>(HourSides::DayAndNight));
    heures->addItem(QStringLiteral("de jour"), static_cast<int>(HourSides::Day));
    heures->addItem(QStringLiteral("de nuit"), static_cast<int>(HourSides::Night));
    duree = newBox(QStringLiteral("duree"), QStringLiteral("Dur\u00e9e"));
    form->addRow(labelFor(heures, QStringLiteral("Label7")),
                 pairRow(heures, labelFor(duree, QStringLiteral("Label8")), duree));
    duree->addItem(QStringLiteral("7 jours"), static_cast<int>(SearchSpan::SevenDays));
    duree->addItem(QStringLiteral("30 jours"), static_cast<int>(SearchSpan::ThirtyDays));
    duree->addItem(QStringLiteral("1 an"), static_cast<int>(SearchSpan::OneYear));

    // The Moon's conditions, named apart from the texts of the "Lune" section.
    phaseLune = newBox(QStringLiteral("phase"), QStringLiteral("Phase"));
    phaseLune->addItem(QStringLiteral("peu importe"), static_cast<int>(MoonPhaseCondition::Any));
    phaseLune->addItem(waxingText(true), static_cast<int>(MoonPhaseCondition::Waxing));
    phaseLune->addItem(waxingText(false), static_cast<int>(MoonPhaseCondition::Waning));
    signeLune = newBox(QStringLiteral("luneEn"), QStringLiteral("Lune en"));
    signeLune->addItem(QStringLiteral("peu importe"), -1);
    for (int sign = 0; sign < 12; ++sign) {
        signeLune->addItem(signText(static_cast<ZodiacSign>(sign)), sign);
    }
    form->addRow(labelFor(phaseLune, QStringLiteral("Label10")),
                 pairRow(phaseLune, labelFor(signeLune, QStringLiteral("Label11")), signeLune));
    sansVide = new QCheckBox(QStringLiteral("Sans Lune vide de course"));
    sansVide->setObjectName(QStringLiteral("sansVide"));
    sansVide->setAccessibleName(sansVide->text());
    form->addRow(sansVide);

    Command3 = new QPushButton(QStringLiteral("Chercher"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setAutoDefault(false);
    connect(Command3, &QPushButton::clicked, this, &NextHoursSection::searchAsked);

    compte = new QLabel;
    compte->setObjectName(QStringLiteral("compte"));
    compte->setTextFormat(Qt::PlainText);
    compte->setWordWrap(true);

    trouvees = new EntryList;
    trouvees->setObjectName(QStringLiteral("trouvees"));
    trouvees->setAccessibleName(QStringLiteral("Heures trouv\u00e9es"));
    // Entries differ in their lines once wrapped; laid out a batch at a time, a year's list
    // still shows at once.
    trouvees->setUniformItemSizes(false);
    trouvees->setLayoutMode(QListView::Batched);
    // A first batch of a few screens: Qt's hundred entries, each text written and wrapped, were
    // a fifth of a year's press before the list first showed.
    trouvees->setBatchSize(4 * visibleEntries);
    trouvees->setMinimumHeight(visibleEntries * trouvees->fontMetrics().height() +
                               2 * trouvees->frameWidth());
    // Entries wrap rather than scroll sideways: the window is narrow, to stand beside the main one.
    trouvees->setWordWrap(true);
    // Double click, or Enter on the entry the keys have reached (see eventFilter).
    connect(trouvees, &QListWidget::activated, this, &NextHoursSection::choose);
    trouvees->installEventFilter(this);
    Command3->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(Command3);
    column->addWidget(compte);
    column->addWidget(trouvees);
    actions_ = new HourActions(this);
    column->addWidget(actions_);
}

void NextHoursSection::search(const ComputedPlace& place, QDate firstDay,
                              const std::optional<QDateTime>& from) {
    PlanetHourRequest request;
    request.where = place.where;
    request.zone = place.zone;
    request.firstDay = firstDay;
    request.from = from;
    request.planet = static_cast<Planet>(planete->currentData().toInt());
    request.onlyPlanetDay = seulJour->isChecked();
    request.sides = static_cast<HourSides>(heures->currentData().toInt());
    request.span = static_cast<SearchSpan>(duree->currentData().toInt());
    request.moon.phase = static_cast<MoonPhaseCondition>(phaseLune->currentData().toInt());
    if (const int sign = signeLune->currentData().toInt(); sign >= 0) {
        request.moon.sign = static_cast<ZodiacSign>(sign);
    }
    request.moon.withoutVoid = sansVide->isChecked();
    request.moonOfEachHour = false; // each entry asks for its own as it is written
    const PlanetHourSearch search = searchPlanetHours(request);

    place_ = place;
    found_ = search.hours;
    compte->setText(searchOutcomeText(search));
    trouvees->setAccessibleDescription(compte->text());
    trouvees->clear();
    const auto moon = std::make_shared<MoonTrack>();
    for (const FoundHour& hour : found_) {
        trouvees->addItem(new FoundHourEntry(hour, moon));
    }
    if (!found_.isEmpty()) {
        trouvees->setCurrentRow(0);
    }
    actions_->setHours(place_, request.planet, found_);
}

bool NextHoursSection::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QGroupBox::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return QGroupBox::eventFilter(watched, event);
    }
    if (watched == trouvees) {
        choose(trouvees->currentIndex());
        return true;
    }
    if (watched == Command3) {
        Command3->click();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void NextHoursSection::choose(const QModelIndex& entry) {
    if (!entry.isValid() || entry.row() >= found_.size()) {
        return;
    }
    const FoundHour& hour = found_[entry.row()];
    const SkyHourTable sky = tableOfFoundHour(place_.where, place_.zone, hour);
    emit hourChosen(sky, place_, hour.day, hour.tableHour());
}

} // namespace orvaline
