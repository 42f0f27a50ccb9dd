// Every time-zone id the system's tz database knows, links and old names included, for reading
// the "Fuseau horaire" field in any case and for suggesting the ids closest to an unknown one.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

class QTimeZone;

namespace orvaline {

// Longer than any id of the tz database (the longest, America/Argentina/ComodRivadavia, has 32
// characters): a longer text names no zone.
inline constexpr qsizetype longestZoneId = 64;

// A zone's id as the program shows it: "Europe/Paris".
QString zoneIdText(const QTimeZone& zone);

class TimeZoneCatalog {
public:
    // The ids the completer offers (offered, as spelled there), those of Qt and those of the tz
    // database's source (tzdataZi: the text of tzdata.zi, zoneTab: that of zone.tab).
    TimeZoneCatalog(const QStringList& offered, const QString& tzdataZi, const QString& zoneTab);
    // Built once from the program's list and /usr/share/zoneinfo.
    static const TimeZoneCatalog& system();

    // The id to use and show for a typed one, case and surrounding blanks ignored: an offered id
    // as the completer spells it, else where a link or an old name leads today (Asia/Calcutta:
    // Asia/Kolkata). Empty for a text that names no id.
    QString canonicalId(QStringView typed) const;
    // system().canonicalId(typed), without building the catalogue for an id offered as spelled.
    static QString systemCanonicalId(QStringView typed);
    // For an unknown id, the known ids at the fewest edits from it (case ignored), if few enough
    // to be a slip: at most three, in alphabetical order, each in its canonical form.
    QStringList closestIds(QStringView typed) const;

private:
    QHash<QString, QString> canonical_; // case-folded name -> canonical id
};

} // namespace orvaline
