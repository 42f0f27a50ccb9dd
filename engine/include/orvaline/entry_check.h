// Decides whether the five texts of the input window can become a table of planetary hours.
#pragma once

#include "orvaline/sun_entry.h"
#include "orvaline/weekday.h"

#include <optional>
#include <string_view>

namespace orvaline {

enum class EntryCheck { Incomplete, NotANumber, OutOfRange, UnknownDay, Accepted };

struct EntryCheckResult {
    EntryCheck verdict = EntryCheck::Incomplete;
    std::optional<Weekday> weekday; // set exactly when the verdict is Accepted
};

// Tests in order: every time text filled, every time text a number, every value in its range,
// the weekday one of the seven names. The first failing test decides.
EntryCheckResult checkEntry(const SunEntry& entry);

// The text the user is shown for a verdict, or none when the verdict is silent.
std::optional<std::u16string_view> entryCheckMessage(EntryCheck verdict);

} // namespace orvaline
