// QCompleter keeps the lists of every prefix it was given and looks each new prefix up by its
// shortenings, so that a pasted page, then a longer one, costs it time in the product of the two
// lengths: 10 M characters over 1 M kept a core busy for minutes. QLineEdit hands its whole text
// to its completer after each edit, right after it emits textEdited; taking the completer off the
// field in that signal, while the text is too long to name anything, keeps such a text from it.
#include "widgets/completer_gate.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

namespace orvaline {

CompleterGate::CompleterGate(QLineEdit* field, QCompleter* completer, qsizetype longest)
    : QObject(field), field_(field), completer_(completer), longest_(longest) {
    connect(field, &QLineEdit::textEdited, this, &CompleterGate::followText);
}

void CompleterGate::followText(const QString& text) {
    if (!completer_) {
        return;
    }
    if (text.size() > longest_) {
        if (field_->completer()) {
            completer_->popup()->hide();
            field_->setCompleter(nullptr);
        }
    } else if (!field_->completer()) {
        field_->setCompleter(completer_);
    }
}

} // namespace orvaline
