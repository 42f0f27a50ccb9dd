// Very long texts cost no more to show than short ones. A field of the input or the city window
// holding a pasted million characters, and a main-window cell showing one, lay out for one paint
// only the few characters round what they show, while the text itself (what the press judges and
// what a screen reader reads) stays whole. The counts of painted and of measured characters stand
// for the time a paint takes: a paint that laid out the whole text again, at every blink of the
// cursor, would hand it all on, and one that measured it all to see whether it fits would shape
// it all.
#include "gui_test_support.h"
#include "main/form1.h"
#include "painted_text.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace guitest;

namespace {

constexpr qsizetype longLength = 1'000'000;
// Far more than any field or cell can show, and far fewer than the text.
constexpr qsizetype fewCharacters = 2000;

QString longDigits() {
    return QString(longLength - 1, QLatin1Char('0')) + QLatin1Char('6');
}

QLineEdit* editOf(QWidget* form2, const QString& name) {
    if (name == QLatin1String("jour")) {
        QComboBox* box = weekdayBox(form2);
        return box ? box->lineEdit() : nullptr;
    }
    return timeField(form2, name);
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class LongTextTest : public GuiTestCase {
    Q_OBJECT

private slots:

    void fieldPaintsOnlyRoundTheCursor_data();
    void fieldPaintsOnlyRoundTheCursor();
    void cellPaintsOnlyWhatFits_data();
    void cellPaintsOnlyWhatFits();
};

void LongTextTest::fieldPaintsOnlyRoundTheCursor_data() {
    QTest::addColumn<QString>("window"); // Form2, the input window, or Form4, the city window
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("home"); // the cursor moved to the start after the paste

    const QString days = QStringLiteral("Lundi").repeated(longLength / 5);
    const QString mixed = QStringLiteral("12 h 30 ").repeated(longLength / 8) + QChar(0x05d0);
    QTest::newRow("sunrise hour, a million digits, cursor at the end")
        << "Form2"
        << "EhdebN" << longDigits() << false;
    QTest::newRow("sunrise hour, a million digits, cursor moved to the start")
        << "Form2"
        << "EhdebN" << longDigits() << true;
    QTest::newRow("sunset minutes, blanks and a Hebrew letter at the end")
        << "Form2"
        << "EmfinN" << mixed << false;
    QTest::newRow("weekday edit, a million characters of day names") << "Form2"
                                                                     << "jour" << days << false;
    QTest::newRow("city window, a latitude of a million digits")
        << "Form4"
        << "latitude" << longDigits() << false;
    QTest::newRow("city window, a place name of a million letters") << "Form4"
                                                                    << "ville" << days << true;
}

void LongTextTest::fieldPaintsOnlyRoundTheCursor() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, home);
    QWidget* opened = window == QLatin1String("Form4") ? openCityWindow(session_.form1())
                                                       : openInputWindow(session_.form1());
    QVERIFY(opened);
    QLineEdit* edit = window == QLatin1String("Form4") ? opened->findChild<QLineEdit*>(field)
                                                       : editOf(opened, field);
    QVERIFY(edit);
    pasteIntoField(
        field == QLatin1String("jour") ? static_cast<QWidget*>(weekdayBox(opened)) : edit, text);
    QVERIFY2(edit->text() == text, "the field did not take the text whole");
    if (home) {
        pressKey(opened, Qt::Key_Home);
        QCOMPARE(edit->cursorPosition(), 0);
    }
    QVERIFY(edit->hasFocus());

    const PaintedText painted = paintedText(edit);
    QVERIFY2(painted.characters > 0, "the field painted no text");
    QVERIFY2(painted.characters <= fewCharacters,
             qPrintable(QStringLiteral("one paint of the field laid out %1 characters")
                            .arg(painted.characters)));
    QVERIFY2(painted.shapedCharacters <= fewCharacters,
             qPrintable(QStringLiteral("one paint of the field measured %1 characters")
                            .arg(painted.shapedCharacters)));
    // What is painted is the text round the cursor, as it stands.
    const QString shown = painted.joined();
    if (home) {
        QVERIFY2(shown.startsWith(text.left(20)), qPrintable(shown.left(40)));
    } else {
        QVERIFY2(shown.endsWith(text.right(20)), qPrintable(shown.right(40)));
    }
    // The text itself stays whole for the press and for a screen reader.
    QVERIFY(edit->text() == text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible && accessible->textInterface());
    QCOMPARE(accessible->textInterface()->characterCount(), int(text.size()));
}

void LongTextTest::cellPaintsOnlyWhatFits_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("neighbour"); // the "h" beside it, which it must not paint over
    QTest::newRow("sunrise hour at the head of Jour") << "h1(0)"
                                                      << "Label28(0)";
    QTest::newRow("sunrise hour at the foot of Nuit") << "h1(1)"
                                                      << "Label28(25)";
}

void LongTextTest::cellPaintsOnlyWhatFits() {
    QFETCH(QString, cell);
    QFETCH(QString, neighbour);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    auto* label = form1->findChild<QLabel*>(cell);
    auto* separator = form1->findChild<QLabel*>(neighbour);
    QVERIFY(label && separator);
    QWidget* panelOfCell = label->parentWidget();
    QCOMPARE(separator->parentWidget(), panelOfCell);
    // The neighbour's place as it looks beside a short time.
    fillEntry(form2, "06", "30", "19", "00", "Lundi");
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    const QRect beside = separator->geometry();
    const QImage besideShort = panelOfCell->grab(beside).toImage();

    const QString text = longDigits();
    pasteIntoField(timeField(form2, QStringLiteral("EhdebN")), text);
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    QVERIFY2(label->text() == text, "the cell does not hold the typed text whole");
    QVERIFY2(accessibleName(label) == text, "a screen reader does not read the whole text");

    const PaintedText painted = paintedText(label);
    QVERIFY2(painted.characters <= fewCharacters,
             qPrintable(QStringLiteral("one paint of the cell laid out %1 characters")
                            .arg(painted.characters)));
    // Nor does it measure the whole text to find out that it does not fit.
    QVERIFY2(painted.shapedCharacters > 0, "the cell measured no text");
    QVERIFY2(painted.shapedCharacters <= fewCharacters,
             qPrintable(QStringLiteral("one paint of the cell measured %1 characters")
                            .arg(painted.shapedCharacters)));
    // It shows the start of the text and says that it goes on.
    const QString shown = painted.joined();
    QVERIFY2(shown.startsWith(QLatin1Char('0')), qPrintable(shown));
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    // Nothing of it reaches the "h" beside it.
    QVERIFY2(panelOfCell->grab(beside).toImage() == besideShort,
             "the cell's text paints over the separator beside it");
}

QTEST_MAIN(LongTextTest)
#include "tst_long_text.moc"
