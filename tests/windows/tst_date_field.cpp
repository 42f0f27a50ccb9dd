// The date field on its own, as the city window holds it: an arrow key over a typed text that
// names no day of the calendar keeps the text, as the press is to judge it; over a day it steps;
// and a pasted page of digits is refused whole, the field keeping what it held.
#include "gui_test_support.h"
#include "widgets/date_field.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace guitest;

class DateFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void arrowOverTheTypedText_data();
    void arrowOverTheTypedText();
    void pastedPageOfDigits();

private:
    orvaline::DateField* field_ = nullptr;
};

void DateFieldTest::init() {
    field_ = new orvaline::DateField(QDate(2026, 12, 25));
    field_->show();
    QVERIFY(QTest::qWaitForWindowActive(field_));
}

void DateFieldTest::cleanup() {
    delete field_;
    field_ = nullptr;
}

void DateFieldTest::arrowOverTheTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");

    QTest::newRow("31/02/2027, Up") << "31/02/2027" << int(Qt::Key_Up) << "31/02/2027";
    QTest::newRow("31/02/2027, Down") << "31/02/2027" << int(Qt::Key_Down) << "31/02/2027";
    QTest::newRow("31/02/2027, Page Up") << "31/02/2027" << int(Qt::Key_PageUp) << "31/02/2027";
    QTest::newRow("2, Up") << "2" << int(Qt::Key_Up) << "2";
    QTest::newRow("2, Down") << "2" << int(Qt::Key_Down) << "2";
    // A day of the calendar: the arrow steps the part the cursor is in, the year.
    QTest::newRow("21/06/2027, Up") << "21/06/2027" << int(Qt::Key_Up) << "21/06/2028";
}

void DateFieldTest::arrowOverTheTypedText() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);
    fillField(field_, typed);
    QCOMPARE(field_->text(), typed);
    QTest::keyClick(field_, static_cast<Qt::Key>(key));
    QCOMPARE(field_->text(), shown);
}

// As long as a page: the paste is refused whole, never cut to what fits.
void DateFieldTest::pastedPageOfDigits() {
    fillField(field_, QStringLiteral("21/06/2027"));
    pasteIntoField(field_, QString(100000, QLatin1Char('7')));
    QCOMPARE(field_->text(), QStringLiteral("21/06/2027"));
    QCOMPARE(field_->date(), QDate(2027, 6, 21));
    // A date pasted whole is taken.
    pasteIntoField(field_, QStringLiteral("01/01/2030"));
    QCOMPARE(field_->text(), QStringLiteral("01/01/2030"));
}

QTEST_MAIN(DateFieldTest)
#include "tst_date_field.moc"
