// Qt opens a date field's calendar only from a press on its arrow: the keys make that press.
#include "date_field.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace orvaline {

DateField::DateField(QDate date, QWidget* parent) : QDateEdit(date, parent) {
    const QLocale french(QLocale::French, QLocale::France);
    setLocale(french);
    setCalendarPopup(true);
    // The calendar is a window of its own, which takes no locale from the field.
    QCalendarWidget* calendar = calendarWidget();
    calendar->setLocale(french);
    calendar->setFirstDayOfWeek(Qt::Monday);
}

void DateField::openCalendar() {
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

void DateField::keyPressEvent(QKeyEvent* event) {
    const bool altDown =
        event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier);
    if (calendarPopup() && (event->key() == Qt::Key_F4 || altDown)) {
        openCalendar();
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

} // namespace orvaline
