// The layout of the place table that the converter writes at build time and PlaceIndex reads:
// little-endian, strings as one length byte and UTF-8. Places come most populous first.
//
//   magic (8 bytes)
//   u32 n, n region names;  u32 n, n country names;  u32 n, n time-zone ids
//   u32 n, n departments: code ("38", "2A", "974"), then name ("Isère")
//   u32 n, n places: name, GeoNames' name (empty: same as name), ASCII name (empty: same as
//   GeoNames' name), i32 latitude and i32 longitude in 1/coordinateScale degrees, u16 region
//   (none: no region), u16 country, u16 time zone, u16 department (none: not in France), the
//   postal codes (separated by blanks; empty outside France), u32 population, u8 n, n names in
//   other languages
#pragma once

#include <cstdint>

namespace orvaline::place_table {

inline constexpr char magic[8] = {'O', 'R', 'V', 'P', 'L', 'C', '0', '3'};
inline constexpr std::uint16_t none = 0xffff;
inline constexpr double coordinateScale = 1e5;

} // namespace orvaline::place_table
