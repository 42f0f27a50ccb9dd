// The seven weekdays, in the order the input window lists them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvaline {

enum class Weekday { Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche };

inline constexpr std::array<Weekday, 7> allWeekdays{
    Weekday::Lundi,    Weekday::Mardi,  Weekday::Mercredi, Weekday::Jeudi,
    Weekday::Vendredi, Weekday::Samedi, Weekday::Dimanche};

// The French name, capitalised as the user must type it.
std::u16string_view weekdayName(Weekday day);

// Exact, case-sensitive match: "lundi" or "Lundi " is no weekday.
std::optional<Weekday> weekdayFromName(std::u16string_view name);

} // namespace orvaline
