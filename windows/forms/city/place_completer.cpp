// The completer of "Ville", which lists the places the index ranked. QCompleter marks the first
// entry whose completion text begins with the typed text, case and accents counting: for "Pau" that
// was Paulista, whatever the index ranked first. Each entry's completion text is therefore the text
// the list was found for, so that the entry marked is always the first, and the label is what the
// field shows.
#include "city/place_completer.h"

#include "list/place_list_model.h"
#include "widgets/static_text_delegate.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QSignalBlocker>

namespace orvaline {

PlaceCompleter::PlaceCompleter(PlaceListModel* places, QObject* parent)
    : QCompleter(places, parent) {
    // The index has already chosen and ranked the entries: the list shows them as they are.
    setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    setCompletionRole(PlaceListModel::searchedTextRole);
    // Up from the first entry would otherwise unmark it, and Enter would then pick nothing.
    setWrapAround(false);
    // Every row is one line: the list need not measure each one anew at every keystroke.
    if (auto* list = qobject_cast<QListView*>(popup())) {
        list->setUniformItemSizes(true);
        list->setItemDelegate(new StaticTextDelegate(list));
    }
    connect(popup()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PlaceCompleter::showCurrentAsHighlighted);
    connect(popup()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PlaceCompleter::tellHighlighted);
}

QString PlaceCompleter::pathFromIndex(const QModelIndex& index) const {
    return index.data(Qt::DisplayRole).toString();
}

// With no entry marked, QCompleter would take Enter only to close the list: the field gets it,
// and the window computes (and refuses) the text as typed, as the button would.
bool PlaceCompleter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == popup()) {
        tellHighlighted(popup()->currentIndex());
    } else if (event->type() == QEvent::Hide && watched == popup()) {
        tellHighlighted(QModelIndex());
    }
    // Asked first: popup() makes the list when there is none, which sends events here.
    if (event->type() == QEvent::KeyPress && watched == popup() && widget() &&
        !popup()->currentIndex().isValid()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            popup()->hide();
            QCoreApplication::sendEvent(widget(), event);
            return true;
        }
    }
    return QCompleter::eventFilter(watched, event);
}

// The list is a window of its own that never takes the focus: a screen reader, which follows the
// focus, would hear nothing of it. The field that keeps the focus describes the entry marked
// there while the list is open, and the change of description is told to the screen reader.
void PlaceCompleter::tellHighlighted(const QModelIndex& current) {
    QWidget* field = widget();
    if (!field) {
        return;
    }
    const QString told = current.isValid() && popup()->isVisible()
                             ? current.data(Qt::DisplayRole).toString()
                             : QString();
    if (field->accessibleDescription() != told) {
        field->setAccessibleDescription(told);
    }
}

// The entry the completer marks is current without being selected, which no style shows. It is
// selected quietly: a selection made by the completer's own signal would put its label into
// "Ville" while the user is still typing.
void PlaceCompleter::showCurrentAsHighlighted(const QModelIndex& current) {
    QItemSelectionModel* selection = popup()->selectionModel();
    if (!current.isValid() || selection->isSelected(current)) {
        return;
    }
    {
        const QSignalBlocker quiet(selection);
        selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    popup()->viewport()->update();
}

} // namespace orvaline
