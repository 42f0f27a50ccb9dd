// The About window: created by the first "?", centred, without a title
// bar; hidden by "Fermer" and shown again unchanged; one instance only; every text character for
// character; its focus and keys; the banner from the resources; the icons of the other two
// windows; and "Quitter" in each state of the About window.
#include "gui_test_support.h"
#include "main/form1.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace guitest;

namespace {

// Gives null both for a null window and for a window without the button, so a caller can check one
// result for both. The search goes through all levels of children, which it must: the button sits
// in the client area, not directly in the window.
QPushButton* fermer(QWidget* form3) {
    return form3 ? form3->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
}

// Everything the About window shows and where, for "unchanged" checks.
QStringList contents(QWidget* form3) {
    // Unlike fermer(), this needs a window that exists: it reads the frame without a check.
    QStringList lines = snapshot(form3);
    // With the frame's place as the first line, two lists differ when the window has merely moved,
    // even if nothing inside it has changed.
    lines.prepend(QStringLiteral("frame at %1,%2")
                      .arg(form3->frameGeometry().x())
                      .arg(form3->frameGeometry().y()));
    return lines;
}

} // namespace

// Most tests open the About window from the main window of session_, act on it, and compare lists
// or pixels taken before and after. They need a session in which no About window exists yet: the
// first test and the "never" row of the last one check that outright. Qt Test calls a slot ending
// in _data first and then runs its namesake once for each row. QVERIFY and QCOMPARE only leave the
// function they stand in, so helpers hand back a problem text, empty when all went well, for the
// test to check.
class AboutWindowTest : public GuiTestCase {
    Q_OBJECT

private slots:

    void createdByTheFirstQuestionMark();
    void frameless420x308WithABorder();
    void centredOnTheScreen();
    void fermerHidesIt();
    void nextQuestionMarkShowsItUnchanged();
    void oneInstanceOnly_data();
    void oneInstanceOnly();
    void texts_data();
    void texts();
    void contactAddressAndNotice();
    void controlGeometry_data();
    void controlGeometry();
    void fontsAndColours();
    void focusOnTheBannerThenTab();
    void enterAndEscapeDoNotCloseIt_data();
    void enterAndEscapeDoNotCloseIt();
    void clicksOutsideFermerDoNothing_data();
    void clicksOutsideFermerDoNothing();
    void otherWindowsStayUsable();
    void closeKeystrokeDiscardsIt();
    void bannerFromTheResources();
    void iconsOfTheMainAndInputWindows();
    void questionMarkAtTheSunsSizes_data();
    void questionMarkAtTheSunsSizes();
    void bannerNotPaintedOver();
    void quitterInEveryStateOfTheAboutWindow_data();
    void quitterInEveryStateOfTheAboutWindow();
};

// Checks that neither secondary window exists before the first "?", then that one press makes
// exactly one window named Form3. It must be non-modal, or the main and input windows could not be
// used beside it.
void AboutWindowTest::createdByTheFirstQuestionMark() {
    // Nothing but the main window at start.
    QVERIFY(!aboutWindow());
    QVERIFY(!inputWindow());
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    QCOMPARE(topLevelsNamed(QStringLiteral("Form3")).size(), 1);
    QVERIFY(form3->isVisible());
    QCOMPARE(form3->windowModality(), Qt::NonModal);
    // A newly shown About window opens in front and active.
    QVERIFY(QTest::qWaitForWindowActive(form3));
    QCOMPARE(QApplication::activeWindow(), form3);
}

