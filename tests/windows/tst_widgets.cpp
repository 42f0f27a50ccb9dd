// The toolkit pieces alone, without the program around them (the date field has a suite of its
// own): a completer gate keeps a long text from a completer and gives it back after, and the
// rows drawn from prepared texts show each row's text, cut where it is too wide, and the row
// selected in the highlight; a wrapped text never breaks a line inside a time or a date, a
// screen reader still reads the very text it was given, and a click in it shows no caret while
// the keys still select.
#include "painted_text.h"
#include "widgets/completer_gate.h"
#include "widgets/static_text_delegate.h"
#include "widgets/wrapped_text.h"

#include <QAccessible>
#include <QCompleter>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void completerGate();
    void rowsFromPreparedTexts();
    void wrappedTextKeepsTimesWhole_data();
    void wrappedTextKeepsTimesWhole();
    void wrappedTextShowsNoCaret();
};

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

void WidgetsTest::rowsFromPreparedTexts() {
    const QString wide = QStringLiteral("Saint-R\u00e9my-de-Provence \u2014 ").repeated(6);
    QStringListModel model(
        {QStringLiteral("Paris \u2014 \u00cele-de-France, France"), wide, QStringLiteral("Pau")});
    QListView list;
    list.setUniformItemSizes(true);
    list.setModel(&model);
    const int defaultHeight = list.sizeHintForRow(0);
    list.setItemDelegate(new orvaline::StaticTextDelegate(&list));
    list.resize(240, 120);
    list.setCurrentIndex(model.index(0));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // As high as Qt's own rows, so that the list keeps its size.
    QCOMPARE(list.sizeHintForRow(1), defaultHeight);

    // Painted twice, as at two keystrokes: the second paint reuses the texts laid out.
    for (int paint = 0; paint < 2; ++paint) {
        const guitest::PaintedText painted = guitest::paintedText(list.viewport());
        QCOMPARE(painted.items.size(), 3);
        QCOMPARE(painted.items[0], model.index(0).data().toString());
        QVERIFY2(painted.items[1].endsWith(QChar(0x2026)) &&
                     wide.startsWith(painted.items[1].chopped(1)) &&
                     painted.items[1].size() < wide.size(),
                 qPrintable(painted.items[1]));
        QCOMPARE(painted.items[2], QStringLiteral("Pau"));
    }

    // The selected row in the highlight, the others on the base.
    const QImage image = list.viewport()->grab().toImage();
    const QRect first = list.visualRect(model.index(0));
    const QRect third = list.visualRect(model.index(2));
    const QPoint pastText(first.right() - 2, first.center().y());
    QCOMPARE(image.pixelColor(pastText), list.palette().color(QPalette::Highlight));
    QCOMPARE(image.pixelColor(QPoint(third.right() - 2, third.center().y())),
             list.palette().color(QPalette::Base));
}

void WidgetsTest::wrappedTextKeepsTimesWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("whole"); // each must lie on one line wherever the text wraps
    QTest::addColumn<int>("width");
    const QString vorkouta = QStringLiteral(
        "Vorkouta, lundi 19/07/2027 : lever 1 h 59, coucher mardi 20/07 21 h 36, lever suivant "
        "mercredi 21/07 1 h 29 (Europe/Moscow)");
    const QStringList vorkoutaWhole{QStringLiteral("19/07/2027"),     QStringLiteral("1 h 59"),
                                    QStringLiteral("mardi 20/07"),    QStringLiteral("21 h 36"),
                                    QStringLiteral("mercredi 21/07"), QStringLiteral("1 h 29")};
    const QString foundHour = QStringLiteral(
        "lundi 17/05/2027 \u00b7 jour \u00b7 12e heure \u00b7 22 h 47 \u2013 mardi 18/05 0 h 19 "
        "\u00b7 Lune croissante en Lion");
    const QStringList foundHourWhole{QStringLiteral("lundi 17/05/2027"), QStringLiteral("22 h 47"),
                                     QStringLiteral("mardi 18/05"), QStringLiteral("0 h 19")};
    // Every few pixels, so that each space inside a time comes to a line's end at some width.
    for (int width = 120; width <= 520; width += 4) {
        QTest::addRow("Vorkouta's summary, %d px", width) << vorkouta << vorkoutaWhole << width;
        QTest::addRow("an hour past midnight, %d px", width)
            << foundHour << foundHourWhole << width;
    }
}

void WidgetsTest::wrappedTextKeepsTimesWhole() {
    QFETCH(QString, text);
    QFETCH(QStringList, whole);
    QFETCH(int, width);
    orvaline::WrappedText field(1);
    field.setText(text);
    // Alone, as no layout gives it the height its width needs, it is given that height here.
    field.setFixedSize(width, field.heightForWidth(width));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));

    const QTextLayout* layout = field.document()->firstBlock().layout();
    QVERIFY(layout->lineCount() >= 1);
    QStringList lines;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    QCOMPARE(lines.join(QString()), text);
    for (const QString& span : whole) {
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&span](const QString& line) { return line.contains(span); }),
                 qPrintable(QStringLiteral("%1 split in: %2").arg(span, lines.join(u'|'))));
    }
    // Nothing drawn shows beyond the field, and what is read is what was given, spaces and all.
    QVERIFY(field.showsWholeText());
    QCOMPARE(field.text(), text);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(reader && reader->textInterface());
    QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()), text);
}

void WidgetsTest::wrappedTextShowsNoCaret() {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* other = new QLineEdit;
    auto* field = new orvaline::WrappedText(1);
    field->setText(QStringLiteral("Premier quartier, illuminée à 52 %"));
    column->addWidget(other);
    column->addWidget(field);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = field->viewport()->grab().toImage();

    // A click between two letters, where a caret would stand.
    const QRect word = field->cursorRect(field->document()->find(QStringLiteral("quartier")));
    QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, word.center());
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(!field->textCursor().hasSelection());
    QCOMPARE(field->viewport()->grab().toImage(), unfocused);

    // The keys still move and select through it.
    QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(field->textCursor().selectedText().endsWith(QStringLiteral("52 %")));
}

QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
