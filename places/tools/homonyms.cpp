// Keeps one of a place listed twice and labels apart the distinct places of one name in a region.
#include "tools/homonyms.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

using Groups = QHash<QString, std::vector<std::size_t>>;

// The rows that share a key, in the rows' order (most populous first).
template <typename Key> Groups groupsOf(const std::vector<TableRow>& rows, Key key) {
    Groups groups;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        groups[key(rows[i])].push_back(i);
    }
    return groups;
}

bool closeBy(const TableRow& a, const TableRow& b) {
    return std::abs(a.latitude - b.latitude) < 0.1 && std::abs(a.longitude - b.longitude) < 0.1;
}

} // namespace

std::size_t separateHomonyms(std::vector<TableRow>& rows) {
    // Two communes facing each other across a river (Seyssel of the Ain and of the Haute-Savoie)
    // are two places, however close: only rows of one department merge.
    const Groups sameDepartment = groupsOf(
        rows, [](const TableRow& row) { return row.label() + u'\t' + row.departmentCode; });
    std::vector<bool> dropped(rows.size(), false);
    for (const auto& group : sameDepartment) {
        std::vector<std::size_t> kept;
        for (std::size_t i : group) {
            if (std::any_of(kept.begin(), kept.end(),
                            [&](std::size_t k) { return closeBy(rows[k], rows[i]); })) {
                dropped[i] = true;
            } else {
                kept.push_back(i);
            }
        }
    }
    std::vector<TableRow> remaining;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!dropped[i]) {
            remaining.push_back(std::move(rows[i]));
        }
    }
    const std::size_t merged = rows.size() - remaining.size();
    rows = std::move(remaining);

    // A department is what a French user tells such places apart by.
    for (const auto& group : groupsOf(rows, [](const TableRow& row) { return row.label(); })) {
        const bool departmentsDiffer = std::any_of(group.begin(), group.end(), [&](std::size_t i) {
            return rows[i].department != rows[group.front()].department;
        });
        if (!departmentsDiffer) {
            continue;
        }
        for (std::size_t i : group) {
            TableRow& row = rows[i];
            if (!row.department.isEmpty() && row.department != row.region) {
                row.region = row.region.isEmpty()
                                 ? row.department
                                 : row.department + QStringLiteral(", ") + row.region;
            }
        }
    }
    // Those still alike (one department, or none) by where they lie.
    for (const auto& group : groupsOf(rows, [](const TableRow& row) { return row.label(); })) {
        if (group.size() < 2) {
            continue;
        }
        for (std::size_t i : group) {
            TableRow& row = rows[i];
            const QString where = coordinateText(row.latitude, CoordinateAxis::Latitude, 2) + u' ' +
                                  coordinateText(row.longitude, CoordinateAxis::Longitude, 2);
            row.region =
                row.region.isEmpty() ? where : row.region + QStringLiteral(" (") + where + u')';
        }
    }
    return merged;
}

} // namespace orvaline
