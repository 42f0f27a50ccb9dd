// The fonts the windows ask for, with the Debian fonts that stand in for them on Linux.
#pragma once

#include <QFont>
#include <functional>

namespace orvaline {

// "MS Sans Serif" where it exists, else a metric-compatible sans serif.
QFont sansSerifFont(qreal pointSize, bool bold = false);

// "Arial Black" where it exists, else the heaviest common sans serif.
QFont arialBlackFont(qreal pointSize);

// "MS Serif" where it exists, else a serif face.
QFont serifFont(qreal pointSize);

// The stand-in faces are wider or taller on some machines than the faces a box was drawn for: a
// text that would be cut takes a smaller size instead. Walks `font` down a quarter point at a
// time until `fits` holds or the next step would go below `smallestPointSize`, and returns the
// size it stopped at; the last call of `fits` is for that font, so a caller may keep what it
// measured there.
QFont shrunkToFit(QFont font, qreal smallestPointSize,
                  const std::function<bool(const QFont&)>& fits);

} // namespace orvaline
