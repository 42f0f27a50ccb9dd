// The list under "Ville": the places the index found, in its order, the first of them marked so
// that Enter takes the place the button would take, unless the user moved with the arrows; or,
// for a name no place fits, the closest names, none marked, so that Enter presses the button.
// While it is open, the field's accessible description is the entry marked, for a screen reader.
#pragma once

#include <QCompleter>

class QModelIndex;

namespace orvaline {

class PlaceListModel;

class PlaceCompleter : public QCompleter {
    Q_OBJECT

public:
    PlaceCompleter(PlaceListModel* places, QObject* parent);

    // The entry's label, which goes into "Ville" when it is highlighted or picked.
    QString pathFromIndex(const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrentAsHighlighted(const QModelIndex& current);
    void tellHighlighted(const QModelIndex& current);
};

} // namespace orvaline
