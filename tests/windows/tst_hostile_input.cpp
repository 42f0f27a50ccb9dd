// Hostile input through the windows, and a lifecycle without growth.
// Every hostile entry arrives as a user's would, typed or pasted into the input window after an
// accepted calculation; it must get its verdict or message, crash nothing, and leave the main
// window's table as it was. Then the input window is opened and closed, and the
// About window shown and hidden, a thousand times each, with no growth of windows or objects.
#include "gui_test_support.h"
#include "main/form1.h"
#include "main/ruler_column.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace guitest;

namespace {

const QStringList example1{"06", "30", "19", "00", "Lundi"};

QString describeEntry(const QString& text) {
    if (text.size() <= 40) {
        return QStringLiteral("\"%1\"").arg(text);
    }
    return QStringLiteral("a text of %1 characters beginning \"%2\"")
        .arg(text.size())
        .arg(text.left(20));
}

// Worked example 1 with the sunrise hour shown as typed: boundary 1 and night boundary 13.
QStringList example1CellsWithSunriseHour(const QString& sunriseHour) {
    QStringList cells = workedExample1Cells();
    for (QString& cell : cells) {
        if (cell == QLatin1String("h1(0)=06") || cell == QLatin1String("h1(1)=06")) {
            cell = cell.left(cell.indexOf(QLatin1Char('=')) + 1) + sunriseHour;
        }
    }
    return cells;
}

} // namespace

class HostileInputTest : public GuiTestCase {
    Q_OBJECT

private slots:

    void hostileEntry_data();
    void hostileEntry();
    void markupIsShownAsPlainText();
    void lifecycleWithoutGrowth_data();
    void lifecycleWithoutGrowth();
};

void HostileInputTest::hostileEntry_data() {
    QTest::addColumn<int>("field"); // 0 to 3: the time fields, 4: the weekday
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("expectedMessage"); // empty: no message
    QTest::addColumn<bool>("accepted");

    const QString million7(1000000, QLatin1Char('7'));
    const QString millionX(1000000, QLatin1Char('x'));
    const QString zerosThen6 = QString(999999, QLatin1Char('0')) + QLatin1Char('6');
    const QString blanksAround6 =
        QString(500000, QLatin1Char(' ')) + QStringLiteral("6") + QString(499999, QLatin1Char(' '));
    QString longWeekday;
    while (longWeekday.size() < 10000) {
        longWeekday += QStringLiteral("Lundi");
    }
    const QString nul(QChar(0));

    QTest::newRow("a million digits pasted into the sunrise hour")
        << 0 << million7 << true << outOfRangeMessage << false;
    QTest::newRow("a million letters pasted into the sunset minutes")
        << 3 << millionX << true << notANumberMessage << false;
    QTest::newRow("a million characters pasted, reading 6: shown as typed")
        << 0 << zerosThen6 << true << QString() << true;
    QTest::newRow("a million blanks around 6 pasted: shown as typed")
        << 0 << blanksAround6 << true << QString() << true;
    QTest::newRow("Arabic-Indic digit six U+0666 typed as the sunrise hour")
        << 0 << QStringLiteral("\u0666") << false << notANumberMessage << false;
    QTest::newRow("fullwidth digit six U+FF16 typed as the sunrise hour")
        << 0 << QStringLiteral("\uff16") << false << notANumberMessage << false;
    QTest::newRow("fullwidth digits typed as the sunset minutes")
        << 3 << QStringLiteral("\uff10\uff10") << false << notANumberMessage << false;
    QTest::newRow("a no-break space before the sunrise hour")
        << 0 << QStringLiteral("\u00a06") << false << notANumberMessage << false;
    QTest::newRow("a no-break space after the sunrise minutes")
        << 1 << QStringLiteral("30\u00a0") << false << notANumberMessage << false;
    QTest::newRow("no-break spaces around the sunset hour")
        << 2 << QStringLiteral("\u00a019\u00a0") << false << notANumberMessage << false;
    QTest::newRow("a narrow no-break space in the sunset minutes")
        << 3 << QStringLiteral("0\u202f0") << false << notANumberMessage << false;
    QTest::newRow("a NUL character after the sunrise hour, pasted")
        << 0 << (QStringLiteral("6") + nul) << true << notANumberMessage << false;
    QTest::newRow("a lone NUL character as the sunrise minutes, pasted")
        << 1 << nul << true << notANumberMessage << false;
    QTest::newRow("a NUL character after the weekday, pasted")
        << 4 << (QStringLiteral("Lundi") + nul) << true << QString() << false;
    QTest::newRow("a right-to-left mark before the sunrise hour")
        << 0 << QStringLiteral("\u200f6") << false << notANumberMessage << false;
    QTest::newRow("a left-to-right mark after the sunset hour")
        << 2 << QStringLiteral("19\u200e") << false << notANumberMessage << false;
    QTest::newRow("a right-to-left override before the weekday")
        << 4 << QStringLiteral("\u202eLundi") << false << QString() << false;
    QTest::newRow("a right-to-left mark after the weekday")
        << 4 << QStringLiteral("Lundi\u200f") << false << QString() << false;
    QTest::newRow("a lone high surrogate as the sunrise minutes, pasted")
        << 1 << QString(QChar(0xd800)) << true << notANumberMessage << false;
    QTest::newRow("a lone low surrogate after the sunset hour, pasted")
        << 2 << (QStringLiteral("19") + QChar(0xdc00)) << true << notANumberMessage << false;
    QTest::newRow("a lone high surrogate after the weekday, pasted")
        << 4 << (QStringLiteral("Lundi") + QChar(0xd83d)) << true << QString() << false;
    QTest::newRow("an emoji after the sunrise hour")
        << 0 << QStringLiteral("6\U0001F600") << false << notANumberMessage << false;
    // Typing key by key costs the line edit a new layout of its whole text at each key, so the
    // typed one is shorter; the long ones are pasted.
    QTest::newRow("a weekday of 1 000 characters, typed key by key")
        << 4 << longWeekday.left(1000) << false << QString() << false;
    QTest::newRow("a weekday of 10 000 characters, pasted")
        << 4 << longWeekday << true << QString() << false;
    QTest::newRow("a weekday of a million characters, pasted")
        << 4 << QString(1000000, QLatin1Char('L')) << true << QString() << false;
    QTest::newRow("markup <b>6</b> as the sunrise hour")
        << 0 << QStringLiteral("<b>6</b>") << false << notANumberMessage << false;
    QTest::newRow("markup around the weekday")
        << 4 << QStringLiteral("<b>Lundi</b>") << false << QString() << false;
    QTest::newRow("an HTML entity for 6 as the sunrise hour")
        << 0 << QStringLiteral("&#54;") << false << notANumberMessage << false;
    QTest::newRow("a line break pasted after the sunrise hour")
        << 0 << QStringLiteral("6\n") << true << notANumberMessage << false;
    QTest::newRow("a tab around the sunrise minutes: blanks the reading allows")
        << 1 << QStringLiteral("\t30\t") << true << QString() << true;
}

