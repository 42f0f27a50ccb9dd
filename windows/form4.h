// The city window "Ville et date": a place and a day, and the button that computes the day's
// planetary hours from the sky.
#pragma once

#include <QPointer>
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvaline {

class Form1;

class Form4 : public QWidget {
    Q_OBJECT

public:
    explicit Form4(Form1* mainWindow);

public slots:
    void Command1_Click();

private:
    QPointer<Form1> mainWindow_;
    QLineEdit* ville = nullptr;
    QDateEdit* dateJour = nullptr;
    QLineEdit* latitude = nullptr;
    QLineEdit* longitude = nullptr;
    QLineEdit* fuseau = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* resume = nullptr;
    QLabel* credit = nullptr;
};

} // namespace orvaline