// At 15 twips a pixel the client area is 6300 / 15 = 420 by 4620 / 15 = 308 pixels; one pixel of
// border on each side makes the window 422 x 310 and puts the client area at 1,1.
void AboutWindowTest::frameless420x308WithABorder() {
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    const Qt::WindowFlags flags = form3->windowFlags();
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(form3->windowTitle().isEmpty());
    // 6300 x 4620 twips of client area inside a border of one pixel that the window draws.
    QCOMPARE(form3->size(), QSize(422, 310));
    // Equal minimum and maximum sizes are what make a widget fixed in Qt; the resize at the end of
    // the test relies on it.
    QCOMPARE(form3->minimumSize(), form3->maximumSize());
    // The client area is found as the parent of the button, so the test needs no object name for
    // it.
    QWidget* client = fermer(form3)->parentWidget();
    QVERIFY(client);
    QCOMPARE(client->geometry(), QRect(1, 1, 420, 308));
    // findChildren() returns descendants of every depth, so the loop has to pick out the direct
    // children of the window. The client area must be the only one, as another could cover the
    // border.
    const QList<QWidget*> controls = form3->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control != client && control->parentWidget() == form3) {
            QFAIL(qPrintable(
                QStringLiteral("%1 lies outside the client area").arg(control->objectName())));
        }
    }
    // The border: every pixel of the outer ring is drawn in one colour, and no control paints
    // over it.
    const QImage image = form3->grab().toImage();
    // The grabbed image counts device pixels. Divided by the scale it must give the window's size;
    // the loops below then walk the undivided image, so at a scale of 2 they still test its
    // outermost pixels.
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(422, 310));
    // The corner sets the colour for the whole ring, so the test asks for one even colour without
    // naming which.
    const QRgb ring = image.pixel(0, 0);
    for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(image.pixel(x, 0), ring);
        QCOMPARE(image.pixel(x, image.height() - 1), ring);
    }
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.pixel(0, y), ring);
        QCOMPARE(image.pixel(image.width() - 1, y), ring);
    }
    // Fixed: it cannot be resized.
    form3->resize(500, 400);
    // Lets any events caused by the resize run first, so that a size applied late would still be
    // caught.
    QCoreApplication::processEvents();
    QCOMPARE(form3->size(), QSize(422, 310));
}

// Measures against the available area, which leaves out space the desktop keeps for panels. One
// pixel of difference is allowed because whole pixels cannot always halve the space: on a width of
// 1367, a window 422 wide placed at 472 has its centre at 682 and the screen has its own at 683.
void AboutWindowTest::centredOnTheScreen() {
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    QScreen* screen = form3->screen();
    QVERIFY(screen);
    const QPoint offset = form3->frameGeometry().center() - screen->availableGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

void AboutWindowTest::fermerHidesIt() {
    orvaline::Form1* form1 = session_.form1();
    // A QPointer turns null when the window is destroyed, so a test can tell a hidden window from
    // a deleted one without touching freed memory.
    QPointer<QWidget> form3 = openAboutWindow(form1);
    QVERIFY(form3);
    QPushButton* button = fermer(form3);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Fermer"));
    // Taken while the About window is still shown, so that the comparison after the press covers
    // what hiding it does to the main window.
    const QStringList mainWindowBefore = snapshot(form1);
    const QString problem = pressFermer(form3);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Still one window of that name: "Fermer" hides the window and does not destroy it, unlike a
    // close by the window system, which closeKeystrokeDiscardsIt() covers.
    QCOMPARE(topLevelsNamed(QStringLiteral("Form3")).size(), 1);
    QCOMPARE(snapshot(form1), mainWindowBefore);
    QVERIFY(form1->isVisible());
}

// Proves that the hidden window is reused: the pointer must be the same, and so must the contents,
// whose first line is the frame's place. A window centred on the main window again would show up
// there, as the main window moves by 30,20 in between.
void AboutWindowTest::nextQuestionMarkShowsItUnchanged() {
    orvaline::Form1* form1 = session_.form1();
    QPointer<QWidget> form3 = openAboutWindow(form1);
    QVERIFY(form3);
    const QStringList first = contents(form3);
    const QString problem = pressFermer(form3);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Moving the main window does not move the hidden About window.
    form1->move(form1->pos() + QPoint(30, 20));
    QWidget* again = openAboutWindow(form1);
    QCOMPARE(again, form3.data());
    QCOMPARE(contents(form3), first);
}

void AboutWindowTest::oneInstanceOnly_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("\"?\" twice while it is shown") << "shown";
    QTest::newRow("\"?\" after Fermer, then again") << "hidden";
    QTest::newRow("\"?\" while the input window is active") << "input";
}

