// The main window's menu bar, reached from the keyboard as desktop menu bars are: a lone Alt press
// or F10 highlights its first command, the arrows move along it, Enter runs the highlighted command
// or opens its menu, and Escape, Alt or F10 again leave it. Its captions carry no access key, so
// this is the keyboard's only way in.
#pragma once

#include <QMenuBar>

namespace orvaline {

class KeyboardMenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit KeyboardMenuBar(QWidget* parent = nullptr);

    // Enters the bar, or leaves it when the keyboard is already in it: what F10 does.
    void toggleKeyboardMode();
};

} // namespace orvaline
