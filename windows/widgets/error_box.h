// The message box that reports a faulty entry: title "Erreur", one OK button, no icon.
#pragma once

class QString;
class QWidget;

namespace orvaline {

// Shows the message modal to the whole application and returns once it is dismissed.
void showErrorBox(QWidget* parent, const QString& message);

} // namespace orvaline
