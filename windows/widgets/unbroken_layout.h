// The layout of a wrapped text that never breaks a line inside a time or a date: the document's
// own text is kept as it is, for a screen reader reads it, and only where its lines end moves.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextOption>

namespace orvaline {

class UnbrokenLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    // Becomes the document's layout, owned by it.
    static void install(QTextDocument* document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return size_; }
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    explicit UnbrokenLayout(QTextDocument* document);
    void layOut();
    bool laidOutAsNow() const;

    QSizeF size_;
    // What the last layout was made from: a document's default font is set again at every
    // change of the widget's parent, and the text is the same each time.
    bool laidOut_ = false;
    QString laidOutText_;
    QFont laidOutFont_;
    qreal laidOutWidth_ = -1;
    qreal laidOutMargin_ = 0;
    QTextOption laidOutOption_;
};

} // namespace orvaline
