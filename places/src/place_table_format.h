// The layout of the place table that the converter writes at build time and PlaceIndex reads:
// little-endian, strings as one length byte and UTF-8. Places come most populous first.
//
//   magic (8 bytes)
//   u32 n, n region names;  u32 n, n country names;  u32 n, n time-zone ids
//   u32 n, n places: name, GeoNames' name (empty: same as name), ASCII name (empty: same as
//   GeoNames' name), i32 latitude and i32 longitude in 1e-5 degrees, u16 region
//   (noRegion: none), u16 country, u16 time zone, u32 population
#pragma once

#include <cstdint>

namespace orvaline::place_table {

inline constexpr char magic[8] = {'O', 'R', 'V', 'P', 'L', 'C', '0', '1'};
inline constexpr std::uint16_t noRegion = 0xffff;
inline constexpr double coordinateScale = 1e5;

} // namespace orvaline::place_table
