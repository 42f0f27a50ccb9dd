// The benchmarks that drive "Ville et date" find it as a user's screen reader would: the top-level
// window of that name, once the menu command has opened it.
#pragma once

#include <QApplication>
#include <QWidget>

inline QWidget* findCityWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form4")) {
            return widget;
        }
    }
    return nullptr;
}
