// Styles and platform themes that put pictures on dialog buttons would give OK the stock "OK"
// image; the box has no icon anywhere, so its button shows its text alone.
#include "widgets/error_box.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace orvaline {

void showErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Erreur"), message, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("errorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon(QIcon());
    }
    box.exec();
}

} // namespace orvaline
