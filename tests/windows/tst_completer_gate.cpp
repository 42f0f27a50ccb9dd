// The completer gate on a field alone, without the program around it: a text too long to name
// anything never reaches the completer, which the field gets back once the text is short again.
#include "widgets/completer_gate.h"

#include <QCompleter>
#include <QLineEdit>
#include <QTest>

class CompleterGateTest : public QObject {
    Q_OBJECT

private slots:
    void longTextKeptFromTheCompleter();
};

void CompleterGateTest::longTextKeptFromTheCompleter() {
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

QTEST_MAIN(CompleterGateTest)
#include "tst_completer_gate.moc"
