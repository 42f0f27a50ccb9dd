// The reading and display rules for time values. Both sides use the comma so that what the
// program writes is what a French user would type back.
#include "orvaline/time_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace orvaline {

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool isSeparator(char16_t c) {
    return c == u'.' || c == u',';
}

} // namespace

std::optional<double> readTimeText(std::u16string_view text) {
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end && isBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    const std::size_t integerBegin = pos;
    while (pos < end && isDigit(text[pos])) {
        ++pos;
    }
    const std::size_t integerEnd = pos;
    std::size_t fractionBegin = pos;
    std::size_t fractionEnd = pos;
    if (pos < end && isSeparator(text[pos])) {
        ++pos;
        fractionBegin = pos;
        while (pos < end && isDigit(text[pos])) {
            ++pos;
        }
        fractionEnd = pos;
    }
    if (integerBegin == integerEnd && fractionBegin == fractionEnd) {
        return std::nullopt;
    }
    while (pos < end && isBlank(text[pos])) {
        ++pos;
    }
    if (pos != end) {
        return std::nullopt;
    }

    // Zeros that carry no value are dropped, so that the copy handed to from_chars holds only
    // significant digits and "is there an integer part" means "is the value at least one".
    std::size_t significantBegin = integerBegin;
    while (significantBegin < integerEnd && text[significantBegin] == u'0') {
        ++significantBegin;
    }
    std::size_t significantEnd = fractionEnd;
    while (significantEnd > fractionBegin && text[significantEnd - 1] == u'0') {
        --significantEnd;
    }
    const bool hasIntegerDigits = significantBegin < integerEnd;

    std::string normalised;
    normalised.reserve((integerEnd - significantBegin) + (significantEnd - fractionBegin) + 3);
    if (negative) {
        normalised.push_back('-');
    }
    if (hasIntegerDigits) {
        for (std::size_t i = significantBegin; i < integerEnd; ++i) {
            normalised.push_back(static_cast<char>(text[i]));
        }
    } else {
        normalised.push_back('0');
    }
    if (significantEnd > fractionBegin) {
        normalised.push_back('.');
        for (std::size_t i = fractionBegin; i < significantEnd; ++i) {
            normalised.push_back(static_cast<char>(text[i]));
        }
    }

    double value = 0.0;
    const char* first = normalised.data();
    const char* last = first + normalised.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched here; the digits still say which way it went.
        value = hasIntegerDigits ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    if (ec != std::errc{} || ptr != last) {
        return std::nullopt; // cannot happen after the scan above, but never guess a value
    }
    return value;
}

std::u16string formatClockNumber(double value) {
    if (std::isnan(value)) {
        return u"NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? u"-\u221e" : u"\u221e";
    }

    // Room for the widest integral double written out in full, sign included.
    std::array<char, 2 * std::numeric_limits<double>::max_exponent10 + 32> buffer{};
    std::u16string result;

    if (value == std::trunc(value)) {
        if (value == 0.0) {
            return u"0"; // also turns -0 into 0
        }
        const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                             std::chars_format::fixed);
        if (ec != std::errc{}) {
            return u"?";
        }
        for (const char* p = buffer.data(); p != ptr; ++p) {
            result.push_back(static_cast<char16_t>(*p));
        }
        return result;
    }

    // Scientific notation with 14 digits after the point gives exactly 15 correctly rounded
    // significant digits and the decimal exponent, from which the plain form is laid out.
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific, 14);
    if (ec != std::errc{}) {
        return u"?";
    }
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(ptr - buffer.data()));
    const std::size_t exponentMark = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::array<char, 16> digits{};
    std::size_t count = 0;
    for (const char c : scientific.substr(0, exponentMark)) {
        if (c >= '0' && c <= '9' && count < digits.size()) {
            digits[count++] = c;
        }
    }
    int exponent = 0;
    const char* exponentFirst = scientific.data() + exponentMark + 1;
    if (*exponentFirst == '+') {
        ++exponentFirst;
    }
    std::from_chars(exponentFirst, scientific.data() + scientific.size(), exponent);

    // The digits stand for d0.d1d2... times ten to the exponent; lay them out around the comma.
    const int wholeDigits = exponent + 1;
    while (count > 0 && digits[count - 1] == '0' && static_cast<int>(count) > wholeDigits) {
        --count;
    }
    if (negative) {
        result.push_back(u'-');
    }
    if (wholeDigits <= 0) {
        result += u"0,";
        result.append(static_cast<std::size_t>(-wholeDigits), u'0');
        for (std::size_t i = 0; i < count; ++i) {
            result.push_back(static_cast<char16_t>(digits[i]));
        }
    } else {
        const auto whole = static_cast<std::size_t>(wholeDigits);
        for (std::size_t i = 0; i < std::max(whole, count); ++i) {
            if (i == whole) {
                result.push_back(u',');
            }
            result.push_back(i < count ? static_cast<char16_t>(digits[i]) : u'0');
        }
    }
    return result;
}

} // namespace orvaline
