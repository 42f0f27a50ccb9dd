// The benchmarks that drive "Ville et date" find it as a user's screen reader would: the top-level
// window of that name, once the menu command has opened it; and the press they time is the same
// year of Vénus's hours in Paris.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QWidget>

inline QWidget* findCityWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form4")) {
            return widget;
        }
    }
    return nullptr;
}

// Paris by its coordinates, from Friday 01/01/2027, Vénus, over "1 an".
inline void askYearOfVenusInParis(QWidget* form4) {
    form4->findChild<QLineEdit*>(QStringLiteral("latitude"))->setText(QStringLiteral("48,8534"));
    form4->findChild<QLineEdit*>(QStringLiteral("longitude"))->setText(QStringLiteral("2,3488"));
    form4->findChild<QLineEdit*>(QStringLiteral("fuseau"))->setText(QStringLiteral("Europe/Paris"));
    form4->findChild<QDateEdit*>(QStringLiteral("dateJour"))->setDate(QDate(2027, 1, 1));
    auto* planet = form4->findChild<QComboBox*>(QStringLiteral("planete"));
    planet->setCurrentIndex(planet->findText(QStringLiteral("V\u00e9nus")));
    auto* span = form4->findChild<QComboBox*>(QStringLiteral("duree"));
    span->setCurrentIndex(span->findText(QStringLiteral("1 an")));
}