// Each row brings the windows into its own starting state, then all rows press "?" three times. In
// the "hidden" row only the first press finds the window hidden; the other two find it shown.
void AboutWindowTest::oneInstanceOnly() {
    QFETCH(QString, how);
    orvaline::Form1* form1 = session_.form1();
    QPointer<QWidget> form3 = openAboutWindow(form1);
    QVERIFY(form3);
    const QStringList first = contents(form3);
    if (how == QLatin1String("hidden")) {
        const QString problem = pressFermer(form3);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    } else if (how == QLatin1String("input")) {
        QVERIFY(openInputWindow(form1));
    }
    // The main window is made active before each press. Without that the About window could still
    // be active from the press before, and the check at the end of the loop would prove nothing
    // about this press.
    for (int press = 0; press < 3; ++press) {
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1));
        clickMenuBar(form1, QStringLiteral("MnuHelp"));
        // The pointer is tested before it is used because the condition is tried again and again
        // while events run, and the window could be destroyed in between.
        QTRY_VERIFY(form3 && form3->isVisible());
        QCOMPARE(topLevelsNamed(QStringLiteral("Form3")).size(), 1);
        QCOMPARE(aboutWindow(), form3.data());
        // Brought to the front and activated.
        QTRY_COMPARE(QApplication::activeWindow(), form3.data());
    }
    QCOMPARE(contents(form3), first);
}

// The texts are compared whole, so the spaces before commas and full stops are part of what is
// expected. Label8 and Label9 have no row here: contactAddressAndNotice() checks them by pattern
// instead of by a fixed text.
void AboutWindowTest::texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1, the version") << "Label1"
                                         << "BETA 0.1";
    QTest::newRow("Label3, heading") << "Label3"
                                     << "A quoi ca sert ?";
    QTest::newRow("Label2, what planetary hours serve for")
        << "Label2"
        << QStringLiteral(
               "Les heures plan\u00e9taires sont des correspondances qu'il faut absolument "
               "respecter dans la cr\u00e9ation des pentacles , des talismans . Mais vous pouvez "
               "cependant utiliser ces correspondances dans tous vos rituels , sorts...etc ils "
               "n'en seront que plus efficaces .");
    QTest::newRow("Label4, heading") << "Label4"
                                     << "A venir...";
    QTest::newRow("Label5, the next version")
        << "Label5"
        << QStringLiteral(
               "Dans la prochaine version il suffira de choisir le jour dont vous voulez les "
               "heures plan\u00e9taires , de sp\u00e9cifier la ville o\u00f9 vous vous trouvez "
               "pour que les heures se calculent .");
    QTest::newRow("Label6, the invitation")
        << "Label6"
        << QStringLiteral(
               "Quelque chose \u00e0 me proposer , des remarques , votre aide , des id\u00e9es , "
               "des insultes (\u00e9vitez quand m\u00eame ;-) ) , de l'argent ( lol :-) ) ou "
               "simplement des questions...");
    QTest::newRow("Label7, before the address")
        << "Label7" << QStringLiteral("Mailez moi \u00e0 :");
    QTest::newRow("Command1, the button") << "Command1"
                                          << "Fermer";
}

// Looks the control up as a plain QWidget, then by its real type, since QLabel and QPushButton
// have no common base with a text. The last checks read the expected text, which by then has been
// found equal to the one shown.
void AboutWindowTest::texts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    QWidget* control = form3->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name + QStringLiteral(" is missing")));
    QVERIFY(control->isVisible());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        // With Qt's default format a label guesses whether its text is markup; plain text rules
        // that out.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
    }
    // Straight apostrophes, three full stops and no access key.
    QVERIFY(!text.contains(QChar(0x2019)) && !text.contains(QChar(0x2026)));
    QVERIFY(!text.contains(QLatin1Char('&')));
}

