// A column that names the planet of each hour row, one name per row, whatever font was found.
#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;

namespace orvaline {

class RulerColumn : public QFrame {
    Q_OBJECT

public:
    static constexpr int rowCount = 12;

    RulerColumn(const QString& accessibleName, const QRect& geometry, int rowHeight,
                QWidget* parent);

    QString text() const { return text_; }
    // Space-separated names; the n-th name goes to row n.
    void setText(const QString& text);
    // The row of the running hour, on the band colour and in bold where bold fits; -1 for none.
    void highlightRow(int row);

private:
    void fitFontToWidth();

    QString text_;
    QList<QLabel*> rows_;
    void showRowLook(int row, bool highlighted);

    bool fontFitted_ = false;
    int highlightedRow_ = -1;
};

} // namespace orvaline
