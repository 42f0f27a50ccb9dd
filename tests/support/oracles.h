// What the program must show, written out by hand rather than computed by the engine, so that the
// engine tests and the window tests check against one copy of each expected text and an engine
// fault cannot hide behind an oracle derived from the engine. Qt Core only: the engine tests use
// it without any widget.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace oracle {

// --- the messages of the entry check, each shown in a box titled "Erreur" ----------------------

inline const QString incompleteMessage = QStringLiteral("Remplissez toutes les informations");
inline const QString notANumberMessage =
    QStringLiteral("Remplissez les heures et les minutes en chiffres");
inline const QString outOfRangeMessage = QStringLiteral("Remplissez des heures CORRECTES...");

// --- the seven ruler texts, each called by its first planet -------------------------------------

inline QString saturneText() {
    return QStringLiteral("Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter "
                          "Mars Soleil V\u00e9nus");
}
inline QString jupiterText() {
    return QStringLiteral("Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil "
                          "V\u00e9nus Mercure");
}
inline QString marsText() {
    return QStringLiteral(
        "Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune");
}
inline QString soleilText() {
    return QStringLiteral("Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus "
                          "Mercure Lune Saturne");
}
inline QString venusText() {
    return QStringLiteral("V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure "
                          "Lune Saturne Jupiter");
}
inline QString mercureText() {
    return QStringLiteral(
        "Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars");
}
inline QString luneText() {
    return QStringLiteral(
        "Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil");
}

// One weekday's row of the ruler table: the day column's text and the night column's.
struct RulerRow {
    QString weekday;
    QString day;
    QString night;
};

// In the order of the week, Lundi first, as the weekday list shows it.
inline QList<RulerRow> rulerTable() {
    return {
        {QStringLiteral("Lundi"), luneText(), venusText()},
        {QStringLiteral("Mardi"), marsText(), saturneText()},
        {QStringLiteral("Mercredi"), mercureText(), soleilText()},
        {QStringLiteral("Jeudi"), jupiterText(), luneText()},
        {QStringLiteral("Vendredi"), venusText(), marsText()},
        {QStringLiteral("Samedi"), saturneText(), mercureText()},
        {QStringLiteral("Dimanche"), soleilText(), jupiterText()},
    };
}

// Empty for a name that is no weekday.
inline QString dayRulerTextOf(const QString& weekday) {
    for (const RulerRow& row : rulerTable()) {
        if (row.weekday == weekday) {
            return row.day;
        }
    }
    return {};
}

inline QString nightRulerTextOf(const QString& weekday) {
    for (const RulerRow& row : rulerTable()) {
        if (row.weekday == weekday) {
            return row.night;
        }
    }
    return {};
}

inline QStringList weekdays() {
    QStringList names;
    for (const RulerRow& row : rulerTable()) {
        names.append(row.weekday);
    }
    return names;
}

// --- the two worked example days ----------------------------------------------------------------

// The four typed times, and the 13 day and 13 night boundaries in the order the panels show them
// from the top, each as "hour minute" exactly as shown.
struct WorkedExample {
    QString sunriseHour;
    QString sunriseMinutes;
    QString sunsetHour;
    QString sunsetMinutes;
    QStringList dayBoundaries;
    QStringList nightBoundaries;
};

// A summer day, 06 h 30 to 19 h 00: day hours of 62 minutes, night hours of 57.
inline WorkedExample workedExample1() {
    return {QStringLiteral("06"),
            QStringLiteral("30"),
            QStringLiteral("19"),
            QStringLiteral("00"),
            {"06 30", "7 32", "8 34", "9 36", "10 38", "11 40", "12 42", "13 44", "14 46", "15 48",
             "16 50", "17 52", "19 00"},
            {"19 00", "19 57", "20 54", "21 51", "22 48", "23 45", "0 42", "1 39", "2 36", "3 33",
             "4 30", "5 27", "06 30"}};
}

// A winter day, 07 h 10 to 16 h 45: day hours of 47 minutes, night hours of 72.
inline WorkedExample workedExample2() {
    return {QStringLiteral("07"),
            QStringLiteral("10"),
            QStringLiteral("16"),
            QStringLiteral("45"),
            {"07 10", "07 57", "8 44", "9 31", "10 18", "11 5", "11 52", "12 39", "13 26", "14 13",
             "15 0", "15 47", "16 45"},
            {"16 45", "17 57", "19 9", "20 21", "21 33", "22 45", "23 57", "1 9", "2 21", "3 33",
             "4 45", "5 57", "07 10"}};
}

} // namespace oracle