// Neither text is fixed here, only its form, so another address or notice on the reserved domain
// passes without a change to the test.
void AboutWindowTest::contactAddressAndNotice() {
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    auto* address = form3->findChild<QLabel*>(QStringLiteral("Label8"));
    auto* notice = form3->findChild<QLabel*>(QStringLiteral("Label9"));
    QVERIFY(address && notice);
    QVERIFY(address->isVisible() && notice->isVisible());

    // An e-mail address on the reserved domain example.org, never a real person's.
    static const QRegularExpression mail(
        QStringLiteral("^[A-Za-z0-9._%+-]+@([A-Za-z0-9-]+\\.)*example\\.org$"));
    // The pattern allows any number of subdomains before the domain. Each must end in a dot, so a
    // longer name that merely ends in the same letters does not match.
    QVERIFY2(mail.match(address->text()).hasMatch(), qPrintable(address->text()));
    QCOMPARE(address->textFormat(), Qt::PlainText);
    QVERIFY(!address->openExternalLinks());

    // One line in capitals, naming the owner and a web address on example.org.
    const QString text = notice->text();
    QVERIFY(!text.isEmpty());
    QVERIFY2(!text.contains(QLatin1Char('\n')), "the notice is more than one line");
    QCOMPARE(text, text.toUpper());
    // toUpper() leaves digits and punctuation alone, so a notice without letters would pass the
    // check for capitals; a run of three letters is asked for as well.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("[A-Z]{3,}"))), qPrintable(text));
    // Finds any name made of parts joined by dots whose last part has at least two capital
    // letters; a number such as 0.1 is not taken for a host.
    static const QRegularExpression domain(QStringLiteral("([A-Z0-9-]+\\.)+[A-Z]{2,}"));
    // The loop would pass without checking anything if the notice held no host name, so at least
    // one match is recorded and required afterwards.
    bool namesTheAddress = false;
    for (auto it = domain.globalMatch(text); it.hasNext();) {
        const QString host = it.next().captured(0);
        QVERIFY2(host == QLatin1String("EXAMPLE.ORG") ||
                     host.endsWith(QLatin1String(".EXAMPLE.ORG")),
                 qPrintable(host + QStringLiteral(" is not on the reserved domain")));
        namesTheAddress = true;
    }
    QVERIFY2(namesTheAddress, qPrintable(text));
    QVERIFY(!notice->openExternalLinks());
}

// The rectangles are relative to the client area, not to the window with its border. At 15 twips a
// pixel, the banner's 120, 240, 6135, 375 come to 8, 16, 409, 25.
void AboutWindowTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Picture1, the banner") << "Picture1" << twips(120, 240, 6135, 375);
    QTest::newRow("Label1") << "Label1" << twips(5280, 600, 855, 255);
    QTest::newRow("Label3") << "Label3" << twips(120, 960, 1695, 375);
    QTest::newRow("Label2") << "Label2" << twips(1800, 960, 4335, 975);
    QTest::newRow("Label4") << "Label4" << twips(240, 2280, 1095, 255);
    QTest::newRow("Label5") << "Label5" << twips(1800, 2280, 4335, 615);
    QTest::newRow("Label6, beyond the right edge") << "Label6" << twips(120, 3360, 6255, 495);
    QTest::newRow("Label7") << "Label7" << twips(1920, 3840, 1095, 255);
    QTest::newRow("Label8") << "Label8" << twips(3000, 3840, 2295, 255);
    QTest::newRow("Command1") << "Command1" << twips(5520, 4200, 735, 375);
    QTest::newRow("Label9") << "Label9" << twips(0, 4440, 5775, 135);
}

