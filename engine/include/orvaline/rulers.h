// Which planet rules each of the 24 planetary hours of a weekday.
#pragma once

#include "orvaline/weekday.h"

#include <string_view>

namespace orvaline {

struct RulerTexts {
    std::u16string_view day;   // hours 1 to 12, one name per hour, single spaces between
    std::u16string_view night; // hours 13 to 24
};

RulerTexts rulerTexts(Weekday weekday);

} // namespace orvaline
