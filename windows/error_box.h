// The one way the windows report a refused entry: a message box titled "Erreur".
#pragma once

class QString;
class QWidget;

namespace orvaline {

// Blocks every window of the program until the user presses OK; the text is shown as typed,
// never as markup.
void showErrorBox(QWidget* parent, const QString& message);

} // namespace orvaline
