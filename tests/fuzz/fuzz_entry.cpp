// libFuzzer target for the engine: any bytes become the five texts of an entry, and the verdict,
// the hour table and every display text are held against a reference written here, apart from
// the engine, so that a disagreement between the two is a finding and not only a crash.
//
// Input encoding (kept byte-oriented so that libFuzzer's byte mutations stay meaningful for the
// ASCII grammar of a time text, while every UTF-16 code unit can still be reached):
//   0xFF            ends the current text and starts the next; after the fifth it is ignored
//   0xFE lo hi      the code unit hi * 256 + lo (lone surrogates, U+FFFF, ...); a lone 0xFE lo
//                   at the very end gives the unit lo
//   any other byte  the code unit of that value (ASCII, NUL, Latin-1 such as the no-break space)
// The texts are, in order: sunrise hour, sunrise minutes, sunset hour, sunset minutes, weekday.
#include "orvaline/clock_value.h"
#include "orvaline/entry_check.h"
#include "orvaline/planetary_hour_table.h"
#include "orvaline/sun_entry.h"
#include "orvaline/time_text.h"
#include "orvaline/weekday.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <stdlib.h>
#include <string>
#include <string_view>

namespace {

using orvaline::ClockValue;
using orvaline::EntryCheck;
using orvaline::SunEntry;

constexpr std::uint8_t fieldEnd = 0xFF;
constexpr std::uint8_t rawUnit = 0xFE;
constexpr std::size_t fieldCount = 5;
constexpr std::size_t timeFieldCount = 4;

struct Case {
    std::array<std::u16string, fieldCount> fields;
};

Case decode(const std::uint8_t* data, std::size_t size) {
    Case result;
    std::size_t field = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == fieldEnd) {
            if (field + 1 < fieldCount) {
                ++field;
            }
            continue;
        }
        char16_t unit = byte;
        if (byte == rawUnit) {
            if (i + 1 >= size) {
                break;
            }
            unit = data[i + 1];
            if (i + 2 < size) {
                unit = static_cast<char16_t>(unit | (data[i + 2] << 8));
            }
            i += 2;
        }
        result.fields[field].push_back(unit);
    }
    return result;
}

const char* verdictName(EntryCheck verdict) {
    switch (verdict) {
    case EntryCheck::Incomplete:
        return "Incomplete";
    case EntryCheck::NotANumber:
        return "NotANumber";
    case EntryCheck::OutOfRange:
        return "OutOfRange";
    case EntryCheck::UnknownDay:
        return "UnknownDay";
    case EntryCheck::Accepted:
        return "Accepted";
    }
    return "(invalid verdict)";
}

void printText(const char* label, std::u16string_view text) {
    std::fprintf(stderr, "  %s (%zu units):", label, text.size());
    const std::size_t shown = text.size() < 200 ? text.size() : 200;
    for (std::size_t i = 0; i < shown; ++i) {
        const unsigned unit = text[i];
        if (unit >= 0x20 && unit < 0x7F) {
            std::fprintf(stderr, " '%c'", static_cast<char>(unit));
        } else {
            std::fprintf(stderr, " U+%04X", unit);
        }
    }
    std::fprintf(stderr, shown < text.size() ? " ...\n" : "\n");
}

// Abort with enough context to see the fault without a debugger; libFuzzer keeps the input.
[[noreturn]] void violated(const Case& input, const char* what, std::u16string_view shown = {}) {
    std::fprintf(stderr, "INVARIANT VIOLATED: %s\n", what);
    static constexpr std::array<const char*, fieldCount> labels{
        "sunriseHour", "sunriseMinutes", "sunsetHour", "sunsetMinutes", "weekdayName"};
    for (std::size_t i = 0; i < fieldCount; ++i) {
        printText(labels[i], input.fields[i]);
    }
    if (!shown.empty()) {
        printText("offending text", shown);
    }
    std::abort();
}

void require(bool holds, const Case& input, const char* what, std::u16string_view shown = {}) {
    if (!holds) {
        violated(input, what, shown);
    }
}

