// Qt's transitions and its offsets come from the same rules, but the offsets are what every
// other part of the program reads (the local midnight, the clock of each boundary): the list is
// used only where it agrees with them at each change and at both ends of the span.
#include "zones/zone_offsets.h"

#include <QDateTime>
#include <algorithm>

namespace orvaline {

ZoneOffsets::ZoneOffsets(const QTimeZone& zone) : zone_(zone) {}

ZoneOffsets::ZoneOffsets(const QTimeZone& zone, qint64 from, qint64 to) : zone_(zone) {
    if (!zone_.isValid() || from > to) {
        return;
    }
    firstOffset_ = askedOfQt(from);
    int last = firstOffset_;
    if (zone_.hasTransitions()) {
        const QTimeZone::OffsetDataList transitions =
            zone_.transitions(QDateTime::fromSecsSinceEpoch(from + 1, QTimeZone::utc()),
                              QDateTime::fromSecsSinceEpoch(to, QTimeZone::utc()));
        for (const QTimeZone::OffsetData& transition : transitions) {
            const qint64 second = transition.atUtc.toSecsSinceEpoch();
            if (second <= from || second > to || transition.offsetFromUtc == last) {
                continue; // a change of name or of summer time alone leaves the clock as it was
            }
            if (askedOfQt(second) != transition.offsetFromUtc || askedOfQt(second - 1) != last) {
                changes_.clear();
                offsets_.clear();
                return;
            }
            changes_.push_back(second);
            offsets_.push_back(transition.offsetFromUtc);
            last = transition.offsetFromUtc;
        }
    }
    if (askedOfQt(to) != last) {
        changes_.clear();
        offsets_.clear();
        return;
    }
    from_ = from;
    to_ = to;
}

int ZoneOffsets::askedOfQt(qint64 second) const {
    static const QTimeZone utc = QTimeZone::utc();
    return zone_.offsetFromUtc(QDateTime::fromSecsSinceEpoch(second, utc));
}

int ZoneOffsets::at(qint64 second) const {
    if (second < from_ || second > to_) {
        return askedOfQt(second);
    }
    const auto after = std::upper_bound(changes_.begin(), changes_.end(), second);
    return after == changes_.begin() ? firstOffset_ : offsets_[(after - changes_.begin()) - 1];
}

} // namespace orvaline
