// A list's rows drawn as one line of plain text each, from texts laid out once and kept: Qt's
// own delegate lays out every row's text again at every paint, and a keystroke in "Ville" paints
// the whole list anew. Selected rows are drawn in the palette's highlight, as Qt draws them.
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace orvaline {

class StaticTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit StaticTextDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Every row as high as Qt's delegate makes a one-line row, measured once.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // A row's text laid out for a width and font, cut with an ellipsis where it is wider.
    const QStaticText& laidOut(const QString& text, const QFont& font, int width) const;

    struct Key {
        QString text;
        int width;
        QString font;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.text, key.width, key.font);
    }

    mutable QHash<Key, QStaticText> laidOut_;
    mutable QFont keyedFont_;
    mutable QString fontKey_;
    mutable int rowHeight_ = -1;
    mutable QFont measuredFont_;
};

} // namespace orvaline
