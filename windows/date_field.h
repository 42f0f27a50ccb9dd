// The city window's date field: a day typed as dd/MM/yyyy or chosen in its calendar, in French
// whatever the system's language, with weeks from Monday; F4 and Alt+Down open the calendar, as
// on the desktop the program comes from.
#pragma once

#include <QDateEdit>

class QKeyEvent;

namespace orvaline {

class DateField : public QDateEdit {
    Q_OBJECT

public:
    explicit DateField(QDate date, QWidget* parent = nullptr);

    // Opens the calendar under the field, as a click on its arrow does.
    void openCalendar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvaline
