// How the main window marks an hour: the one that is running, or one the user chose from the
// hours found; one look shared by the hour panels and their ruler columns, and the words a screen
// reader gives for each.
#pragma once

#include <QColor>
#include <QString>

namespace orvaline {

// A soft yellow: black text stays as legible on it as on the window's grey, at any scale, and it
// stands out from both the panels' face and the ruler columns' grey.
inline QColor runningHourBand() {
    return {255, 230, 140};
}

// The two marks look alike; only a screen reader tells them apart, as an hour chosen from a
// search may be days away.
enum class HourMark { Running, Chosen };

inline QString hourMarkDescription(HourMark mark) {
    return mark == HourMark::Running ? QStringLiteral("heure en cours")
                                     : QStringLiteral("heure choisie");
}

} // namespace orvaline
