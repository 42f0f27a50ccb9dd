// The one rule that turns a typed time text into a number, shared by the entry check and the
// arithmetic so that both always agree on what the user meant.
#pragma once

#include <optional>
#include <string_view>

namespace orvaline {

// Accepts optional blanks (space, tab), an optional sign, ASCII digits with an optional '.' or
// ',' as decimal separator, optional blanks; no exponent, no grouping. Independent of the C
// locale. A value too large for a double reads as an infinity, a value too small as zero, so
// that any well-formed text has a value. Linear in the length of the text.
std::optional<double> readTimeText(std::u16string_view text);

// The display form of a computed number: plain digits, a comma before any fraction, at most 15
// significant digits, no trailing zeros, no exponent, never "-0".
std::u16string formatClockNumber(double value);

} // namespace orvaline
