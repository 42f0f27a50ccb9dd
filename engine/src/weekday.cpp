// The names of the seven weekdays, as the input window lists them and the user must type them.
#include "orvaline/weekday.h"

#include <cstddef>

namespace orvaline {

namespace {

constexpr std::array<std::u16string_view, 7> names{u"Lundi",    u"Mardi",  u"Mercredi", u"Jeudi",
                                                   u"Vendredi", u"Samedi", u"Dimanche"};

} // namespace

std::u16string_view weekdayName(Weekday day) {
    return names[static_cast<std::size_t>(day)];
}

std::optional<Weekday> weekdayFromName(std::u16string_view name) {
    for (const Weekday day : allWeekdays) {
        if (weekdayName(day) == name) {
            return day;
        }
    }
    return std::nullopt;
}

} // namespace orvaline
