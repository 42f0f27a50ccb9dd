// The entries of the city window's completion list: the places that the index found for the
// text typed so far, most populous first, or, when it found none, the closest names.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace orvaline {

struct Place;

class PlaceListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The row of the entry, so that an index of the completer's own proxy leads back to it.
    static constexpr int rowRole = Qt::UserRole;
    // The text the entries were found for, the same in every row (see PlaceCompleter).
    static constexpr int searchedTextRole = Qt::UserRole + 1;

    explicit PlaceListModel(QObject* parent = nullptr);

    // Places that fit the text, or only close to it: then no entry is marked, since the
    // button would refuse the text and Enter takes what the button takes.
    enum class Fit { Matching, Closest };
    void setPlaces(QList<const Place*> places, const QString& searchedText,
                   Fit fit = Fit::Matching);
    const Place* placeAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<const Place*> places_;
    QString searchedText_;
    Fit fit_ = Fit::Matching;
};

} // namespace orvaline
