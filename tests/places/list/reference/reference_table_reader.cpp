// The reference index's reader of the converter's rows (see reference_index.h), as it was,
// reading them from the suite's resources. A table that does not read to its end
// exactly gives an empty index: the build that made it is broken, and half a list would hide it.
#include "base/place_table_format.h"
#include "reference_index.h"

#include <QFile>
#include <cstring>

namespace orvaline::reference {

namespace {

class ByteCursor {
public:
    explicit ByteCursor(const QByteArray& data) : data_(data) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == data_.size(); }

    bool expect(const char* bytes, qsizetype size) {
        if (!need(size) || std::memcmp(data_.constData() + at_, bytes, size_t(size)) != 0) {
            return ok_ = false;
        }
        at_ += size;
        return true;
    }
    std::uint8_t u8() {
        if (!need(1)) {
            return 0;
        }
        return static_cast<unsigned char>(data_[at_++]);
    }
    std::uint16_t u16() {
        const std::uint16_t low = u8();
        return std::uint16_t(low | u8() << 8);
    }
    std::uint32_t u32() {
        const std::uint32_t low = u16();
        return low | std::uint32_t(u16()) << 16;
    }
    QString string() {
        const qsizetype length = u8();
        if (!need(length)) {
            return {};
        }
        QString s = QString::fromUtf8(data_.constData() + at_, length);
        at_ += length;
        return s;
    }
    QStringList strings() {
        const std::uint32_t count = u32();
        QStringList list;
        for (std::uint32_t i = 0; ok_ && i < count; ++i) {
            list.append(string());
        }
        return list;
    }

private:
    bool need(qsizetype size) {
        if (ok_ && data_.size() - at_ < size) {
            ok_ = false;
        }
        return ok_;
    }

    const QByteArray& data_;
    qsizetype at_ = 0;
    bool ok_ = true;
};

QByteArray readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// The string numbered `index`, or nothing when it is `none`; false when the number is beyond the
// list, which only a broken table holds.
bool pick(const QStringList& list, std::uint16_t index, QString& out) {
    if (index == place_table::none) {
        return true;
    }
    if (index >= list.size()) {
        return false;
    }
    out = list[index];
    return true;
}

} // namespace

PlaceIndex PlaceIndex::loadBuiltIn() {
    PlaceIndex index;
    const QByteArray data = readResource(QStringLiteral(":/reference/places.bin"));
    ByteCursor in(data);
    if (!in.expect(place_table::magic, sizeof place_table::magic)) {
        return index;
    }
    const QStringList regions = in.strings();
    const QStringList countries = in.strings();
    const QStringList zones = in.strings();
    const std::uint32_t departmentCount = in.u32();
    QStringList departmentCodes, departmentNames;
    for (std::uint32_t i = 0; i < departmentCount && in.ok(); ++i) {
        departmentCodes.append(in.string());
        departmentNames.append(in.string());
    }
    const std::uint32_t count = in.u32();
    if (!in.ok()) {
        return index;
    }
    // Sized from the table once, rather than grown name by name: the folded words take about
    // as many characters as the table has bytes, and a place has about four words.
    index.places_.reserve(count);
    index.firstName_.reserve(count + 1);
    index.names_.reserve(std::size_t{count} * 2);
    index.words_.reserve(data.size());
    index.nameWords_.reserve(std::size_t{count} * 4);
    index.entries_.reserve(std::size_t{count} * 4);
    for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
        Place place;
        place.name = in.string();
        QString geoName = in.string();
        QString asciiName = in.string();
        if (geoName.isEmpty()) {
            geoName = place.name;
        }
        if (asciiName.isEmpty()) {
            asciiName = geoName;
        }
        place.latitude = std::int32_t(in.u32()) / place_table::coordinateScale;
        place.longitude = std::int32_t(in.u32()) / place_table::coordinateScale;
        const std::uint16_t region = in.u16();
        const std::uint16_t country = in.u16();
        const std::uint16_t zone = in.u16();
        const std::uint16_t department = in.u16();
        place.postalCodes = in.string();
        place.population = in.u32();
        const bool known = pick(regions, region, place.region) && country != place_table::none &&
                           pick(countries, country, place.country) && zone != place_table::none &&
                           pick(zones, zone, place.timeZoneId) &&
                           pick(departmentCodes, department, place.departmentCode) &&
                           pick(departmentNames, department, place.department);
        if (!in.ok() || !known) {
            return PlaceIndex();
        }

        index.firstName_.push_back(std::uint32_t(index.names_.size()));
        index.addName(i, place.name);
        if (geoName != place.name) {
            index.addName(i, geoName);
        }
        if (asciiName != geoName) {
            index.addName(i, asciiName);
        }
        const std::uint8_t otherCount = in.u8();
        for (std::uint8_t n = 0; n < otherCount && in.ok(); ++n) {
            index.addOtherName(i, in.string());
        }
        index.addPostalCodes(i, place.postalCodes);
        index.places_.push_back(std::move(place));
    }
    if (!in.ok() || !in.atEnd()) {
        return PlaceIndex();
    }
    index.finishIndex();
    return index;
}

} // namespace orvaline::reference
