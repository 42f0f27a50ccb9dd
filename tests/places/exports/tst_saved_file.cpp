// A file the user names is written whole or not at all, and a refusal says why in French.
#include "exports/saved_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Runs saveWholeFile once per data row, each time in a fresh temporary folder that already holds a
// subfolder and an older file. An empty answer means success, and the file is then read back byte
// for byte. Otherwise the answer must match the row's French message, and the older file must
// still be the only file in the folder.
class SavedFileTest : public QObject {
    Q_OBJECT

private slots:
    void writesOrSaysWhy_data();
    void writesOrSaysWhy();
};

void SavedFileTest::writesOrSaysWhy_data() {
    QTest::addColumn<QString>("name");    // within a fresh folder
    QTest::addColumn<QString>("message"); // "%1" stands for the path, quoted
    QTest::addColumn<bool>("folderReadOnly");
    QTest::newRow("a new file") << "heures.ics" << QString() << false;
    QTest::newRow("an older file replaced") << "ancien.ics" << QString() << false;
    QTest::newRow("a folder")
        << "dossier"
        << "\u00ab\u00a0%1\u00a0\u00bb est un dossier : choisissez un nom de fichier." << false;
    // The message names the missing folder, not the file asked for.
    QTest::newRow("a missing folder")
        << "absent/heures.ics"
        << "Le dossier \u00ab\u00a0%1\u00a0\u00bb n'existe pas : rien n'a \u00e9t\u00e9 \u00e9crit."
        << false;
    QTest::newRow("no right to write there")
        << "heures.ics"
        << "Vous n'avez pas le droit d'\u00e9crire \u00ab\u00a0%1\u00a0\u00bb : rien n'a "
           "\u00e9t\u00e9 "
           "\u00e9crit."
        << true;
}

void SavedFileTest::writesOrSaysWhy() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, folderReadOnly);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir(root.path()).mkdir(QStringLiteral("dossier"));
    const QString path = root.filePath(name);
    {
        // The inner scope closes the file, flushing its text to disk before the save.
        QFile older(root.filePath(QStringLiteral("ancien.ics")));
        QVERIFY(older.open(QIODevice::WriteOnly));
        // These 67 bytes outlast the 32 saved over them, so a save that failed to truncate would
        // leave a tail and fail the comparison.
        older.write("une version plus longue que la suivante, qui doit disparaitre toute");
    }
    if (folderReadOnly) {
        // Permission bits don't stop root, so the expected refusal would never come.
        if (geteuid() == 0) {
            QSKIP("the superuser may write anywhere");
        }
        QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const QByteArray content("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    const QString answer = orvaline::saveWholeFile(path, content);
    // Restored before any check, since a failing QCOMPARE returns at once and QTemporaryDir needs
    // write permission to remove the contents.
    QFile::setPermissions(root.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (message.isEmpty()) {
        QCOMPARE(answer, QString());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), content);
    } else {
        // For "absent/heures.ics" this gives the path of "absent"; other rows show the full path.
        const QString shown =
            name.contains(QLatin1Char('/')) ? root.filePath(QStringLiteral("absent")) : path;
        QCOMPARE(answer, message.arg(shown));
        // Nothing half-written beside it either.
        QCOMPARE(QDir(root.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("ancien.ics")});
    }
}

QTEST_APPLESS_MAIN(SavedFileTest)
#include "tst_saved_file.moc"