// --- Reference reader -------------------------------------------------------------------------
// The number grammar as a table-driven automaton, and the value from glibc's strtod in an
// explicit "C" locale: a different route to the same correctly rounded double.

enum class Kind { Blank, Sign, Digit, Separator, Other };

Kind kindOf(char16_t unit) {
    switch (unit) {
    case u' ':
    case u'\t':
        return Kind::Blank;
    case u'+':
    case u'-':
        return Kind::Sign;
    case u'.':
    case u',':
        return Kind::Separator;
    default:
        return unit >= u'0' && unit <= u'9' ? Kind::Digit : Kind::Other;
    }
}

enum State : std::uint8_t { Lead, Signed, Whole, BareSeparator, Fraction, Trail, Reject };

// Rows are states, columns the kinds in the order of Kind.
constexpr std::array<std::array<State, 5>, 6> transitions{{
    /* Lead          */ {Lead, Signed, Whole, BareSeparator, Reject},
    /* Signed        */ {Reject, Reject, Whole, BareSeparator, Reject},
    /* Whole         */ {Trail, Reject, Whole, Fraction, Reject},
    /* BareSeparator */ {Reject, Reject, Fraction, Reject, Reject},
    /* Fraction      */ {Trail, Reject, Fraction, Reject, Reject},
    /* Trail         */ {Trail, Reject, Reject, Reject, Reject},
}};

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

std::optional<double> referenceRead(std::u16string_view text) {
    State state = Lead;
    std::string plain;
    for (const char16_t unit : text) {
        const Kind kind = kindOf(unit);
        state = transitions[state][static_cast<std::size_t>(kind)];
        if (state == Reject) {
            return std::nullopt;
        }
        if (kind == Kind::Separator) {
            plain.push_back('.');
        } else if (kind != Kind::Blank) {
            plain.push_back(static_cast<char>(unit));
        }
    }
    if (state != Whole && state != Fraction && state != Trail) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = strtod_l(plain.c_str(), &end, cLocale());
    if (end != plain.c_str() + plain.size()) {
        std::fprintf(stderr, "reference reader left \"%s\" unread\n", end);
        std::abort();
    }
    return value;
}

// --- Reference display checks -----------------------------------------------------------------

// A computed value is written as an optional minus, digits without a superfluous leading zero,
// and at most one comma followed by digits that do not end in zero.
bool hasPlainForm(std::u16string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == u'-') {
        ++i;
    }
    const std::size_t wholeBegin = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        ++i;
    }
    const std::size_t wholeDigits = i - wholeBegin;
    if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeBegin] == u'0')) {
        return false;
    }
    if (i == text.size()) {
        return true;
    }
    if (text[i] != u',') {
        return false;
    }
    ++i;
    const std::size_t fractionBegin = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        ++i;
    }
    return i == text.size() && i > fractionBegin && text.back() != u'0';
}

std::size_t significantDigits(std::u16string_view text) {
    std::size_t first = text.find_first_of(u"123456789");
    if (first == std::u16string_view::npos) {
        return 0;
    }
    std::size_t last = text.find_last_of(u"123456789");
    std::size_t count = 0;
    for (std::size_t i = first; i <= last; ++i) {
        count += text[i] != u',';
    }
    return count;
}

// The value rounded to 15 significant digits, by printf's exact conversion.
double roundedTo15(double value) {
    char buffer[64];
    const locale_t previous = uselocale(cLocale());
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    uselocale(previous);
    return strtod_l(buffer, nullptr, cLocale());
}

