// Where new windows appear.
#pragma once

class QWidget;

namespace orvaline {

// Centres the window's frame on the available area of its screen.
void centreOnScreen(QWidget* window);

// Shows a window centred on its screen. Before a window is first shown its frame is unknown, so
// centring then places a frame of the client's size; once shown, the window is centred again
// with the frame the window system gave it.
void showCentredOnScreen(QWidget* window);

} // namespace orvaline
