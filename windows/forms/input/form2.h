// The input window: sunrise, sunset and weekday, and the button that runs the calculation.
#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace orvaline {

class Form1;

class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(Form1* mainWindow);

public slots:
    void Command1_Click();

private:
    QPointer<Form1> mainWindow_;
    QLineEdit* EhdebN = nullptr;
    QLineEdit* EmdebN = nullptr;
    QLineEdit* EhfinN = nullptr;
    QLineEdit* EmfinN = nullptr;
    QComboBox* jour = nullptr;
    QPushButton* Command1 = nullptr;
};

} // namespace orvaline