// What a computed number shows must be its plain form, carry no "-0", and read back as the number
// itself when integral, or as the number rounded to 15 significant digits otherwise.
void checkComputedDisplay(const Case& input, double value, std::u16string_view text) {
    require(!text.empty(), input, "a computed display text is empty");
    require(text.find_first_of(u"eE") == std::u16string_view::npos, input,
            "a computed display text holds an exponent", text);
    require(hasPlainForm(text), input,
            "a computed display text is not plain digits with an optional comma fraction", text);
    require(text != u"-0", input, "a computed display text shows minus zero", text);
    const std::optional<double> back = referenceRead(text);
    require(back.has_value(), input, "a computed display text does not read back", text);
    if (value == std::trunc(value)) {
        require(text.find(u',') == std::u16string_view::npos, input,
                "an integral value shows a fraction", text);
        require(*back == value, input, "an integral value does not read back exactly", text);
    } else {
        require(significantDigits(text) <= 15, input,
                "a fraction shows more than 15 significant digits", text);
        require(*back == roundedTo15(value), input,
                "a fraction does not read back as its value rounded to 15 digits", text);
    }
}

std::optional<orvaline::Weekday> referenceWeekday(std::u16string_view name) {
    static constexpr std::array<std::u16string_view, 7> names{
        u"Lundi", u"Mardi", u"Mercredi", u"Jeudi", u"Vendredi", u"Samedi", u"Dimanche"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<orvaline::Weekday>(i);
        }
    }
    return std::nullopt;
}

// --- Reference table --------------------------------------------------------------------------
// The boundaries as numbers, each with whether it is still the typed text.

struct ModelValue {
    double number;
    bool typed;
};

struct ModelBoundary {
    ModelValue hour;
    ModelValue minute;
};

ModelBoundary modelStep(ModelBoundary from, double length) {
    ModelBoundary next{from.hour, {length + from.minute.number, false}};
    // A carry from 120 and one from 60 minutes on, each tested on the minute as the one before
    // left it; counting from 60 rather than from above 59 keeps a typed 59,5 from turning into
    // -0,5 one hour later.
    for (const double carry : {120.0, 60.0}) {
        if (next.minute.number >= carry) {
            next.hour = {next.hour.number + carry / 60, false};
            next.minute.number -= carry;
        }
    }
    return next;
}

void checkSide(const Case& input,
               const std::array<orvaline::HourBoundary, orvaline::boundariesPerSide>& side,
               ModelBoundary first, double length, bool wrapsAtMidnight, std::size_t firstField,
               std::size_t lastField) {
    const auto& fields = input.fields;
    constexpr std::size_t last = orvaline::boundariesPerSide - 1;
    require(side[0].hour.isTyped() && side[0].hour.displayText() == fields[firstField] &&
                side[0].minute.isTyped() && side[0].minute.displayText() == fields[firstField + 1],
            input, "boundary 1 does not show the typed texts");
    require(side[last].hour.isTyped() && side[last].hour.displayText() == fields[lastField] &&
                side[last].minute.isTyped() &&
                side[last].minute.displayText() == fields[lastField + 1],
            input, "boundary 13 does not show the typed texts");

    ModelBoundary model = first;
    for (std::size_t k = 1; k < last; ++k) {
        model = modelStep(model, length);
        if (wrapsAtMidnight && model.hour.number >= 24) {
            model.hour = {model.hour.number - 24, false};
        }
        const orvaline::HourBoundary& b = side[k];
        require(!b.minute.isTyped(), input, "a computed boundary keeps a typed minute");
        require(b.minute.numericValue() == model.minute.number, input,
                "a computed minute differs from the reference");
        require(b.hour.isTyped() == model.hour.typed, input,
                "a computed hour is typed where the reference is not, or the reverse");
        require(b.hour.numericValue() == model.hour.number, input,
                "a computed hour differs from the reference");
        for (const ClockValue* value : {&b.hour, &b.minute}) {
            const std::u16string text = value->displayText();
            require(!text.empty(), input, "a display text is empty");
            if (value->isTyped()) {
                require(text == fields[firstField], input, "a typed hour changed its text", text);
            } else {
                checkComputedDisplay(input, value->numericValue(), text);
            }
        }
    }
}