// Compares geometry within the client area, so the parent is checked first: the same numbers under
// another parent would be another place on the screen.
void AboutWindowTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    QWidget* control = form3->findChild<QWidget*>(name);
    QVERIFY(control);
    QWidget* client = fermer(form3)->parentWidget();
    QCOMPARE(control->parentWidget(), client);
    // Every label keeps the size given, whatever its text.
    QCOMPARE(control->geometry(), geometry);
    // The banner is a QLabel too, but it holds a picture and takes the focus, so the rules for
    // text labels leave it out.
    if (auto* label = qobject_cast<QLabel*>(control); label && name != QLatin1String("Picture1")) {
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    // In pixels Label6 starts at 8 and is 417 wide, so its last column is 424, while the last of
    // the client area is 419: five columns are cut off.
    if (name == QLatin1String("Label6")) {
        // It reaches past the client area, which cuts it there.
        QVERIFY(control->geometry().right() > client->rect().right());
    }
    // The button covers columns 368 to 416 and the notice ends at 384, so they share 17 columns,
    // over all 9 rows of the notice.
    if (name == QLatin1String("Command1")) {
        // The button lies over the right end of the notice, and in front of it.
        QWidget* notice = form3->findChild<QWidget*>(QStringLiteral("Label9"));
        QVERIFY(notice && control->geometry().intersects(notice->geometry()));
        // childAt() returns the front-most child at a point. Asked at the middle of the shared
        // area, it gives the button only if the button is stacked above the notice.
        QCOMPARE(client->childAt(control->geometry().intersected(notice->geometry()).center()),
                 control);
    }
}

// The four sizes are whole pixels at 96 dots an inch: 9.75 points are 13 pixels, 8.25 are 11, 9
// are 12 and 6.75 are 9.
void AboutWindowTest::fontsAndColours() {
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    // Gives null for a label that is missing, so each use below checks the result before reading
    // from it.
    auto label = [form3](const char* name) {
        return form3->findChild<QLabel*>(QString::fromLatin1(name));
    };
    for (const char* name : {"Label3", "Label4"}) {
        QVERIFY(label(name));
        QCOMPARE(label(name)->font().pointSizeF(), 9.75);
        QVERIFY(label(name)->font().bold());
    }
    for (const char* name : {"Label1", "Label2", "Label5", "Label6", "Label7"}) {
        QVERIFY(label(name));
        QCOMPARE(label(name)->font().pointSizeF(), 8.25);
        QVERIFY(!label(name)->font().bold());
    }
    QLabel* address = label("Label8");
    QVERIFY(address);
    QCOMPARE(address->font().pointSizeF(), 9.0);
    // The colour is asked for through the role the label really writes with; a blue set under a
    // role it does not use would not count.
    QCOMPARE(address->palette().color(address->foregroundRole()), QColor(0, 0, 255));
    QLabel* notice = label("Label9");
    QVERIFY(notice);
    QCOMPARE(notice->font().pointSizeF(), 6.75);
    // The other labels write in the button-text colour on the face colour of 3-D controls.
    QLabel* text = label("Label2");
    // Colours are compared, not role numbers, so the label may use any role that resolves to the
    // button's colours. Label2 stands for the other plain labels here.
    QCOMPARE(text->palette().color(text->foregroundRole()),
             text->palette().color(QPalette::ButtonText));
    QCOMPARE(text->palette().color(text->backgroundRole()),
             text->palette().color(QPalette::Button));
}

