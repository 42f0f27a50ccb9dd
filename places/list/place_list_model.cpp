// Each entry shows the name, then region and country, so that homonyms differ; the same text
// goes into "Ville" when the entry is picked.
#include "list/place_list_model.h"

#include "list/place.h"

namespace orvaline {

PlaceListModel::PlaceListModel(QObject* parent) : QAbstractListModel(parent) {}

void PlaceListModel::setPlaces(QList<const Place*> places, const QString& searchedText, Fit fit) {
    beginResetModel();
    places_ = std::move(places);
    searchedText_ = searchedText;
    fit_ = fit;
    endResetModel();
}

const Place* PlaceListModel::placeAt(int row) const {
    return row >= 0 && row < places_.size() ? places_.at(row) : nullptr;
}

int PlaceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(places_.size());
}

QVariant PlaceListModel::data(const QModelIndex& index, int role) const {
    const Place* place = placeAt(index.row());
    if (!place || index.column() != 0) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return place->label();
    case rowRole:
        return index.row();
    case searchedTextRole:
        // The completer marks the first entry whose text begins with the typed one: none here.
        return fit_ == Fit::Matching ? searchedText_ : QString();
    default:
        return {};
    }
}

} // namespace orvaline
