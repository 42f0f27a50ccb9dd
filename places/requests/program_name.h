// The program's name, as its window titles, its About window and the desktop call it.
#pragma once

#include <QString>

namespace orvaline {

inline QString programName() {
    return QStringLiteral("Orvaline");
}

} // namespace orvaline