// Only two controls take part in the Tab order, so four presses go round it twice and end on the
// banner, which is where the two backward steps start.
void AboutWindowTest::focusOnTheBannerThenTab() {
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    QVERIFY(QTest::qWaitForWindowActive(form3));
    // Waits, since the focus may arrive a little after the window becomes active.
    QTRY_COMPARE(focusName(), QStringLiteral("Picture1"));
    QStringList seen;
    for (int press = 0; press < 4; ++press) {
        pressKey(form3, Qt::Key_Tab);
        seen.append(focusName());
    }
    QCOMPARE(seen, QStringList({"Command1", "Picture1", "Command1", "Picture1"}));
    pressKey(form3, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    pressKey(form3, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("Picture1"));
    // Labels take no focus.
    for (QLabel* label : form3->findChildren<QLabel*>()) {
        if (label->objectName() != QLatin1String("Picture1")) {
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
    }
}

void AboutWindowTest::enterAndEscapeDoNotCloseIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

// The focus is on the banner when the key is pressed, so this is about keys that reach the window
// without the button having the focus.
void AboutWindowTest::enterAndEscapeDoNotCloseIt() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QPointer<QWidget> form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    QVERIFY(QTest::qWaitForWindowActive(form3));
    QTRY_COMPARE(focusName(), QStringLiteral("Picture1"));
    // In a dialog, Enter presses the default button, and an auto-default one can take that part;
    // both properties must be off for Enter to do nothing.
    QVERIFY(!fermer(form3)->isDefault() && !fermer(form3)->autoDefault());
    pressKey(form3, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A close that deletes the window later would leave it alive at this point. Running the
    // pending deletions first lets the QPointer show such a loss.
    processDeferredDeletes();
    QVERIFY(form3);
    QVERIFY(form3->isVisible());
}

void AboutWindowTest::clicksOutsideFermerDoNothing_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Picture1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                             "Label7", "Label8", "Label9"}) {
        QTest::newRow(name) << name;
    }
}

// The rows cover the banner and the nine text labels. Each gets a click and a double click, after
// which the window must still exist, be visible and show the same contents.
void AboutWindowTest::clicksOutsideFermerDoNothing() {
    QFETCH(QString, name);
    orvaline::Form1* form1 = session_.form1();
    QPointer<QWidget> form3 = openAboutWindow(form1);
    QVERIFY(form3);
    QWidget* target = form3->findChild<QWidget*>(name);
    QVERIFY(target);
    const QStringList before = contents(form3);
    // Counts all top-level windows, hidden ones included, so a click that opened a window of any
    // name would be noticed.
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    // A click where the control is not hidden by another one (Fermer covers Label9's right end).
    QPoint place = target->rect().center();
    // Label9 is 9 pixels high, so this clicks at 10,4, well to the left of the button, which
    // starts at column 368.
    if (name == QLatin1String("Label9")) {
        place = QPoint(10, target->height() / 2);
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, place);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, place);
    processDeferredDeletes();
    QVERIFY(form3);
    QVERIFY(form3->isVisible());
    QCOMPARE(contents(form3), before);
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windowsBefore);
    // A double click selects a word in a label whose text can be selected, so an empty selection
    // shows that the text is not selectable that way.
    if (auto* label = qobject_cast<QLabel*>(target)) {
        QVERIFY(!label->hasSelectedText());
    }
}

// Opens the input window and calculates while the About window is shown, which a modal About
// window would block. Then it closes the About window with "Fermer" and checks that entries and
// results are still there.
void AboutWindowTest::otherWindowsStayUsable() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form3 = openAboutWindow(form1);
    QVERIFY(form3);
    // The main window's menus still work while the About window is shown.
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    QVERIFY(form3->isVisible());
    fillEntry(form2, "07", "10", "16", "45", "Jeudi");
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    // Taken after the calculation, so any difference found later comes from activating the About
    // window or from pressing "Fermer".
    const QStringList mainWindow = snapshot(form1);
    const QStringList input = snapshot(form2);
    // "Fermer" leaves the input window and the main window as they were.
    form3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form3));
    const QString problem = pressFermer(form3);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(snapshot(form1), mainWindow);
    QCOMPARE(snapshot(form2), input);
    QVERIFY(form2->isVisible());
    // The earlier comparison only shows that nothing changed; this one shows that the results kept
    // are the right ones.
    QCOMPARE(shownCells(form1), workedExample2Cells());
}

