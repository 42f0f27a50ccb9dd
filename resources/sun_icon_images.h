// The main window's icon at every size its artwork has, as the pixels a window system is handed,
// compiled in from icons/sun-*.png at build time: showing the window decodes no PNG.
#pragma once

#include <QImage>
#include <cstdint>
#include <span>

namespace orvaline {

struct SunIconImage {
    int size; // pixels a side
    QImage::Format format;
    const std::uint32_t* pixels; // size * size values, row by row
};

std::span<const SunIconImage> sunIconImages();

} // namespace orvaline
