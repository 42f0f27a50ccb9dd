// Where new windows appear.
#pragma once

class QWidget;

namespace orvaline {

// Centres the window's frame on the available area of its screen.
void centreOnScreen(QWidget* window);

} // namespace orvaline
