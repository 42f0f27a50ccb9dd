// QSaveFile writes beside the file and renames only once every byte is on disk, so a full disk
// or a failure midway leaves what was there before. Why it failed is told from what the path is
// rather than from the system's English error text.
#include "exports/saved_file.h"

#include "requests/city_refusals.h"

#include <QFileInfo>
#include <QSaveFile>

namespace orvaline {

QString saveWholeFile(const QString& path, const QByteArray& content) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return QStringLiteral("%1 est un dossier : choisissez un nom de fichier.")
            .arg(quotedText(path));
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) {
        return QStringLiteral("Le dossier %1 n'existe pas : rien n'a \u00e9t\u00e9 \u00e9crit.")
            .arg(quotedText(folder.filePath()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!folder.isWritable() || (info.exists() && !info.isWritable())) {
            return QStringLiteral("Vous n'avez pas le droit d'\u00e9crire %1 : rien n'a "
                                  "\u00e9t\u00e9 \u00e9crit.")
                .arg(quotedText(path));
        }
        return QStringLiteral("Le fichier %1 n'a pas pu \u00eatre ouvert : rien n'a "
                              "\u00e9t\u00e9 \u00e9crit.")
            .arg(quotedText(path));
    }
    if (file.write(content) != content.size() || !file.commit()) {
        return QStringLiteral("Le fichier %1 n'a pas pu \u00eatre \u00e9crit en entier (le disque "
                              "est peut-\u00eatre plein) : rien n'a \u00e9t\u00e9 \u00e9crit.")
            .arg(quotedText(path));
    }
    return {};
}

} // namespace orvaline
