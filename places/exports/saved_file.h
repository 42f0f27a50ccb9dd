// Writes a file the user named, whole or not at all, and says in French why it could not be.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvaline {

// Empty when the file was written; else the message to show: the name is a folder, the folder
// is missing, the user may not write there, or the disk took less than the whole. Nothing is
// left half-written: the old file, if any, stays as it was.
QString saveWholeFile(const QString& path, const QByteArray& content);

} // namespace orvaline
