// One OK button and no icon, modal to the whole application, so that no command can run again
// while a refusal is on screen.
#include "error_box.h"

#include <QMessageBox>

namespace orvaline {

void showErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Erreur"), message, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("errorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace orvaline
