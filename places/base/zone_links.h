// Maps outdated time-zone ids (Asia/Calcutta, Europe/Kiev) to the ids that tzdata uses today,
// so that the place table only holds current ids.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace orvaline {

class ZoneLinks {
public:
    // tzdataZi: the text of tzdata.zi ("Z name ..." zones, "L target name" links);
    // zoneTab: the text of zone.tab, whose third column lists the ids tzdata still recommends
    // for each country, some of them links (Europe/Bratislava) that must not be replaced.
    ZoneLinks(const QString& tzdataZi, const QString& zoneTab);

    // The current id for `id`: itself when it is a zone or a recommended id, else where its
    // chain of links ends. An id tzdata does not know comes back unchanged.
    QString current(const QString& id) const;

    // Every id worth offering for completion: the recommended ones and every zone.
    QStringList recommendedIds() const;
    // Every name tzdata knows: its zones, its links and its recommended ids.
    QStringList allIds() const;

private:
    QSet<QString> zones_;
    QSet<QString> recommended_;
    QHash<QString, QString> links_; // link name -> target
};

} // namespace orvaline