// A close from the window system destroys the window, where "Fermer" only hides it. The next "?"
// then has to build a new one that matches the first in place, contents and focus.
void AboutWindowTest::closeKeystrokeDiscardsIt() {
    orvaline::Form1* form1 = session_.form1();
    QPointer<QWidget> form3 = openAboutWindow(form1);
    QVERIFY(form3);
    const QStringList first = contents(form3);
    // The window system's close command (such as Alt+F4) reaches the window.
    form3->windowHandle()->close();
    // Accepts a window that is merely hidden, because its deletion may still be pending; only
    // after the pending deletions have run must the pointer be null.
    QTRY_VERIFY(!form3 || !form3->isVisible());
    processDeferredDeletes();
    QVERIFY2(!form3, "closed by the window system, the About window was kept");
    QVERIFY(topLevelsNamed(QStringLiteral("Form3")).isEmpty());
    // The next "?" creates it afresh, centred, with the same contents.
    QWidget* fresh = openAboutWindow(form1);
    QVERIFY(fresh);
    QCOMPARE(topLevelsNamed(QStringLiteral("Form3")).size(), 1);
    QCOMPARE(contents(fresh), first);
    QTRY_COMPARE(focusName(), QStringLiteral("Picture1"));
}

// Checks the resource itself first and then the label against it, so a failure tells a bad picture
// from a badly shown one.
void AboutWindowTest::bannerFromTheResources() {
    QImageReader reader(QStringLiteral(":/images/banner.jpg"));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    // Format and size are asked for before read(), as the reader reports no format once it has
    // read the picture.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(400, 25));
    const QImage fromResources = reader.read();
    QVERIFY(!fromResources.isNull());

    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    auto* banner = form3->findChild<QLabel*>(QStringLiteral("Picture1"));
    QVERIFY(banner);
    const QPixmap shown = banner->pixmap();
    QVERIFY(!shown.isNull());
    // At its natural size, not stretched, from the box's top-left corner.
    QCOMPARE(shown.size(), QSize(400, 25));
    QVERIFY(!banner->hasScaledContents());
    QCOMPARE(banner->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask),
             Qt::AlignLeft | Qt::AlignTop);
    // QImage finds two images of different formats unequal even when they look alike, so both are
    // brought to one format first.
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
             fromResources.convertToFormat(QImage::Format_RGB32));
    // The strip of 9 pixels to the right of the picture shows the box's own background.
    const QImage box = banner->grab().toImage();
    const QColor face = banner->palette().color(banner->backgroundRole());
    // The picture fills columns 0 to 399 of a box 409 wide, so column 404 lies in the middle of
    // the free strip and row 12 halfway down. Both are multiplied by the scale because the grabbed
    // image counts device pixels.
    QCOMPARE(QColor(box.pixel(404 * box.devicePixelRatio(), 12 * box.devicePixelRatio())), face);
}

void AboutWindowTest::iconsOfTheMainAndInputWindows() {
    orvaline::Form1* form1 = session_.form1();
    const QIcon sun = form1->windowIcon();
    QVERIFY(!sun.isNull());
    QVERIFY(!sun.pixmap(16, 16).isNull());
    QVERIFY(!sun.pixmap(32, 32).isNull());
    // QIcon::pixmap() may make a small picture out of a larger one, so a pixmap that is not null
    // does not prove that the icon holds that size; the list of sizes does.
    const QList<QSize> sizes = sun.availableSizes();
    QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)),
             "the sun has no 16 x 16 or 32 x 32 image");
    // The sun is the artwork's images drawn at each size, pixel for pixel.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // The expected sun is read from the artwork's folder on disk, not from the program's
        // resources. A file that cannot be loaded gives a null image, which fails the comparison.
        QCOMPARE(sun.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(ORVALINE_ICON_FILES_DIR "/sun-%1.png").arg(size))
                     .convertToFormat(QImage::Format_ARGB32));
    }
    // It is transparent around the disc.
    QCOMPARE(qAlpha(sun.pixmap(32, 32).toImage().pixel(0, 0)), 0);

    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    const QIcon question = form2->windowIcon();
    QVERIFY(!question.isNull());
    QVERIFY(question.availableSizes().contains(QSize(32, 32)));
    QVERIFY(!question.pixmap(32, 32).isNull());
    // A window without an icon of its own can report one set elsewhere, such as the application's.
    // Different keys show that the input window does not simply repeat the sun.
    QVERIFY(question.cacheKey() != sun.cacheKey());
    QCOMPARE(question.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/icons/question-red-32.png"))
                 .convertToFormat(QImage::Format_ARGB32));
}

