// The place index compiled into the program: the converter's blob, placed by the assembler on an
// 8-byte boundary in the read-only data (a Qt resource gives no alignment), and viewed there.
#include "list/place_index.h"

#include <QDebug>
#include <sys/mman.h>
#include <unistd.h>

extern "C" {
extern const char orvaline_place_index[];
extern const char orvaline_place_index_end[];
}

// ORVALINE_PLACE_INDEX_FILE, the converter's output in the build tree, is a string given by CMake.
asm(".pushsection .rodata\n"
    ".balign 64\n"
    ".globl orvaline_place_index\n"
    ".hidden orvaline_place_index\n"
    "orvaline_place_index:\n"
    ".incbin \"" ORVALINE_PLACE_INDEX_FILE "\"\n"
    ".globl orvaline_place_index_end\n"
    ".hidden orvaline_place_index_end\n"
    "orvaline_place_index_end:\n"
    ".popsection\n");

namespace orvaline {

QString placeIndexRefusal(const QString& why);

PlaceIndex PlaceIndex::loadBuiltIn() {
    QString error;
    PlaceIndex index = fromBlob(orvaline_place_index,
                                qsizetype(orvaline_place_index_end - orvaline_place_index), &error);
    if (!error.isEmpty()) {
        qWarning().noquote() << error;
    }
    // The check read every page of the blob once; the search reads a few. The pages, clean and
    // backed by the executable's file, are handed back to the page cache, to be read again from
    // there as the search needs them, rather than kept as the window's memory.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(orvaline_place_index);
    const auto end = reinterpret_cast<std::uintptr_t>(orvaline_place_index_end);
    const char* from = orvaline_place_index + (page - begin % page) % page;
    const char* to = orvaline_place_index_end - end % page;
    if (to > from) {
        madvise(const_cast<char*>(from), std::size_t(to - from), MADV_DONTNEED);
    }
    // The blob lies in the program for as long as it runs: a place's texts are used there.
    index.setTextsLast();
    return index;
}

} // namespace orvaline
