// The fonts the windows ask for, with the Debian fonts that stand in for them on Linux.
#pragma once

#include <QFont>

namespace orvaline {

// "MS Sans Serif" where it exists, else a metric-compatible sans serif.
QFont sansSerifFont(qreal pointSize, bool bold = false);

// "Arial Black" where it exists, else the heaviest common sans serif.
QFont arialBlackFont(qreal pointSize);

// "MS Serif" where it exists, else a serif face.
QFont serifFont(qreal pointSize);

} // namespace orvaline
