// The windows' controls are laid out in twips (1/1440 inch, 15 to a pixel at 96 dpi), the unit
// their geometry is written in; Qt works in device-independent pixels and scales those for
// high-DPI screens itself.
#pragma once

#include <QRect>

namespace orvaline {

inline constexpr int twipsPerPixel = 15;

constexpr int px(int twips) {
    return twips / twipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace orvaline
