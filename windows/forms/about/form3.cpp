// A window without a title bar, so it draws its own single border. "Fermer" only hides it: the
// next "?" shows the same window again. Only the window system's close keystroke discards it.
#include "about/form3.h"

#include "requests/program_name.h"
#include "widgets/crisp_lines.h"
#include "widgets/nameless_window.h"
#include "widgets/twips.h"
#include "widgets/window_fonts.h"
#include "widgets/window_label.h"
#include "widgets/window_placement.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace orvaline {

namespace {

constexpr int border = 1;
// Where "Fermer" begins: it lies over the right end of the notice at the foot.
constexpr int fermerLeft = 5520;
// Where the contact address begins: its box starts 15 twips before the end of "Mailez moi à :".
constexpr int addressLeft = 3000;

// The 400 x 25 picture, or on a screen with more pixels the same drawing at twice the size,
// shown at the same place and size.
QPixmap bannerPicture(qreal devicePixelRatio) {
    if (devicePixelRatio > 1) {
        QPixmap fine(QStringLiteral(":/images/banner@2x.jpg"));
        if (!fine.isNull()) {
            fine.setDevicePixelRatio(2);
            return fine;
        }
    }
    return QPixmap(QStringLiteral(":/images/banner.jpg"));
}

} // namespace

Form3::Form3(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    keepWithoutNameOrIcon(this);
    setFixedSize(px(6300) + 2 * border, px(4620) + 2 * border);
    const QFont text = sansSerifFont(8.25);
    setFont(text);
    // Every label is opaque, left-aligned and wraps at blanks, as the form's labels did.
    const LabelStyle textStyle{.font = text, .wordWrap = true, .opaque = true};
    const LabelStyle headingStyle{
        .font = sansSerifFont(9.75, true), .wordWrap = true, .opaque = true};

    // The labels sit in a client area inside the border, so that one running past the right
    // edge is cut there instead of painting over the border.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(border, border, px(6300), px(4620));

    auto* banner = new QLabel(client);
    banner->setObjectName(QStringLiteral("Picture1"));
    banner->setGeometry(twipsRect(120, 240, 6135, 375));
    banner->setPixmap(bannerPicture(devicePixelRatioF()));
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setAutoFillBackground(true);
    banner->setBackgroundRole(QPalette::Button);
    banner->setFocusPolicy(Qt::TabFocus);
    banner->setAccessibleName(programName());

    addLabel(client, QStringLiteral("Label1"), QStringLiteral("BETA 0.1"),
             twipsRect(5280, 600, 855, 255), textStyle);
    addLabel(client, QStringLiteral("Label3"), QStringLiteral("A quoi ca sert ?"),
             twipsRect(120, 960, 1695, 375), headingStyle);
    addLabel(client, QStringLiteral("Label2"),
             QStringLiteral("Les heures planétaires sont des correspondances qu'il faut "
                            "absolument respecter dans la création des pentacles , des "
                            "talismans . Mais vous pouvez cependant utiliser ces "
                            "correspondances dans tous vos rituels , sorts...etc ils n'en "
                            "seront que plus efficaces ."),
             twipsRect(1800, 960, 4335, 975), textStyle);
    addLabel(client, QStringLiteral("Label4"), QStringLiteral("A venir..."),
             twipsRect(240, 2280, 1095, 255), headingStyle);
    addLabel(client, QStringLiteral("Label5"),
             QStringLiteral("Dans la prochaine version il suffira de choisir le jour dont vous "
                            "voulez les heures planétaires , de spécifier la ville où vous vous "
                            "trouvez pour que les heures se calculent ."),
             twipsRect(1800, 2280, 4335, 615), textStyle);
    addLabel(client, QStringLiteral("Label6"),
             QStringLiteral("Quelque chose à me proposer , des remarques , votre aide , des "
                            "idées , des insultes (évitez quand même ;-) ) , de l'argent ( lol "
                            ":-) ) ou simplement des questions..."),
             twipsRect(120, 3360, 6255, 495), textStyle);
    LabelStyle beforeAddress = textStyle;
    beforeAddress.coveredFrom = px(addressLeft);
    addLabel(client, QStringLiteral("Label7"), QStringLiteral("Mailez moi à :"),
             twipsRect(1920, 3840, 1095, 255), beforeAddress);
    QLabel* address =
        addLabel(client, QStringLiteral("Label8"), QStringLiteral("orvaline@example.org"),
                 twipsRect(addressLeft, 3840, 2295, 255),
                 {.font = arialBlackFont(9), .wordWrap = true, .opaque = true});
    QPalette blue = address->palette();
    blue.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    address->setPalette(blue);
    addLabel(
        client, QStringLiteral("Label9"),
        QStringLiteral("ORVALINE APPARTIENT \u00c0 SES AUTEURS - "
                       "HTTPS://ORVALINE.EXAMPLE.ORG"),
        twipsRect(0, 4440, 5775, 135),
        {.font = serifFont(6.75), .wordWrap = true, .opaque = true, .coveredFrom = px(fermerLeft)});

    // The banner stands above every label: "BETA 0.1" begins on the banner's last row and must
    // not paint over it.
    banner->raise();

    // Created last so that it lies over the end of the notice.
    Command1 = new QPushButton(QStringLiteral("Fermer"), client);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(fermerLeft, 4200, 735, 375));
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);

    setTabOrder(banner, Command1);
    banner->setFocus();
    centreOnScreen(this);
}

void Form3::Command1_Click() {
    hide();
}

void Form3::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    fillOutline(painter, rect(), palette().color(QPalette::WindowText));
}

} // namespace orvaline