void checkTable(const Case& input, orvaline::Weekday weekday, const std::array<double, 4>& v) {
    const SunEntry entry{input.fields[0], input.fields[1], input.fields[2], input.fields[3],
                         input.fields[4]};
    const orvaline::PlanetaryHourTable table = orvaline::computeHourTable(entry, weekday);

    const double dayMinutes = (60 * v[2] + v[3]) - (60 * v[0] + v[1]);
    const double nightMinutes = 1440 - dayMinutes;
    const ModelBoundary sunrise{{v[0], true}, {v[1], true}};
    const ModelBoundary sunset{{v[2], true}, {v[3], true}};
    checkSide(input, table.dayBoundaries, sunrise, std::floor(dayMinutes / 12), false, 0, 2);
    checkSide(input, table.nightBoundaries, sunset, std::floor(nightMinutes / 12), true, 2, 0);

    require(!table.dayRulerText.empty() && !table.nightRulerText.empty(), input,
            "a ruler text is empty");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Case input = decode(data, size);
    const auto& fields = input.fields;

    // The reader on its own, for every text, so that a disagreement shows even where the verdict
    // would hide it (a text after an empty one, the weekday field).
    std::array<std::optional<double>, fieldCount> expected;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        expected[i] = referenceRead(fields[i]);
        const std::optional<double> engine = orvaline::readTimeText(fields[i]);
        require(engine.has_value() == expected[i].has_value(), input,
                "the engine and the reference disagree on whether a text reads", fields[i]);
        if (engine) {
            require(*engine == *expected[i] && std::signbit(*engine) == std::signbit(*expected[i]),
                    input, "the engine and the reference read a text to different values",
                    fields[i]);
            if (std::isfinite(*engine)) {
                checkComputedDisplay(input, *engine, orvaline::formatClockNumber(*engine));
            }
        }
        // A typed value shows exactly what was typed, whatever it holds.
        const ClockValue typed(fields[i]);
        require(typed.isTyped() && typed.displayText() == fields[i], input,
                "a typed value does not show its text", fields[i]);
    }

    EntryCheck want = EntryCheck::Accepted;
    std::array<double, 4> values{};
    std::optional<orvaline::Weekday> weekday;
    bool anyEmpty = false;
    bool anyUnread = false;
    for (std::size_t i = 0; i < timeFieldCount; ++i) {
        anyEmpty = anyEmpty || fields[i].empty();
        anyUnread = anyUnread || !expected[i];
        values[i] = expected[i].value_or(NAN);
    }
    const std::array<std::array<double, 2>, 4> bounds{{{2, 12}, {0, 60}, {12, 24}, {0, 60}}};
    bool anyOutside = false;
    for (std::size_t i = 0; i < timeFieldCount; ++i) {
        anyOutside = anyOutside || !(values[i] >= bounds[i][0] && values[i] <= bounds[i][1]);
    }
    if (anyEmpty) {
        want = EntryCheck::Incomplete;
    } else if (anyUnread) {
        want = EntryCheck::NotANumber;
    } else if (anyOutside) {
        want = EntryCheck::OutOfRange;
    } else if (!(weekday = referenceWeekday(fields[4]))) {
        want = EntryCheck::UnknownDay;
    }

    const SunEntry entry{fields[0], fields[1], fields[2], fields[3], fields[4]};
    const orvaline::EntryCheckResult got = orvaline::checkEntry(entry);
    if (got.verdict != want) {
        std::fprintf(stderr, "verdict %s, expected %s\n", verdictName(got.verdict),
                     verdictName(want));
        violated(input, "the verdict is not the first failing test");
    }
    require(got.weekday == weekday, input,
            "the weekday is not set exactly for Accepted, or is not the one typed");
    const bool hasMessage = orvaline::entryCheckMessage(got.verdict).has_value();
    require(hasMessage == (want == EntryCheck::Incomplete || want == EntryCheck::NotANumber ||
                           want == EntryCheck::OutOfRange),
            input, "a verdict has a message it should not have, or lacks one");

    if (got.verdict == EntryCheck::Accepted) {
        checkTable(input, *got.weekday, values);
    }
    return 0;
}
