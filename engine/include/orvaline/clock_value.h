// One hour or minute of a boundary: the text the user typed, kept verbatim until arithmetic
// touches it, or a computed number.
#pragma once

#include <string>
#include <variant>

namespace orvaline {

class ClockValue {
public:
    // An empty typed text, so that tables of boundaries can be declared before they are filled.
    ClockValue();
    explicit ClockValue(std::u16string typedText);
    explicit ClockValue(double number);

    bool isTyped() const { return std::holds_alternative<std::u16string>(value_); }

    // For a typed text, its reading; NaN if it does not read, which an accepted entry rules out.
    double numericValue() const { return number_; }
    std::u16string displayText() const;

    ClockValue operator+(double amount) const { return ClockValue(number_ + amount); }
    ClockValue operator-(double amount) const { return ClockValue(number_ - amount); }

    // The number of a typed text follows from the text, so the text alone decides; comparing the
    // NaN of a text that does not read would make such a value unequal to itself.
    friend bool operator==(const ClockValue& a, const ClockValue& b) {
        return a.value_ == b.value_;
    }

private:
    std::variant<std::u16string, double> value_;
    double number_;
};

} // namespace orvaline
