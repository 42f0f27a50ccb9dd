// The Moon's words in the city window: its phase, its sign, its mansion and its void of course
// at one instant, the line that names that instant, and the Moon a found hour begins with. Every
// time is on the place's clock, rounded to the minute as the table's cells are.
#pragma once

#include "orvaline/moon.h"

#include <QString>
#include <QTimeZone>

namespace orvaline {

// "samedi 15/01/2027 à 21 h 34": the weekday and the date of the rounded minute, and its time.
QString moonMomentText(double instant, const QTimeZone& zone);

// "Phase de la Lune": "croissante, éclairée à 42 % — premier quartier le samedi 15/01/2027 à
// 21 h 34", the next principal phase after the instant.
QString moonPhaseText(const MoonState& moon, const QTimeZone& zone);

// "Signe de la Lune": "Taureau, jusqu'au samedi 15/01/2027 à 7 h 12 (puis Gémeaux)".
QString moonSignText(const MoonState& moon, const QTimeZone& zone);

// "Demeure lunaire": "4e demeure, jusqu'au samedi 15/01/2027 à 2 h 05" ("1re demeure").
QString moonMansionText(const MoonState& moon, const QTimeZone& zone);

// "Lune vide de course": "non — prochaine fois du vendredi 14/01/2027 à 23 h 10 au samedi
// 15/01/2027 à 7 h 12"; void, "oui, depuis le vendredi 14/01/2027 à 23 h 10 (trigone à Vénus),
// jusqu'au samedi 15/01/2027 à 7 h 12", or, void from its ingress, "oui, depuis son entrée en
// Taureau le …, sans aspect dans ce signe, jusqu'au …".
QString moonVoidText(const MoonState& moon, const QTimeZone& zone);

// What the instant the section shows is.
enum class MoonInstantKind {
    Now,          // the present, while "Maintenant" follows
    ChosenHour,   // the start of an hour chosen among those found
    Sunrise,      // the sunrise that opens the planetary day shown
    LocalMidnight // a day without sunrise: the start of its date on the place's clock
};

// The section's first line: "Maintenant, dimanche 03/01/2027", "Au début de l'heure
// choisie, …", "Au lever du soleil, …", "À minuit (pas de lever ce jour-là), …".
QString moonInstantText(MoonInstantKind kind, double instant, const QTimeZone& zone);

// The end of a found hour's entry: "Lune croissante en Taureau", "Lune décroissante en Bélier ·
// vide de course".
QString foundHourMoonText(bool waxing, ZodiacSign sign, bool voidOfCourse);

// "croissante", "décroissante": the words of the phase, in the filter as in the texts.
QString waxingText(bool waxing);

// "Bélier" … "Poissons".
QString signText(ZodiacSign sign);

} // namespace orvaline
