// Reads a gettext catalogue (.mo) into its messages. The layout is the one GNU gettext documents: a
// magic number that also gives the byte order, the message count, and two tables of (length,
// offset) pairs.
#include "tools/mo_catalog.h"

#include <cstdint>

namespace orvaline {

namespace {

// The file's first four bytes read as a little-endian number: DE 12 04 95 gives this value, while
// a big-endian file starts 95 04 12 DE and gives the swapped one below.
constexpr std::uint32_t moMagic = 0x950412de;
constexpr std::uint32_t moMagicSwapped = 0xde120495;

class MoReader {
public:
    MoReader(const QByteArray& data, bool swapped) : data_(data), swapped_(swapped) {}

    // Builds the number byte by byte, so neither the host's byte order nor the alignment of `at`
    // matters. On false, `out` is left untouched.
    bool word(qsizetype at, std::uint32_t& out) const {
        if (at < 0 || at + 4 > data_.size()) {
            return false;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + at);
        out = swapped_ ? (std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                          std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]))
                       : (std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 |
                          std::uint32_t(p[1]) << 8 | std::uint32_t(p[0]));
        return true;
    }

    // The string described by entry `index` of the table at `table`.
    bool string(std::uint32_t table, std::uint32_t index, QByteArray& out) const {
        std::uint32_t length = 0, offset = 0;
        // Each entry is 8 bytes, length then offset: with the table at 28, entry 2 has its length
        // at 44 and its offset at 48.
        const qsizetype entry = qsizetype(table) + qsizetype(index) * 8;
        if (!word(entry, length) || !word(entry + 4, offset)) {
            return false;
        }
        // A string may end exactly at the last byte: in 100 bytes, offset 90 with length 10
        // passes, length 11 fails.
        if (qsizetype(offset) + qsizetype(length) > data_.size()) {
            return false;
        }
        // Cut by length, not at the first NUL, so plural forms, which NULs separate, stay
        // together.
        out = data_.mid(offset, length);
        return true;
    }

private:
    // Held by reference: the array must outlive the reader.
    const QByteArray& data_;
    bool swapped_;
};

} // namespace

MoCatalog readMoCatalog(const QByteArray& data) {
    MoCatalog catalog;
    std::uint32_t magic = 0;
    // The byte order is still unknown here, so this first reader assumes little-endian. Data
    // shorter than four bytes gets the same error.
    if (!MoReader(data, false).word(0, magic) || (magic != moMagic && magic != moMagicSwapped)) {
        catalog.error = QStringLiteral("not a gettext catalogue (bad magic number)");
        return catalog;
    }
    const MoReader reader(data, magic == moMagicSwapped);
    std::uint32_t count = 0, originals = 0, translations = 0;
    if (!reader.word(8, count) || !reader.word(12, originals) || !reader.word(16, translations)) {
        catalog.error = QStringLiteral("truncated gettext header");
        return catalog;
    }
    // Checked before `reserve`, so a corrupt count cannot ask for huge memory: 100 bytes allow at
    // most 12 messages.
    if (qsizetype(count) * 8 > data.size()) {
        catalog.error = QStringLiteral("message count larger than the file");
        return catalog;
    }
    catalog.messages.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        QByteArray id, text;
        if (!reader.string(originals, i, id) || !reader.string(translations, i, text)) {
            catalog.messages.clear();
            catalog.error = QStringLiteral("message %1 lies outside the file").arg(i);
            return catalog;
        }
        if (!id.isEmpty()) {
            // If an id occurs twice, the later translation replaces the earlier.
            catalog.messages.insert(id, text);
        }
    }
    return catalog;
}

} // namespace orvaline
