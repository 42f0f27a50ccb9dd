// A printed week or month, made as "Enregistrer en PDF…" makes it and read back with poppler's
// pdftotext and pdfinfo, as a user's viewer reads it: every time and ruler of a day equal to that
// day's table, the night's hours after midnight named with their calendar day, the clock change on
// its day, a week on one page and a month on five at most; a sunset or next sunrise off its plain
// date named with its calendar day (instants in tests/fixtures/sun: Tromsø, 17/05/2027, sunset
// 0:19:18 on the 18th; Vorkouta, 19/07/2027, sunrise 23:58:39, sunset 21:35:33 on the 20th, next
// sunrise 0:05:27 on the 21st).
#include "city/hour_pages.h"
#include "hours/sky_hour_table.h"
#include "orvaline/rulers.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using orvaline::PrintSpan;

Q_DECLARE_METATYPE(PrintSpan)
Q_DECLARE_METATYPE(orvaline::ComputedPlace)

namespace {

const orvaline::ComputedPlace paris{
    QStringLiteral("Paris"), {48.8534, 2.3488}, QTimeZone(QByteArrayLiteral("Europe/Paris"))};

struct ReadPdf {
    QString text;
    int pages = 0;
};

// poppler-utils' programs, from the PATH.
QString poppler(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

// The document through pdftotext -raw (the text in the order it was drawn) and pdfinfo.
ReadPdf readBack(const QByteArray& pdf) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        return {};
    }
    file.close();
    ReadPdf read;
    QProcess text;
    text.start(poppler(QStringLiteral("pdftotext")),
               {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                QStringLiteral("-")});
    text.waitForFinished(30000);
    read.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess info;
    info.start(poppler(QStringLiteral("pdfinfo")), {path});
    info.waitForFinished(30000);
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    read.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    return read;
}

QString weekdayName(QDate date) {
    static const QStringList names{"lundi",    "mardi",  "mercredi", "jeudi",
                                   "vendredi", "samedi", "dimanche"};
    return names[date.dayOfWeek() - 1];
}

// The text of one day's block: from its heading to the next day's.
QString dayBlock(const QString& text, QDate date) {
    const QString heading = weekdayName(date) + QLatin1Char(' ') +
                            date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" \u2014");
    const qsizetype from = text.indexOf(heading);
    if (from < 0) {
        return {};
    }
    const QDate next = date.addDays(1);
    qsizetype to =
        text.indexOf(weekdayName(next) + QLatin1Char(' ') +
                         next.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" \u2014"),
                     from + 1);
    return text.mid(from, to < 0 ? -1 : to - from);
}

// "8 h 44 Vénus" for each of the 24 hours, as the table of that date has them.
QStringList tableHours(QDate date) {
    const orvaline::SkyHourTable sky = orvaline::computeSkyHourTable(paris.where, paris.zone, date);
    QStringList hours;
    const QStringList day =
        QString::fromStdU16String(sky.table.dayRulerText).split(QLatin1Char(' '));
    const QStringList night =
        QString::fromStdU16String(sky.table.nightRulerText).split(QLatin1Char(' '));
    for (int k = 0; k < 12; ++k) {
        const auto& b = sky.table.dayBoundaries[static_cast<std::size_t>(k)];
        hours.append(QStringLiteral("%1 h %2 %3")
                         .arg(b.hour.displayText())
                         .arg(b.minute.numericValue(), 2, 'f', 0, QLatin1Char('0'))
                         .arg(day[k]));
    }
    for (int k = 0; k < 12; ++k) {
        const auto& b = sky.table.nightBoundaries[static_cast<std::size_t>(k)];
        hours.append(QStringLiteral("%1 h %2 %3")
                         .arg(b.hour.displayText())
                         .arg(b.minute.numericValue(), 2, 'f', 0, QLatin1Char('0'))
                         .arg(night[k]));
    }
    return hours;
}

