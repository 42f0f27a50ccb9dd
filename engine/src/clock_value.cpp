// A boundary value that remembers what the user typed until arithmetic replaces it.
#include "orvaline/clock_value.h"

#include "orvaline/time_text.h"

#include <limits>
#include <utility>

namespace orvaline {

ClockValue::ClockValue()
    : value_(std::u16string()), number_(std::numeric_limits<double>::quiet_NaN()) {}

ClockValue::ClockValue(std::u16string typedText)
    : number_(readTimeText(typedText).value_or(std::numeric_limits<double>::quiet_NaN())) {
    value_ = std::move(typedText);
}

ClockValue::ClockValue(double number) : value_(number), number_(number) {}

std::u16string ClockValue::displayText() const {
    if (const auto* text = std::get_if<std::u16string>(&value_)) {
        return *text;
    }
    return formatClockNumber(number_);
}

} // namespace orvaline
