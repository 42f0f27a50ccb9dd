// The five texts of one calculation, exactly as the user left them in the input window.
#pragma once

#include <string>

namespace orvaline {

struct SunEntry {
    std::u16string sunriseHour;
    std::u16string sunriseMinutes;
    std::u16string sunsetHour;
    std::u16string sunsetMinutes;
    std::u16string weekdayName;
};

} // namespace orvaline
