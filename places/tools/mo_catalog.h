// Reads a compiled gettext catalogue (.mo), the form in which Debian ships the French names of
// places and countries. Only what the place-table converter needs: every message and its
// translation, plural forms and contexts left as they are stored.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace orvaline {

struct MoCatalog {
    QHash<QByteArray, QByteArray> messages; // msgid -> msgstr, both UTF-8 as stored
    QString error;                          // empty when the catalogue was read whole
};

// The header entry (empty msgid) is left out. Either byte order is accepted; any offset or
// length that points outside the data makes the whole catalogue an error, never a partial read.
MoCatalog readMoCatalog(const QByteArray& data);

} // namespace orvaline
