// Qt's text engine shapes every run of text through hb_shape_full, from the system's HarfBuzz.
// Defined in the test program, this one comes first when Qt's libraries look the symbol up: it
// counts the characters of the run and hands it on to HarfBuzz's own.
#include "shaped_text.h"

#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<qint64> shaped{0};

} // namespace

// HarfBuzz's types stay opaque here, and its functions are looked up where Qt found them: the
// test needs neither HarfBuzz's headers nor a link of its own to the library.
extern "C" int hb_shape_full(void* font, void* buffer, const void* features,
                             unsigned int featureCount, const char* const* shapers) {
    using Shape = int (*)(void*, void*, const void*, unsigned int, const char* const*);
    using Length = unsigned int (*)(void*);
    static const auto next = reinterpret_cast<Shape>(dlsym(RTLD_NEXT, "hb_shape_full"));
    static const auto length = reinterpret_cast<Length>(dlsym(RTLD_NEXT, "hb_buffer_get_length"));
    shaped += length(buffer);
    return next(font, buffer, features, featureCount, shapers);
}

namespace guitest {

qint64 shapedCharacters() {
    return shaped.load();
}

} // namespace guitest
