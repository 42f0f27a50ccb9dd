// The verdict on an entry, decided before anything is computed so that a faulty entry never
// reaches the main window.
#include "orvaline/entry_check.h"

#include "orvaline/time_text.h"

#include <array>

namespace orvaline {

namespace {

// Both bounds are inclusive: the minutes accept 60, and the two hour ranges share 12.
bool within(double value, double low, double high) {
    return value >= low && value <= high;
}

} // namespace

EntryCheckResult checkEntry(const SunEntry& entry) {
    // The order here fixes the indexes that the range test below relies on.
    const std::array<const std::u16string*, 4> timeTexts{&entry.sunriseHour, &entry.sunriseMinutes,
                                                         &entry.sunsetHour, &entry.sunsetMinutes};

    // A pass of its own, so that an empty text anywhere wins: "abc" as sunrise hour with no sunset
    // minutes is Incomplete, not NotANumber.
    for (const std::u16string* text : timeTexts) {
        if (text->empty()) {
            return {EntryCheck::Incomplete, std::nullopt};
        }
    }

    std::array<double, 4> values{};
    for (std::size_t i = 0; i < timeTexts.size(); ++i) {
        const std::optional<double> value = readTimeText(*timeTexts[i]);
        if (!value) {
            return {EntryCheck::NotANumber, std::nullopt};
        }
        // May be an infinity when the digits exceed a double; the range test then refuses it.
        values[i] = *value;
    }

    // Each value is tested alone, never sunrise against sunset: 12:30 and 12:00 pass, and
    // computeHourTable then gets a day of -30 minutes and hours of -3.
    const bool inRange = within(values[0], 2, 12) && within(values[1], 0, 60) &&
                         within(values[2], 12, 24) && within(values[3], 0, 60);
    if (!inRange) {
        return {EntryCheck::OutOfRange, std::nullopt};
    }

    // An empty weekday ends here as UnknownDay, since the first loop looks at the time texts only.
    const std::optional<Weekday> weekday = weekdayFromName(entry.weekdayName);
    if (!weekday) {
        return {EntryCheck::UnknownDay, std::nullopt};
    }
    return {EntryCheck::Accepted, weekday};
}

std::optional<std::u16string_view> entryCheckMessage(EntryCheck verdict) {
    switch (verdict) {
    case EntryCheck::Incomplete:
        return u"Remplissez toutes les informations";
    case EntryCheck::NotANumber:
        return u"Remplissez les heures et les minutes en chiffres";
    case EntryCheck::OutOfRange:
        return u"Remplissez des heures CORRECTES...";
    // Silent like Accepted, so a missing message does not prove acceptance; callers must test the
    // verdict.
    case EntryCheck::UnknownDay:
    case EntryCheck::Accepted:
        break;
    }
    return std::nullopt;
}

} // namespace orvaline