// The hours as the page gives them: after "Jour" and "Nuit", each time followed by its ruler.
QStringList printedHours(const QString& block) {
    static const QRegularExpression hour(QStringLiteral(
        "(\\d{1,2} h \\d{2})\\s+(Saturne|Jupiter|Mars|Soleil|V\u00e9nus|Mercure|Lune)"));
    QStringList hours;
    const qsizetype grid = block.indexOf(QRegularExpression(QStringLiteral("\\bJour\\b")));
    if (grid < 0) {
        return hours;
    }
    for (const QRegularExpressionMatch& m : hour.globalMatch(block.mid(grid))) {
        hours.append(m.captured(1) + QLatin1Char(' ') + m.captured(2));
    }
    return hours;
}

} // namespace

class PrintedPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTimeAsItsTable_data();
    void everyTimeAsItsTable();
    void pageCount_data();
    void pageCount();
    void polarDaysHaveTheirMoon();
    void sunTimesNameTheirDay_data();
    void sunTimesNameTheirDay();
};

void PrintedPagesTest::initTestCase() {
    for (const char* program : {"pdftotext", "pdfinfo"}) {
        QVERIFY2(!poppler(QString::fromLatin1(program)).isEmpty(),
                 "pdftotext and pdfinfo come with the Debian package poppler-utils "
                 "(packaging/test-deps.txt)");
    }
}

void PrintedPagesTest::everyTimeAsItsTable_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("changeDay"); // invalid: none that week
    QTest::addColumn<QString>("change");
    QTest::newRow("a winter week") << QDate(2027, 1, 1) << QDate() << QString();
    QTest::newRow("the week summer time begins")
        << QDate(2027, 3, 22) << QDate(2027, 3, 28)
        << QStringLiteral("passage \u00e0 l'heure d'\u00e9t\u00e9 (2 h 00 \u2192 3 h 00)");
    QTest::newRow("the week summer time ends")
        << QDate(2027, 10, 27) << QDate(2027, 10, 31)
        << QStringLiteral("passage \u00e0 l'heure d'hiver (3 h 00 \u2192 2 h 00)");
}

void PrintedPagesTest::everyTimeAsItsTable() {
    QFETCH(QDate, first);
    QFETCH(QDate, changeDay);
    QFETCH(QString, change);
    const ReadPdf read =
        readBack(orvaline::pdfDocument(orvaline::printedPeriod(paris, first, PrintSpan::Week)));
    QCOMPARE(read.pages, 1);
    QVERIFY(read.text.contains(QStringLiteral("Heures plan\u00e9taires \u2014 Paris")));
    for (int i = 0; i < 7; ++i) {
        const QDate date = first.addDays(i);
        const QString block = dayBlock(read.text, date);
        QVERIFY2(!block.isEmpty(), qPrintable(date.toString()));
        QCOMPARE(printedHours(block), tableHours(date));
        // A night in Paris always runs past midnight: its last hours are dated.
        const QDate next = date.addDays(1);
        QVERIFY2(block.contains(QStringLiteral("apr\u00e8s minuit (cases gris\u00e9es) : ") +
                                weekdayName(next) + QLatin1Char(' ') +
                                next.toString(QStringLiteral("dd/MM/yyyy"))),
                 qPrintable(block));
        QCOMPARE(block.contains(QStringLiteral("passage \u00e0 l'heure")), date == changeDay);
        if (date == changeDay) {
            QVERIFY2(block.contains(change), qPrintable(block));
        }
        QVERIFY2(block.contains(QStringLiteral("Lune au lever : ")), qPrintable(block));
    }
}

void PrintedPagesTest::pageCount_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<PrintSpan>("span");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("pages");
    QTest::newRow("a week") << QDate(2027, 6, 21) << PrintSpan::Week << 7 << 1;
    QTest::newRow("January, 31 days") << QDate(2027, 1, 1) << PrintSpan::Month << 31 << 5;
    QTest::newRow("from 15 February, 28 days") << QDate(2027, 2, 15) << PrintSpan::Month << 28 << 4;
    QTest::newRow("the last month computed, cut at 31/12/2100")
        << QDate(2100, 12, 10) << PrintSpan::Month << 22 << 4;
}

