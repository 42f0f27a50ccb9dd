// The instants the Moon's benchmarks take: the year 2027, and instants 2 h 11 min 59 s apart
// through it (a span that is no fraction of a day or of a sign, so that they fall everywhere).
#pragma once

#include <cstddef>

namespace moonbench {

inline constexpr double yearStart = 1798761600; // 2027-01-01 00:00 UTC
inline constexpr double yearEnd = 1830297600;   // 2028-01-01 00:00 UTC
inline constexpr double spacing = 7919;

inline double instant(std::size_t index) {
    const double offset = static_cast<double>(index) * spacing;
    const double year = yearEnd - yearStart;
    return yearStart + (offset - year * static_cast<double>(static_cast<long long>(offset / year)));
}

} // namespace moonbench
