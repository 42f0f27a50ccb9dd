// What main() sets up around its event loop, in one place so that the window tests start the
// program exactly as main() does.
#pragma once

namespace orvaline {

class Form1;

// The names the desktop knows the program by: its application name and version, and its
// desktop entry (the application id), which docks and Wayland compositors match its windows to.
void describeApplication();

// Has Qt's own texts (the file and print dialogs' buttons, a field's context menu) in French,
// from the translations that Debian ships for Qt, whatever the desktop's language: the program
// speaks French only, and a dialog half in English beside its French title would be the one
// window that does not. False when the translation is not installed; Qt then keeps English.
bool useFrenchForQtTexts();

// Sizes the main window to its panels and shows it centred on the screen.
void showMainWindow(Form1& window);

} // namespace orvaline
