// Qt opens a date field's calendar only from a press on its arrow: the keys make that press.
// Qt's date edit also checks each digit against the month and year it holds, so that from
// 25/12/2026 the keys 29022028 give 28/02/2028. Here the digits go into the text as they come,
// each part is left as typed, and the press reads that text: a day that does not exist is
// refused there, with a message, instead of being moved. The calendar pop-up, the arrows and the
// parts' selection stay Qt's.
#include "widgets/date_field.h"

#include "requests/city_request.h"
#include "requests/date_texts.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace orvaline {

namespace {

// Longer than any date; the field takes no longer text, a pasted page included.
constexpr qsizetype longestDateText = 40;

// Day, month and year: digits of each part, beyond which typing moves on to the next part.
constexpr qsizetype partWidth(qsizetype part) {
    return part == 2 ? 4 : 2;
}

// The date a text names, if it names one of the calendar.
QDate namedDate(const QString& text) {
    return readCityDate(text).date;
}

} // namespace

DateField::DateField(QDate date, QWidget* parent) : QDateEdit(date, parent) {
    const QLocale french(QLocale::French, QLocale::France);
    setLocale(french);
    // The typing below reads its parts at these places.
    setDisplayFormat(dateFormat.toString());
    // Qt builds the calendar only when it is first asked for: a widget costing more than the
    // rest of the window, which many a user never opens. It is set up at its first opening.
    setCalendarPopup(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, &DateField::noteTyping);
}

void DateField::prepareCalendar() {
    if (calendarPrepared_) {
        return;
    }
    calendarPrepared_ = true;
    // The calendar is a window of its own, which takes no locale from the field.
    QCalendarWidget* calendar = calendarWidget();
    calendar->setLocale(locale());
    calendar->setFirstDayOfWeek(Qt::Monday);
    connect(calendar, &QCalendarWidget::clicked, this, &DateField::showDate);
    connect(calendar, &QCalendarWidget::activated, this, &DateField::showDate);
}

void DateField::mousePressEvent(QMouseEvent* event) {
    // A press on the arrow opens the calendar, which must be in French before it shows.
    prepareCalendar();
    QDateEdit::mousePressEvent(event);
}

void DateField::openCalendar() {
    prepareCalendar();
    // The arrow as the field finds it under the pointer: a combo box's, editable.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPointF centre = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

QValidator::State DateField::validate(QString& input, int& /*pos*/) const {
    // Digits, separators and blanks only, in any state: whether they make a date is the press's
    // to say.
    if (input.size() > longestDateText) {
        return QValidator::Invalid;
    }
    for (const QChar c : input) {
        if (!(c.isDigit() && c.unicode() < 0x80) && c != u'/' && c != u' ') {
            return QValidator::Invalid;
        }
    }
    return QValidator::Acceptable;
}

void DateField::fixup(QString& /*input*/) const {
    // Nothing is corrected: the text stays what the user typed.
}

void DateField::stepBy(int steps) {
    // An arrow steps from the date the text shows; a text that names no date has none to step.
    if (!typed_.isEmpty() && lineEdit()->text() == typed_ && !namedDate(typed_).isValid()) {
        return;
    }
    typed_.clear();
    QDateEdit::stepBy(steps);
}

QDateTime DateField::dateTimeFromText(const QString& text) const {
    const QDate date = namedDate(text);
    if (date.isValid() && date >= minimumDate() && date <= maximumDate()) {
        return QDateTime(date, QTime(0, 0));
    }
    return dateTime();
}

QString DateField::textFromDateTime(const QDateTime& dateTime) const {
    if (!typed_.isEmpty() && lineEdit()->text() == typed_ && dateTime == heldAfterTyping_) {
        return typed_;
    }
    return QDateEdit::textFromDateTime(dateTime);
}

// A day chosen in the calendar, or set by the program, replaces what was typed, even the day the
// field already held.
void DateField::showDate(QDate date) {
    typed_.clear();
    setDate(date);
    lineEdit()->setText(QDateEdit::textFromDateTime(dateTime()));
}

void DateField::noteTyping(const QString& text) {
    typed_ = text;
    heldAfterTyping_ = dateTime();
}

void DateField::keyPressEvent(QKeyEvent* event) {
    const bool altDown =
        event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier);
    if (calendarPopup() && (event->key() == Qt::Key_F4 || altDown)) {
        openCalendar();
        event->accept();
        return;
    }
    if (!typeDigitOrSeparator(event)) {
        QDateEdit::keyPressEvent(event);
    }
}

// False for any other key.
bool DateField::typeDigitOrSeparator(QKeyEvent* event) {
    const QString key = event->text();
    const bool digit = key.size() == 1 && key.front().isDigit() && key.front().unicode() < 0x80;
    const bool separator = key == QLatin1String("/");
    if (!digit && !separator) {
        return false;
    }
    QLineEdit* edit = lineEdit();
    if (separator) {
        // A separator after a complete part, which already moved on, or before the next part:
        // go to that part rather than write a second separator.
        const qsizetype at =
            edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        if (at > 0 && edit->text().at(at - 1) == u'/') {
            event->accept();
            return true;
        }
        const qsizetype next = edit->text().indexOf(u'/', at);
        if (next >= 0) {
            selectPartAt(next + 1);
            event->accept();
            return true;
        }
    }
    // Past Qt's date edit, which would check the digit against the date it holds: the spin
    // box's own handling hands the key to the line edit as it is.
    QAbstractSpinBox::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
    if (digit) {
        const QString text = edit->text();
        const qsizetype at = edit->cursorPosition();
        const qsizetype start = text.lastIndexOf(u'/', at - 1) + 1;
        qsizetype end = text.indexOf(u'/', at);
        if (end < 0) {
            end = text.size();
        }
        const qsizetype part = text.left(start).count(u'/');
        if (at == end && end - start >= partWidth(part) && end < text.size()) {
            selectPartAt(end + 1);
        }
    }
    return true;
}

void DateField::selectPartAt(qsizetype start) {
    const QString text = lineEdit()->text();
    qsizetype end = text.indexOf(u'/', start);
    if (end < 0) {
        end = text.size();
    }
    lineEdit()->setSelection(static_cast<int>(start), static_cast<int>(end - start));
}

} // namespace orvaline
