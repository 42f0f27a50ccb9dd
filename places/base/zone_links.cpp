// Reads tzdata.zi's zones and links and zone.tab's recommended ids, and follows a chain of links
// to the id tzdata uses today.
#include "base/zone_links.h"

#include <QStringView>

namespace orvaline {

ZoneLinks::ZoneLinks(const QString& tzdataZi, const QString& zoneTab) {
    for (QStringView line : QStringView(tzdataZi).split(u'\n')) {
        const auto fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() >= 2 && fields[0] == u"Z") {
            zones_.insert(fields[1].toString());
        } else if (fields.size() >= 3 && fields[0] == u"L") {
            links_.insert(fields[2].toString(), fields[1].toString());
        }
    }
    for (QStringView line : QStringView(zoneTab).split(u'\n')) {
        if (line.startsWith(u'#')) {
            continue;
        }
        const auto fields = line.split(u'\t');
        if (fields.size() >= 3) {
            recommended_.insert(fields[2].trimmed().toString());
        }
    }
}

QString ZoneLinks::current(const QString& id) const {
    QString at = id;
    // A chain longer than the number of links would be a loop in the data; stop rather than spin.
    for (qsizetype step = 0; step <= links_.size(); ++step) {
        if (zones_.contains(at) || recommended_.contains(at)) {
            return at;
        }
        const auto link = links_.constFind(at);
        if (link == links_.cend()) {
            return at;
        }
        at = link.value();
    }
    return id;
}

QStringList ZoneLinks::recommendedIds() const {
    QSet<QString> all = zones_;
    all.unite(recommended_);
    QStringList ids(all.cbegin(), all.cend());
    ids.sort();
    return ids;
}

QStringList ZoneLinks::allIds() const {
    QStringList ids = recommendedIds();
    ids.append(links_.keys());
    ids.sort();
    ids.removeDuplicates();
    return ids;
}

} // namespace orvaline
