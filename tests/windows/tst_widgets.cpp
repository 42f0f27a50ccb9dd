// The toolkit pieces alone, without the program around them (the date field has a suite of its
// own): a completer gate keeps a long text from a completer and gives it back after, and the
// rows drawn from prepared texts show each row's text, cut where it is too wide, and the row
// selected in the highlight.
#include "painted_text.h"
#include "widgets/completer_gate.h"
#include "widgets/static_text_delegate.h"

#include <QCompleter>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void completerGate();
    void rowsFromPreparedTexts();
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

QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