void PrintedPagesTest::pageCount() {
    QFETCH(QDate, first);
    QFETCH(PrintSpan, span);
    QFETCH(int, days);
    QFETCH(int, pages);
    const orvaline::PrintedPeriod period = orvaline::printedPeriod(paris, first, span);
    QCOMPARE(period.days.size(), days);
    const ReadPdf read = readBack(orvaline::pdfDocument(period));
    QCOMPARE(read.pages, pages);
    QVERIFY(read.text.contains(QStringLiteral("page %1 sur %1").arg(pages)));
}

// Tromsø's midnight sun: no hours, but the Moon, at each date's start, as the city window gives
// it on such a day.
void PrintedPagesTest::polarDaysHaveTheirMoon() {
    const orvaline::ComputedPlace tromso{QStringLiteral("Troms\u00f8"),
                                         {69.6496, 18.957},
                                         QTimeZone(QByteArrayLiteral("Europe/Oslo"))};
    const QDate first(2027, 6, 21);
    const ReadPdf read =
        readBack(orvaline::pdfDocument(orvaline::printedPeriod(tromso, first, PrintSpan::Week)));
    for (int i = 0; i < 7; ++i) {
        const QString block = dayBlock(read.text, first.addDays(i));
        QVERIFY2(block.contains(
                     QStringLiteral("pas d'heures plan\u00e9taires : le soleil ne se couche pas")),
                 qPrintable(block));
        QVERIFY2(block.contains(QStringLiteral("Lune \u00e0 minuit : ")), qPrintable(block));
    }
    // Two days after the full moon of 19/06/2027, the Moon wanes, at midnight in Capricorne.
    const QString monday = dayBlock(read.text, first);
    QVERIFY2(monday.contains(QStringLiteral(
                 "Lune \u00e0 minuit : d\u00e9croissante, \u00e9clair\u00e9e \u00e0 97 %, en "
                 "Capricorne")),
             qPrintable(monday));
}

void PrintedPagesTest::sunTimesNameTheirDay_data() {
    QTest::addColumn<orvaline::ComputedPlace>("place");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sun");
    QTest::newRow("an ordinary day, no day named")
        << paris << QDate(2027, 6, 21)
        << QStringLiteral("lever 5 h 47 \u00b7 coucher 21 h 58 \u00b7 lever suivant 5 h 47");
    QTest::newRow("Troms\u00f8, a sunset after midnight")
        << orvaline::ComputedPlace{QStringLiteral("Troms\u00f8"),
                                   {69.6496, 18.957},
                                   QTimeZone(QByteArrayLiteral("Europe/Oslo"))}
        << QDate(2027, 5, 17)
        << QStringLiteral("lever 1 h 21 \u00b7 coucher mardi 18/05 0 h 19 \u00b7 lever suivant "
                          "1 h 01");
    QTest::newRow("Vorkouta, a next sunrise two dates later")
        << orvaline::ComputedPlace{QStringLiteral("Vorkouta"),
                                   {67.4974, 64.0603},
                                   QTimeZone(QByteArrayLiteral("Europe/Moscow"))}
        << QDate(2027, 7, 19)
        << QStringLiteral("lever 23 h 59 \u00b7 coucher mardi 20/07 21 h 36 \u00b7 lever "
                          "suivant mercredi 21/07 0 h 05");
}

void PrintedPagesTest::sunTimesNameTheirDay() {
    QFETCH(orvaline::ComputedPlace, place);
    QFETCH(QDate, date);
    QFETCH(QString, sun);
    const ReadPdf read =
        readBack(orvaline::pdfDocument(orvaline::printedPeriod(place, date, PrintSpan::Week)));
    const QString block = dayBlock(read.text, date);
    QVERIFY2(block.contains(sun), qPrintable(block));
}

QTEST_MAIN(PrintedPagesTest)
#include "tst_printed_pages.moc"
