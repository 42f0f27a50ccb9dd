// The About window: what the program is for, what comes next, and how to reach its author.
#pragma once

#include <QWidget>

class QPushButton;

namespace orvaline {

class Form3 : public QWidget {
    Q_OBJECT

public:
    explicit Form3(QWidget* mainWindow);

public slots:
    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* Command1 = nullptr;
};

} // namespace orvaline
