// A time zone's offsets from UTC, as Qt gives them, asked many times over a span: a year's
// search for a planet's hours asks for some ten thousand, each of which Qt answers through a
// QDateTime and the zone's rules. Read once from the zone's transitions, they are looked up.
#pragma once

#include <QTimeZone>
#include <vector>

namespace orvaline {

class ZoneOffsets {
public:
    // Every offset asked of Qt.
    explicit ZoneOffsets(const QTimeZone& zone);
    // The offsets from `from` to `to` (POSIX seconds) read once; beyond them, asked of Qt. When
    // Qt's list of transitions does not agree with its offsets, every offset is asked of Qt.
    ZoneOffsets(const QTimeZone& zone, qint64 from, qint64 to);

    const QTimeZone& zone() const { return zone_; }
    // The offset in seconds of the zone's clock at the POSIX second, Qt's offsetFromUtc.
    int at(qint64 second) const;

private:
    int askedOfQt(qint64 second) const;

    QTimeZone zone_;
    qint64 from_ = 0;
    qint64 to_ = -1; // none read: from_ > to_
    // The offset from `from_` on, then each change: the first second of a new offset, and it.
    int firstOffset_ = 0;
    std::vector<qint64> changes_;
    std::vector<int> offsets_;
};

} // namespace orvaline
