// Keeps a field's completer away from texts too long to name anything it lists.
#pragma once

#include <QObject>
#include <QPointer>

class QCompleter;
class QLineEdit;
class QString;

namespace orvaline {

class CompleterGate : public QObject {
    Q_OBJECT

public:
    // Owned by the field; the completer stays the field's while its text is at most `longest`
    // characters long, and is taken off it while the text is longer.
    CompleterGate(QLineEdit* field, QCompleter* completer, qsizetype longest);

private:
    void followText(const QString& text);

    QLineEdit* field_;
    QPointer<QCompleter> completer_;
    qsizetype longest_;
};

} // namespace orvaline
