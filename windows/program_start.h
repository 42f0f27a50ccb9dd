// What main() sets up around its event loop, in one place so that the window tests start the
// program exactly as main() does.
#pragma once

namespace orvaline {

class Form1;

// The names the desktop knows the program by: its application name and version, and its
// desktop entry (the application id), which docks and Wayland compositors match its windows to.
void describeApplication();

// Sizes the main window to its panels and shows it centred on the screen.
void showMainWindow(Form1& window);

} // namespace orvaline