// These are the same six sizes the sun is checked at in iconsOfTheMainAndInputWindows(); a size
// added to one list belongs in the other too.
void AboutWindowTest::questionMarkAtTheSunsSizes_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 pixels").arg(size))) << size;
    }
}

void AboutWindowTest::questionMarkAtTheSunsSizes() {
    QFETCH(int, size);
    // Makes sure first that the sun has this size, so the rows cannot drift away from the sizes
    // the sun really has.
    QVERIFY(session_.form1()->windowIcon().availableSizes().contains(QSize(size, size)));
    QWidget* form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    // Each size is its own drawing, not another size scaled.
    const QIcon question = form2->windowIcon();
    QVERIFY(question.availableSizes().contains(QSize(size, size)));
    QCOMPARE(question.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/icons/question-red-%1.png").arg(size))
                 .convertToFormat(QImage::Format_ARGB32));
}

// In pixels the banner takes up rows 16 to 40 and Label1 starts at row 40, so they share one row,
// from column 352 to 408, where the banner must stay whole.
void AboutWindowTest::bannerNotPaintedOver() {
    QWidget* form3 = openAboutWindow(session_.form1());
    QVERIFY(form3);
    auto* banner = form3->findChild<QLabel*>(QStringLiteral("Picture1"));
    QVERIFY(banner);
    // "BETA 0.1" begins on the banner's last row.
    const QString problem = paintedOver(banner);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void AboutWindowTest::quitterInEveryStateOfTheAboutWindow_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("About window never opened") << "never";
    QTest::newRow("About window shown") << "shown";
    QTest::newRow("About window hidden by Fermer") << "hidden";
    QTest::newRow("About window closed by the window system") << "closed";
}

// In the ordinary run each row only starts a child process and reports its result; the child runs
// the same function, skips that branch and does the real work. The row's state is set up first,
// then "Quitter" is chosen inside a running event loop.
void AboutWindowTest::quitterInEveryStateOfTheAboutWindow() {
    QFETCH(QString, state);
    if (!runningAsChildRow()) {
        // Once told to quit, a process starts no further event loop: each row runs alone.
        const QString problem = runCurrentRowInChildProcess();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }
    orvaline::Form1* form1 = session_.form1();
    if (state != QLatin1String("never")) {
        QWidget* form3 = openAboutWindow(form1);
        QVERIFY(form3);
        if (state == QLatin1String("hidden")) {
            const QString problem = pressFermer(form3);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        } else if (state == QLatin1String("closed")) {
            // Here the window must really be gone, so the pending deletions run before the check;
            // otherwise the row could test a window that is still alive.
            form3->windowHandle()->close();
            processDeferredDeletes();
            QVERIFY(!aboutWindow());
        }
        // The About window became active when it opened, so the main window is made active again
        // before its menu is used.
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1));
    } else {
        QVERIFY(!aboutWindow());
    }

    // The menu item is chosen by the function passed in, whose own problem text, if any, is handed
    // back to the helper.
    const QString problem = runEventLoopUntilQuit([form1] {
        return chooseMenuItem(form1, QStringLiteral("MnuFichier"),
                              QStringLiteral("MnuQuitterItem"));
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    if (state == QLatin1String("never")) {
        QVERIFY2(!aboutWindow(), "the About window was created though \"?\" was never chosen");
    }
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