void HostileInputTest::hostileEntry() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, expectedMessage);
    QFETCH(bool, accepted);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    fillEntry(form2, example1[0], example1[1], example1[2], example1[3], example1[4]);
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    QCOMPARE(shownCells(form1), workedExample1Cells());
    const QStringList tableBefore = snapshot(form1);

    QStringList entry = example1;
    entry[field] = text;
    const QStringList fieldNames{"EhdebN", "EmdebN", "EhfinN", "EmfinN", "jour"};
    QWidget* target = form2->findChild<QWidget*>(fieldNames[field]);
    QVERIFY(target);
    if (pasted) {
        pasteIntoField(target, text);
    } else {
        fillField(target, text);
    }
    // The field took the text whole, character for character.
    const QStringList held = entries(form2);
    QVERIFY2(held[field] == text,
             qPrintable(QStringLiteral("the field holds %1, not %2")
                            .arg(describeEntry(held[field]), describeEntry(text))));
    QVERIFY(held == entry);

    const QList<DialogRecord> dialogs = pressCalculate(session_, form2);

    if (expectedMessage.isEmpty()) {
        QVERIFY2(dialogs.isEmpty(), qPrintable(dialogs.value(0).describe()));
    } else {
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().title, QStringLiteral("Erreur"));
        QCOMPARE(dialogs.first().text, expectedMessage);
        QCOMPARE(dialogs.first().standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(dialogs.first().buttonTexts.size(), 1);
        QCOMPARE(dialogs.first().icon, QMessageBox::NoIcon);
        QCOMPARE(dialogs.first().textFormat, Qt::PlainText);
    }

    if (accepted) {
        // Shown exactly as typed in the two cells of the typed value.
        const QStringList shown = shownCells(form1);
        if (field == 0) {
            QVERIFY2(shown == example1CellsWithSunriseHour(text), "the table is not as typed");
        } else {
            QStringList expected = workedExample1Cells();
            for (QString& cell : expected) {
                if (cell == QLatin1String("m1(0)=30") || cell == QLatin1String("m1(1)=30")) {
                    cell = cell.left(cell.indexOf(QLatin1Char('=')) + 1) + text;
                }
            }
            QVERIFY2(shown == expected, "the table is not as typed");
        }
    } else {
        // The main window keeps its table.
        QVERIFY2(snapshot(form1) == tableBefore, "the main window changed");
        QCOMPARE(shownCells(form1), workedExample1Cells());
        QCOMPARE(rulerText(form1, QStringLiteral("Text1")),
                 dayRulerTextOf(QStringLiteral("Lundi")));
        QCOMPARE(rulerText(form1, QStringLiteral("Text2")),
                 nightRulerTextOf(QStringLiteral("Lundi")));
    }
    // The input window is still there with the entry as the user left it, and still works.
    QVERIFY(form2->isVisible());
    QVERIFY(entries(form2) == entry);
    fillEntry(form2, "07", "10", "16", "45", "Jeudi");
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    QCOMPARE(shownCells(form1), workedExample2Cells());
}

