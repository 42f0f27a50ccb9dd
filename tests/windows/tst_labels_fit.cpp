// No label of the three windows is cut, whatever fonts the machine has. Each label's text is
// drawn again, unclipped and with the label's font, and its ink must lie inside the part of the
// label that shows: inside its container, and left of any control laid over it. ctest runs this
// suite with the machine's fonts, with DejaVu as the only faces (a machine without Liberation,
// where the input window's questions must shrink to fit) and with URW Gothic alone.
#include "gui_test_support.h"
#include "main/form1.h"
#include "main/ruler_column.h"
#include "widgets/window_fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <algorithm>

using namespace guitest;

namespace {

// The font family every text must be in, when the suite runs with stand-in fonts only.
QString expectedFamily() {
    return qEnvironmentVariable("ORVALINE_EXPECTED_FONT_FAMILY");
}

// Set when the stand-in font is too wide for the input window's questions at the size asked.
bool questionsMustShrink() {
    return qEnvironmentVariableIsSet("ORVALINE_QUESTIONS_MUST_SHRINK");
}

QStringList rulerRowsOf(const orvaline::RulerColumn* column) {
    QStringList names;
    for (int row = 1; row <= orvaline::RulerColumn::rowCount; ++row) {
        const auto* label = column->findChild<QLabel*>(QStringLiteral("row%1").arg(row));
        names.append(label ? label->text() : QString());
    }
    return names;
}

// The part of the label that shows: inside its container, and left of a control that lies over
// its right end (one created after it, and so in front of it, covering its whole height).
QRect shownPart(const QLabel* label) {
    const QWidget* container = label->parentWidget();
    QRect shown = label->geometry().intersected(container->rect());
    const QObjectList& siblings = container->children();
    for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
        if (!sibling || !sibling->isVisible()) {
            continue;
        }
        const QRect over = sibling->geometry();
        if (over.top() <= shown.top() && over.bottom() >= shown.bottom() &&
            over.left() > shown.left() && over.left() <= shown.right() &&
            over.right() >= shown.right()) {
            shown.setRight(over.left() - 1);
        }
    }
    return shown.translated(-label->pos());
}

// Where the text puts ink when drawn as the label draws it but without any clip, in the label's
// coordinates; a null rectangle when it puts none. A pixel counts once the text covers half of
// it: the faint fringe that antialiasing lays round a glyph's edge carries none of the text.
QRect inkOf(const QLabel* label) {
    constexpr int halfCovered = 128;
    const QRect box = label->contentsRect();
    const int margin = 200;
    QImage image(box.width() + 2 * margin, box.height() + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    int flags = int(label->alignment()) | Qt::TextDontClip;
    if (label->wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    // Drawn in the label's box but not clipped to it: what runs over shows.
    painter.drawText(QRect(margin, margin, box.width(), box.height()), flags, label->text());
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= halfCovered) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.isNull() ? ink : ink.translated(box.topLeft() - QPoint(margin, margin));
}

QStringList cutLabels(QWidget* window) {
    QStringList cut;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window)) {
            continue;
        }
        const QRect ink = inkOf(label);
        const QRect shown = shownPart(label);
        if (!ink.isNull() && !shown.contains(ink)) {
            cut.append(
                QStringLiteral("%1 \"%2\" (%3 %4 pt): ink %5,%6 %7x%8 outside %9,%10 %11x%12")
                    .arg(label->objectName(), label->text(), QFontInfo(label->font()).family())
                    .arg(label->font().pointSizeF())
                    .arg(ink.x())
                    .arg(ink.y())
                    .arg(ink.width())
                    .arg(ink.height())
                    .arg(shown.x())
                    .arg(shown.y())
                    .arg(shown.width())
                    .arg(shown.height()));
        }
    }
    return cut;
}

} // namespace

class LabelsFitTest : public GuiTestCase {
    Q_OBJECT

private slots:

    void nothingIsCut_data();
    void nothingIsCut();
    void questionsShrinkForAWiderFont();
    void rulerColumnShrinksNamesTooWide_data();
    void rulerColumnShrinksNamesTooWide();
};

void LabelsFitTest::nothingIsCut_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window, showing the first example day") << "Form1";
    QTest::newRow("input window") << "Form2";
    QTest::newRow("About window") << "Form3";
}

void LabelsFitTest::nothingIsCut() {
    QFETCH(QString, window);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    fillEntry(form2, "06", "30", "19", "00", "Lundi");
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    QWidget* shown = form1;
    if (window == QLatin1String("Form2")) {
        shown = form2;
    } else if (window == QLatin1String("Form3")) {
        shown = openAboutWindow(form1);
    }
    QVERIFY(shown);

    const QList<QLabel*> labels = shown->findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    if (!expectedFamily().isEmpty()) {
        // The suite really runs with the stand-in fonts.
        for (const QLabel* label : labels) {
            const QString family = QFontInfo(label->font()).family();
            QVERIFY2(family.startsWith(expectedFamily()),
                     qPrintable(label->objectName() + QStringLiteral(" is in ") + family));
        }
    }
    const QStringList cut = cutLabels(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

void LabelsFitTest::questionsShrinkForAWiderFont() {
    if (!questionsMustShrink()) {
        return; // with the fonts the windows were fitted with, the questions keep their size
    }
    QWidget* form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    for (const char* name : {"Label1", "Label2"}) {
        auto* question = form2->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY(question);
        QVERIFY2(question->font().pointSizeF() < 8.25,
                 qPrintable(QStringLiteral("%1 keeps %2 points in %3")
                                .arg(QString::fromLatin1(name))
                                .arg(question->font().pointSizeF())
                                .arg(QFontInfo(question->font()).family())));
    }
}

void LabelsFitTest::rulerColumnShrinksNamesTooWide_data() {
    QTest::addColumn<int>("percent"); // of the width that the widest name needs
    QTest::newRow("a little too narrow") << 97;
    QTest::newRow("a third too narrow") << 67;
}

// No stand-in font here is too wide for the main window's columns, so a column is made too
// narrow for the font instead.
void LabelsFitTest::rulerColumnShrinksNamesTooWide() {
    QFETCH(int, percent);
    QWidget container;
    container.resize(200, 400);
    const int rowHeight = 24;
    const QFont asked = orvaline::arialBlackFont(12.75);
    const QFontMetrics metrics(asked);
    int widest = 0;
    for (const char* planet :
         {"Saturne", "Jupiter", "Mars", "Soleil", "V\u00e9nus", "Mercure", "Lune"}) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(planet)));
    }
    const int width = widest * percent / 100;
    auto* column = new orvaline::RulerColumn(
        QStringLiteral("Planètes"), QRect(0, 0, width, rowHeight * 12), rowHeight, &container);
    column->showRulers(orvaline::Planet::Saturne);
    QVERIFY2(column->font().pointSizeF() < asked.pointSizeF(),
             qPrintable(QString::number(column->font().pointSizeF())));
    // Every name shows whole in its row.
    QCOMPARE(rulerRowsOf(column), dayRulerTextOf(QStringLiteral("Samedi")).split(QLatin1Char(' ')));
    QStringList cut;
    for (QLabel* row : column->findChildren<QLabel*>()) {
        const QRect ink = inkOf(row);
        if (!ink.isNull() && !shownPart(row).contains(ink)) {
            cut.append(row->text());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

QTEST_MAIN(LabelsFitTest)
#include "tst_labels_fit.moc"
