// A window that shows no name and no icon to a task bar or a window switcher.
#pragma once

class QWidget;

namespace orvaline {

// Qt names an untitled window after the program and gives it the program's icon when the window
// system asks; this keeps the window without either, from its creation on.
void keepWithoutNameOrIcon(QWidget* window);

} // namespace orvaline
