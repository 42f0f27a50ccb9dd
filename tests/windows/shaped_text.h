// How many characters the text shaper (HarfBuzz, under every Qt measure and layout of a text) has
// been given so far. A widget that measures a text, even one it never paints, shapes it, so the
// count shows the work of a paint that measures more than it shows, without timing it.
#pragma once

#include <QtGlobal>

namespace guitest {

qint64 shapedCharacters();

} // namespace guitest
