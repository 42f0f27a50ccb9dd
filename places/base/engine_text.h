// The engine speaks std::u16string; the Qt side shows QString. One conversion for every text the
// engine gives (a planet's or a weekday's name, a ruler text, a cell, a refusal of the entry).
#pragma once

#include <QString>
#include <string_view>

namespace orvaline {

inline QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace orvaline
