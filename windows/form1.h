// The main window: the "Jour" and "Nuit" panels and the menu bar with the program's commands.
#pragma once

#include "orvaline/planetary_hour_table.h"

#include <QMainWindow>
#include <QPointer>

class QAction;

namespace orvaline {

class Form2;
class Form3;
class Form4;
class HourPanel;

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Overwrites every cell and both ruler columns; never raises or activates the window.
    void showHourTable(const PlanetaryHourTable& table);

public slots:
    void MnuQuitterItem_Click();
    void MnuEntrer_Click();
    void MnuVille_Click();
    void MnuHelp_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    HourPanel* dayPanel_ = nullptr;
    HourPanel* nightPanel_ = nullptr;
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
    QPointer<Form4> form4_;
};

} // namespace orvaline
