// A column that names the planet of each hour row, one name per row, whatever font was found.
#pragma once

#include "main/running_hour_look.h"
#include "orvaline/rulers.h"

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;

namespace orvaline {

class RulerColumn : public QFrame {
    Q_OBJECT

public:
    static constexpr int rowCount = hoursPerSide;

    RulerColumn(const QString& accessibleName, const QRect& geometry, int rowHeight,
                QWidget* parent);

    // The object name of row `row`, counted from 0: "row1" at the top.
    static QString rowName(int row);

    // The ruler text the column shows, one string as the table keeps it.
    QString text() const { return text_; }
    // Twelve hours walked from `first`: row n names the planet of the n-th hour.
    void showRulers(Planet first);
    // The row of the running hour, on the band colour and in bold where bold fits; -1 for none.
    void highlightRow(int row, HourMark mark = HourMark::Running);

private:
    void fitFontToWidth();

    QString text_;
    QList<QLabel*> rows_;
    void showRowLook(int row, bool highlighted);

    bool fontFitted_ = false;
    HourMark mark_ = HourMark::Running;
    int highlightedRow_ = -1;
};

} // namespace orvaline
