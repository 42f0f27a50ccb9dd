// Qt lists only the ids of zone.tab, so that 179 names of the tz database (US/Eastern,
// Europe/Kiev, Etc/GMT+5...) would be refused although the system knows them; the links of
// tzdata.zi bring them in. Whether Qt builds a valid zone from an id is asked only of the one
// typed: asked of all a thousand, it would cost a tenth of a second at the first press.
#include "zones/time_zone_catalog.h"

#include "base/zone_links.h"
#include "list/place_index.h"

#include <QFile>
#include <QTimeZone>
#include <algorithm>
#include <vector>

namespace orvaline {

namespace {

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The Levenshtein distance, in one row of the table.
qsizetype editDistance(QStringView a, QStringView b) {
    std::vector<qsizetype> row(static_cast<std::size_t>(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j) {
        row[static_cast<std::size_t>(j)] = j;
    }
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const qsizetype above = row[at];
            row[at] =
                std::min({above + 1, row[at - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// A slip is a few keys: one in a short id, one more for every eight characters.
qsizetype mostEdits(QStringView typed) {
    return 1 + typed.size() / 8;
}

constexpr qsizetype mostSuggestions = 3;

} // namespace

TimeZoneCatalog::TimeZoneCatalog(const QStringList& offered, const QString& tzdataZi,
                                 const QString& zoneTab) {
    const auto add = [this](const QString& name, const QString& id) {
        const QString key = name.toCaseFolded();
        if (!canonical_.contains(key)) {
            canonical_.insert(key, id);
        }
    };
    QHash<QString, QString> offeredByKey;
    for (const QString& id : offered) {
        offeredByKey.insert(id.toCaseFolded(), id);
        add(id, id);
    }
    // Where a link leads is spelled as the completer spells it, when it offers that id.
    const auto shown = [&offeredByKey](const QString& id) {
        return offeredByKey.value(id.toCaseFolded(), id);
    };
    const ZoneLinks links(tzdataZi, zoneTab);
    for (const QString& name : links.allIds()) {
        add(name, shown(links.current(name)));
    }
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const QString name = QString::fromUtf8(id);
        add(name, shown(links.current(name)));
    }
}

QString zoneIdText(const QTimeZone& zone) {
    return QString::fromUtf8(zone.id());
}

const TimeZoneCatalog& TimeZoneCatalog::system() {
    static const TimeZoneCatalog catalog(knownTimeZoneIds(),
                                         readText(QStringLiteral(ORVALINE_TZDATA_ZI_FILE)),
                                         readText(QStringLiteral(ORVALINE_ZONE_TAB_FILE)));
    return catalog;
}

QString TimeZoneCatalog::systemCanonicalId(QStringView typed) {
    // The ids the completer offers, each its own canonical form: the one a pick or the completer
    // writes is read without the whole catalogue, whose building reads tzdata's source.
    static const QStringList offered = [] {
        QStringList ids = knownTimeZoneIds();
        ids.sort();
        return ids;
    }();
    const QStringView id = typed.trimmed();
    const auto found = std::lower_bound(offered.cbegin(), offered.cend(), id,
                                        [](const QString& a, QStringView b) { return a < b; });
    if (found != offered.cend() && *found == id) {
        return *found;
    }
    return system().canonicalId(typed);
}

QString TimeZoneCatalog::canonicalId(QStringView typed) const {
    const QStringView id = typed.trimmed();
    if (id.isEmpty() || id.size() > longestZoneId) {
        return {};
    }
    return canonical_.value(id.toString().toCaseFolded());
}

QStringList TimeZoneCatalog::closestIds(QStringView typed) const {
    const QStringView id = typed.trimmed();
    if (id.isEmpty() || id.size() > longestZoneId) {
        return {};
    }
    const QString key = id.toString().toCaseFolded();
    qsizetype best = mostEdits(id);
    QStringList closest;
    for (auto it = canonical_.cbegin(); it != canonical_.cend(); ++it) {
        // No name is closer than its difference in length.
        if (std::abs(it.key().size() - key.size()) > best) {
            continue;
        }
        const qsizetype distance = editDistance(key, it.key());
        if (distance > best) {
            continue;
        }
        if (distance < best) {
            best = distance;
            closest.clear();
        }
        if (!closest.contains(it.value())) {
            closest.append(it.value());
        }
    }
    closest.sort();
    return closest.mid(0, mostSuggestions);
}

} // namespace orvaline
