// The toolkit pieces alone, without the program around them: the date field keeps the digits as
// typed, and a completer gate keeps a long text from a completer and gives it back after.
#include "widgets/completer_gate.h"
#include "widgets/date_field.h"

#include <QCompleter>
#include <QLineEdit>
#include <QTest>

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void dateFieldKeepsTheDigitsTyped_data();
    void dateFieldKeepsTheDigitsTyped();
    void completerGate();
};

void WidgetsTest::dateFieldKeepsTheDigitsTyped_data() {
    QTest::addColumn<QDate>("held");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("date");

    // Qt's own date edit checks each digit against the date it holds and would show 28/02/2028.
    QTest::newRow("29 February of a leap year over 25/12/2026")
        << QDate(2026, 12, 25) << "29022028"
        << "29/02/2028" << QDate(2028, 2, 29);
    QTest::newRow("31 January over April") << QDate(2027, 4, 15) << "31012027"
                                           << "31/01/2027" << QDate(2027, 1, 31);
    QTest::newRow("separators typed after complete parts") << QDate(2027, 6, 30) << "31/12/2027"
                                                           << "31/12/2027" << QDate(2027, 12, 31);
    // No such day: the text stays as typed, for the press to refuse (the date is then the last
    // one the digits named on the way, and is not checked).
    QTest::newRow("31 April stays as typed") << QDate(2026, 12, 25) << "31042027"
                                             << "31/04/2027" << QDate();
    QTest::newRow("29 February of a common year stays as typed") << QDate(2028, 2, 29) << "29022027"
                                                                 << "29/02/2027" << QDate();
}

void WidgetsTest::dateFieldKeepsTheDigitsTyped() {
    QFETCH(QDate, held);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QDate, date);
    orvaline::DateField field(held);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QCOMPARE(field.text(), held.toString(QStringLiteral("dd/MM/yyyy")));
    field.setFocus();
    field.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(&field, keys);
    QCOMPARE(field.text(), shown);
    if (date.isValid()) {
        QCOMPARE(field.date(), date);
    }
}

void WidgetsTest::completerGate() {
    // Not the field's child, as in the city window: a field deletes a completer it owns when the
    // completer is taken off it.
    QObject window;
    QLineEdit field;
    auto* completer =
        new QCompleter(QStringList{QStringLiteral("Paris"), QStringLiteral("Pau")}, &window);
    field.setCompleter(completer);
    new orvaline::CompleterGate(&field, completer, 8);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setFocus();

    QTest::keyClicks(&field, QStringLiteral("Pa"));
    QCOMPARE(field.completer(), completer);
    QCOMPARE(completer->completionPrefix(), QStringLiteral("Pa"));

    // Past eight characters the completer is off the field and never given the text.
    QTest::keyClicks(&field, QStringLiteral("rislongue"));
    QCOMPARE(field.text(), QStringLiteral("Parislongue"));
    QCOMPARE(field.completer(), nullptr);
    QVERIFY2(completer->completionPrefix().size() <= 8, qPrintable(completer->completionPrefix()));

    // Back within the length, it is the field's again.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&field, Qt::Key_Backspace);
    }
    QCOMPARE(field.text(), QStringLiteral("Paris"));
    QCOMPARE(field.completer(), completer);
    QCOMPARE(completer->completionPrefix(), QStringLiteral("Paris"));
}

QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
