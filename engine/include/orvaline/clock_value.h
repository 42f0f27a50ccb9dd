// One hour or minute of a boundary: the text the user typed, kept verbatim until arithmetic
// touches it, or a computed number.
#pragma once

#include <string>
#include <variant>

namespace orvaline {

class ClockValue {
public:
    explicit ClockValue(std::u16string typedText);
    explicit ClockValue(double number);

    bool isTyped() const { return std::holds_alternative<std::u16string>(value_); }

    // For a typed text, its reading; NaN if it does not read, which an accepted entry rules out.
    double numericValue() const { return number_; }
    std::u16string displayText() const;

    ClockValue operator+(double amount) const { return ClockValue(number_ + amount); }
    ClockValue operator-(double amount) const { return ClockValue(number_ - amount); }

    friend bool operator==(const ClockValue&, const ClockValue&) = default;

private:
    std::variant<std::u16string, double> value_;
    double number_;
};

} // namespace orvaline