void HostileInputTest::markupIsShownAsPlainText() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    // Blanks the reading allows let a typed text with its own spacing reach a cell.
    fillEntry(form2, "06 ", " 30", "19", "00", "Lundi");
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    QCOMPARE(shownCells(form1).first(), QStringLiteral("h1(0)=06 "));
    // Every label that shows what the program was given (the 52 cells and the rows of the ruler
    // columns) shows plain text: whatever a typed text may hold is never read as markup.
    const QStringList names = cellNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        QWidget* side = panel(form1, i < 26 ? QStringLiteral("Frame3") : QStringLiteral("Frame4"));
        auto* cell = side->findChild<QLabel*>(names[i]);
        QVERIFY(cell);
        QVERIFY2(cell->textFormat() == Qt::PlainText,
                 qPrintable(names[i] + QStringLiteral(" may read markup")));
    }
    for (const QString& column : {QStringLiteral("Text1"), QStringLiteral("Text2")}) {
        for (QLabel* row : rulerColumn(form1, column)->findChildren<QLabel*>()) {
            QVERIFY2(row->textFormat() == Qt::PlainText,
                     qPrintable(row->objectName() + QStringLiteral(" may read markup")));
        }
    }
    // The fixed texts hold no markup either.
    for (QWidget* window : {static_cast<QWidget*>(form1), form2}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            QVERIFY2(!label->text().contains(QLatin1Char('<')), qPrintable(label->objectName()));
        }
    }
    // And an error message shows as plain text too.
    fillEntry(form2, "<b>6</b>", "30", "19", "00", "<i>Lundi</i>");
    const QList<DialogRecord> dialogs = pressCalculate(session_, form2);
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first().textFormat, Qt::PlainText);
    QCOMPARE(dialogs.first().text, notANumberMessage);
}

void HostileInputTest::lifecycleWithoutGrowth_data() {
    QTest::addColumn<int>("cycles");
    QTest::newRow("a thousand times each, then Quitter") << 1000;
}

void HostileInputTest::lifecycleWithoutGrowth() {
    QFETCH(int, cycles);
    if (!runningAsChildRow()) {
        // It ends with "Quitter", after which a process starts no event loop: it runs alone.
        const QString problem = runCurrentRowInChildProcess();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }
    orvaline::Form1* form1 = session_.form1();

    auto inputCycle = [&](int round) {
        QWidget* form2 = openInputWindow(form1);
        if (!form2) {
            return false;
        }
        if (round % 100 == 10) {
            fillEntry(form2, "06", "30", "19", "00", "Lundi");
            if (!pressCalculate(session_, form2).isEmpty()) {
                return false;
            }
        } else if (round % 100 == 60) {
            if (pressCalculate(session_, form2).size() != 1) { // empty fields: a message
                return false;
            }
        }
        QPointer<QWidget> closing = form2;
        form2->windowHandle()->close();
        processDeferredDeletes();
        return closing.isNull();
    };
    auto aboutCycle = [&] {
        QWidget* form3 = openAboutWindow(form1);
        if (!form3) {
            return false;
        }
        return pressFermer(form3).isEmpty();
    };

    // One round first, so that whatever is made once and kept (the About window, caches of the
    // style) exists before counting.
    QVERIFY(inputCycle(0));
    QVERIFY(aboutCycle());
    processDeferredDeletes();
    const auto topLevelNames = [] {
        QStringList names;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            names.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                         widget->objectName());
        }
        names.sort();
        return names;
    };
    const QStringList topLevelsBefore = topLevelNames();
    const qsizetype childrenBefore = form1->findChildren<QObject*>().size();

    for (int round = 1; round <= cycles; ++round) {
        QVERIFY2(inputCycle(round),
                 qPrintable(QStringLiteral("input window, round %1").arg(round)));
    }
    for (int round = 1; round <= cycles; ++round) {
        QVERIFY2(aboutCycle(), qPrintable(QStringLiteral("About window, round %1").arg(round)));
    }
    processDeferredDeletes();

    QCOMPARE(topLevelNames(), topLevelsBefore);
    QCOMPARE(form1->findChildren<QObject*>().size(), childrenBefore);
    QCOMPARE(topLevelsNamed(QStringLiteral("Form3")).size(), 1);
    QVERIFY(topLevelsNamed(QStringLiteral("Form2")).isEmpty());
    // The last table is still shown.
    QCOMPARE(shownCells(form1), workedExample1Cells());

    // Then "Quitter" ends the program.
    bool chosen = false;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        chosen =
            chooseMenuItem(form1, QStringLiteral("MnuFichier"), QStringLiteral("MnuQuitterItem"));
    });
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(chosen);
}

QTEST_MAIN(HostileInputTest)
#include "tst_hostile_input.moc"
