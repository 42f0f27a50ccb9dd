// The city window's date field: a day typed as dd/MM/yyyy or chosen in its calendar, in French
// whatever the system's language, with weeks from Monday; F4 and Alt+Down open the calendar, as
// they open a drop-down list. Its text is the date the user typed, digit for digit,
// never one corrected against the month or year the field held before.
#pragma once

#include <QDateEdit>

class QKeyEvent;
class QMouseEvent;

namespace orvaline {

class DateField : public QDateEdit {
    Q_OBJECT

public:
    explicit DateField(QDate date, QWidget* parent = nullptr);

    // Opens the calendar under the field, as a click on its arrow does.
    void openCalendar();
    // Shows a date, as the calendar or the program sets it, over whatever text was typed: setDate
    // alone leaves a typed text on show when the date is the one the field already held.
    void showDate(QDate date);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;

protected:
    QDateTime dateTimeFromText(const QString& text) const override;
    QString textFromDateTime(const QDateTime& dateTime) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // In French, from Monday, its choice shown in the field: done once, before it first opens.
    void prepareCalendar();
    bool typeDigitOrSeparator(QKeyEvent* event);
    void noteTyping(const QString& text);
    void selectPartAt(qsizetype start);

    // What the user last typed, and the field's date right after: the text stays on show as long
    // as the date is that one, even when the text names no day of the calendar.
    QString typed_;
    QDateTime heldAfterTyping_;
    bool calendarPrepared_ = false;
};

} // namespace orvaline
