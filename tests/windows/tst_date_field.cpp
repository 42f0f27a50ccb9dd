// The date field on its own, as the city window holds it: the digits typed stay as typed, never
// corrected against the date it held; an arrow key over a typed text that names no day of the
// calendar keeps the text, as the press is to judge it; over a day it steps; and a pasted page of
// digits is refused whole, the field keeping what it held.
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
    void digitsStayAsTyped_data();
    void digitsStayAsTyped();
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

void DateFieldTest::digitsStayAsTyped_data() {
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

void DateFieldTest::digitsStayAsTyped() {
    QFETCH(QDate, held);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QDate, date);
    field_->showDate(held);
    QCOMPARE(field_->text(), held.toString(QStringLiteral("dd/MM/yyyy")));
    field_->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(field_, keys);
    QCOMPARE(field_->text(), shown);
    if (date.isValid()) {
        QCOMPARE(field_->date(), date);
    }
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
