// Reads the five entries, lets the engine judge them, and writes an accepted table into the main
// window. The entries are taken exactly as typed: the engine decides what they mean.
#include "input/form2.h"

#include "base/engine_text.h"
#include "main/form1.h"
#include "orvaline/entry_check.h"
#include "orvaline/planetary_hour_table.h"
#include "widgets/entry_field.h"
#include "widgets/error_box.h"
#include "widgets/twips.h"
#include "widgets/window_fonts.h"
#include "widgets/window_label.h"
#include "widgets/window_placement.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvaline {

namespace {

QLineEdit* addTimeField(QWidget* parent, const QString& name, const QString& accessibleName,
                        const QRect& rect) {
    auto* field = new EntryField(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setGeometry(rect);
    return field;
}

QGroupBox* addGroup(QWidget* parent, const QString& name, const QRect& rect) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    group->setGeometry(rect);
    return group;
}

QIcon questionIcon() {
    // The sun's sizes: a window system asking for 16 pixels gets an image drawn at 16.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/question-red-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

Form2::Form2(Form1* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Entrez les informations"));
    setWindowIcon(questionIcon());
    setFont(sansSerifFont(8.25));
    resize(px(3135), px(3000));
    keepReachable(this);

    const LabelStyle separatorStyle{.alignment = Qt::AlignHCenter, .font = sansSerifFont(9.75)};
    QGroupBox* upper = addGroup(this, QStringLiteral("Frame2"), twipsRect(0, 0, 3135, 1815));
    addLabel(upper, QStringLiteral("Label1"),
             QStringLiteral("Quelle est l'heure du lever du soleil ?"),
             twipsRect(120, 240, 2655, 255));
    EhdebN =
        addTimeField(upper, QStringLiteral("EhdebN"), QStringLiteral("Heure du lever du soleil"),
                     twipsRect(120, 600, 375, 285));
    addLabel(upper, QStringLiteral("Label4"), QStringLiteral("h"), twipsRect(480, 600, 255, 255),
             separatorStyle);
    EmdebN =
        addTimeField(upper, QStringLiteral("EmdebN"), QStringLiteral("Minutes du lever du soleil"),
                     twipsRect(720, 600, 375, 285));
    addLabel(upper, QStringLiteral("Label2"),
             QStringLiteral("Quelle est l'heure du coucher du soleil ?"),
             twipsRect(120, 1080, 2895, 255), {.alignment = Qt::AlignHCenter});
    EhfinN =
        addTimeField(upper, QStringLiteral("EhfinN"), QStringLiteral("Heure du coucher du soleil"),
                     twipsRect(120, 1440, 375, 285));
    addLabel(upper, QStringLiteral("Label5"), QStringLiteral("h"), twipsRect(480, 1440, 255, 255),
             separatorStyle);
    EmfinN = addTimeField(upper, QStringLiteral("EmfinN"),
                          QStringLiteral("Minutes du coucher du soleil"),
                          twipsRect(720, 1440, 375, 285));

    QGroupBox* lower = addGroup(this, QStringLiteral("Frame1"), twipsRect(0, 1800, 3135, 615));
    addLabel(lower, QStringLiteral("Label3"), QStringLiteral("Quel jour ?"),
             twipsRect(120, 240, 1095, 255));
    jour = new QComboBox(lower);
    jour->setObjectName(QStringLiteral("jour"));
    jour->setAccessibleName(QStringLiteral("Jour de la semaine"));
    jour->setEditable(true);
    jour->setLineEdit(new EntryField(jour));
    // Typed names stay typed: the list must not grow with what the user enters, and no completer
    // may turn "lundi" or "Lun" into "Lundi" (its case-insensitive matching would also pick the
    // list entry for a typed "LUNDI" when the field loses the focus).
    jour->setInsertPolicy(QComboBox::NoInsert);
    jour->setCompleter(nullptr);
    jour->setGeometry(twipsRect(1080, 240, 1695, 315));
    for (Weekday day : allWeekdays) {
        jour->addItem(toQString(weekdayName(day)));
    }
    // On Linux Qt names a combo box by its text; the editable part carries the French name.
    jour->lineEdit()->setAccessibleName(jour->accessibleName());
    jour->setCurrentIndex(0);

    Command1 = new QPushButton(QStringLiteral("Calculer les heures planétaires"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(0, 2520, 3135, 375));
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    // The fields are visited from the bottom up, starting at the button.
    setTabOrder(Command1, jour);
    setTabOrder(jour, EmfinN);
    setTabOrder(EmfinN, EhfinN);
    setTabOrder(EhfinN, EmdebN);
    setTabOrder(EmdebN, EhdebN);
    Command1->setFocus();
}

void Form2::Command1_Click() {
    const SunEntry entry{EhdebN->text().toStdU16String(), EmdebN->text().toStdU16String(),
                         EhfinN->text().toStdU16String(), EmfinN->text().toStdU16String(),
                         jour->currentText().toStdU16String()};
    const EntryCheckResult result = checkEntry(entry);
    if (const auto message = entryCheckMessage(result.verdict)) {
        showErrorBox(this, toQString(*message));
        return;
    }
    if (result.verdict != EntryCheck::Accepted || !result.weekday) {
        return;
    }
    // The main window ends the program when it closes, so it is only missing during shutdown.
    if (mainWindow_) {
        mainWindow_->showHourTable(computeHourTable(entry, *result.weekday));
    }
}

} // namespace orvaline
