// The reading and display rules for time values. Both sides use the comma so that what the
// program writes is what a French user would type back.
#include "orvaline/time_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

    // Up to 15 significant digits, the digits as an integer are exact in a double, and so is a
    // power of ten up to 10^15; their quotient is then the correctly rounded value from_chars
    // would give, without the copy and the general parser a typed time never needs.
    {
        const std::size_t digitCount = (hasIntegerDigits ? integerEnd - significantBegin : 0) +
                                       (significantEnd - fractionBegin);
        if (digitCount <= 15) {
            constexpr std::array<double, 16> powersOfTen{1e0,  1e1,  1e2,  1e3, 1e4,  1e5,
                                                         1e6,  1e7,  1e8,  1e9, 1e10, 1e11,
                                                         1e12, 1e13, 1e14, 1e15};
            std::uint64_t digits = 0;
            for (std::size_t i = significantBegin; i < integerEnd; ++i) {
                digits = digits * 10 + static_cast<std::uint64_t>(text[i] - u'0');
            }
            for (std::size_t i = fractionBegin; i < significantEnd; ++i) {
                digits = digits * 10 + static_cast<std::uint64_t>(text[i] - u'0');
            }
            const double magnitude =
                static_cast<double>(digits) / powersOfTen[significantEnd - fractionBegin];
            return negative ? -magnitude : magnitude;
        }
    }

    const std::size_t integerCount = hasIntegerDigits ? integerEnd - significantBegin : 1;
    const std::size_t fractionCount = significantEnd - fractionBegin;
    // Sized once and filled by plain stores, which the compiler narrows many digits at a time;
    // one push_back per digit made a pasted million-digit text cost milliseconds.
    std::string normalised(
        (negative ? 1 : 0) + integerCount + (fractionCount > 0 ? 1 + fractionCount : 0), '0');
    char* out = normalised.data();
    const auto narrow = [](char16_t c) { return static_cast<char>(c); };
    if (negative) {
        *out++ = '-';
    }
    if (hasIntegerDigits) {
        out = std::transform(text.begin() + static_cast<std::ptrdiff_t>(significantBegin),
                             text.begin() + static_cast<std::ptrdiff_t>(integerEnd), out, narrow);
    } else {
        ++out; // the '0' already there
    }
    if (fractionCount > 0) {
        *out++ = '.';
        std::transform(text.begin() + static_cast<std::ptrdiff_t>(fractionBegin),
                       text.begin() + static_cast<std::ptrdiff_t>(significantEnd), out, narrow);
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
    // Hours and minutes: a whole number of one or two digits, the case of nearly every cell of a
    // table. Tested by a cast, since std::trunc is a library call on baseline x86-64.
    if (value > 0 && value < 100 && static_cast<double>(static_cast<unsigned>(value)) == value) {
        const auto small = static_cast<unsigned>(value);
        if (small < 10) {
            return std::u16string(1, static_cast<char16_t>(u'0' + small));
        }
        const char16_t pair[2]{static_cast<char16_t>(u'0' + small / 10),
                               static_cast<char16_t>(u'0' + small % 10)};
        return std::u16string(pair, 2);
    }
    if (std::isnan(value)) {
        return u"NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? u"-\u221e" : u"\u221e";
    }

    // Room for the widest integral double written out in full, sign included. Left uninitialised
    // on purpose: only what to_chars writes is ever read, and clearing it would cost every call.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
    std::array<char, 2 * std::numeric_limits<double>::max_exponent10 + 32> buffer;
    std::u16string result;

    if (value == std::trunc(value)) {
        if (value == 0.0) {
            return u"0"; // also turns -0 into 0
        }
        // Clock values are whole numbers far below 2^53 nearly always: written digit by digit
        // straight into the result, exactly, at a fraction of the cost of the general conversion.
        if (std::abs(value) < 9007199254740992.0) {
            const auto whole = static_cast<long long>(value);
            unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                                     : static_cast<unsigned long long>(whole);
            std::array<char16_t, 24> digits{};
            std::size_t first = digits.size();
            do {
                digits[--first] = static_cast<char16_t>(u'0' + magnitude % 10);
                magnitude /= 10;
            } while (magnitude != 0);
            if (whole < 0) {
                digits[--first] = u'-';
            }
            return std::u16string(digits.data() + first, digits.size() - first);
        }
        const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                             std::chars_format::fixed);
        if (ec != std::errc{}) {
            return u"?";
        }
        result.resize(static_cast<std::size_t>(ptr - buffer.data()));
        std::copy(buffer.data(), ptr, result.begin());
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
