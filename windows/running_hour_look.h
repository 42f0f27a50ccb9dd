// How the main window marks the planetary hour that is running: one look shared by the hour
// panels and their ruler columns, and the words a screen reader gives for it.
#pragma once

#include <QColor>
#include <QString>

namespace orvaline {

// A soft yellow: black text stays as legible on it as on the window's grey, at any scale, and it
// stands out from both the panels' face and the ruler columns' grey.
inline QColor runningHourBand() {
    return {255, 230, 140};
}

inline QString runningHourDescription() {
    return QStringLiteral("heure en cours");
}

} // namespace orvaline
