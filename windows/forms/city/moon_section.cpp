// Captions above their texts rather than beside them: the window is narrow, and a text of the
// void of course takes two or three lines there.
#include "city/moon_section.h"

#include "moon/moon_view.h"
#include "widgets/wrapped_text.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace orvaline {

namespace {

// Each text takes the lines it needs once filled (two, mostly); empty, one.
constexpr int keptLines = 1;

WrappedText* addText(QVBoxLayout* column, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption);
    auto* text = new WrappedText(keptLines);
    text->setObjectName(name);
    text->setAccessibleName(caption);
    label->setBuddy(text);
    column->addWidget(label);
    column->addWidget(text);
    return text;
}

} // namespace

MoonSection::MoonSection(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lune"));
    setAccessibleName(QStringLiteral("Lune"));
    auto* column = new QVBoxLayout(this);

    instant_ = new QLabel;
    instant_->setObjectName(QStringLiteral("instantLune"));
    instant_->setTextFormat(Qt::PlainText);
    instant_->setWordWrap(true);
    column->addWidget(instant_);

    phase_ = addText(column, QStringLiteral("phaseLune"), QStringLiteral("Phase de la Lune"));
    sign_ = addText(column, QStringLiteral("signeLune"), QStringLiteral("Signe de la Lune"));
    mansion_ = addText(column, QStringLiteral("demeureLune"), QStringLiteral("Demeure lunaire"));
    void_ = addText(column, QStringLiteral("videLune"), QStringLiteral("Lune vide de course"));

    // A text laid out only when its width changes: a label that wraps is laid out again at every
    // pass of the window's layout, however far from it the change was.
    note_ = new WrappedText(1, this);
    note_->setObjectName(QStringLiteral("noteLune"));
    note_->setAccessibleName(QStringLiteral("Conventions"));
    note_->setFrameShape(QFrame::NoFrame);
    note_->viewport()->setAutoFillBackground(false);
    note_->setFocusPolicy(Qt::NoFocus);
    // Smaller than the application's font, whatever the window's.
    QFont small = font();
    small.setPointSizeF(QApplication::font(this).pointSizeF() * 0.85);
    note_->setFont(small);
    // Its font and parent first: each change of font lays the whole text out again.
    note_->setText(QStringLiteral(
        "Croissante tant que la Lune a de 0\u00b0 \u00e0 180\u00b0 d'avance sur le Soleil en "
        "longitude. Signes tropicaux de 30\u00b0 depuis l'\u00e9quinoxe vrai de la date ; 28 "
        "demeures \u00e9gales depuis 0\u00b0 B\u00e9lier. Vide de course : du dernier aspect "
        "exact de la Lune (0\u00b0, 60\u00b0, 90\u00b0, 120\u00b0 ou 180\u00b0) au Soleil, "
        "\u00e0 Mercure, V\u00e9nus, Mars, Jupiter ou Saturne dans son signe jusqu'\u00e0 son "
        "entr\u00e9e dans le suivant, ou d\u00e8s son entr\u00e9e si elle n'en fait aucun."));
    column->addWidget(note_);
    column->addStretch(1);
}

void MoonSection::showView(const MoonView& view) {
    // Bold from its first text on: loading the bold face for an empty line was a good part of
    // the window's first opening. Bold and regular faces share their line height.
    if (!view.instantLine.isEmpty() && !instant_->font().bold()) {
        QFont bold = instant_->font();
        bold.setBold(true);
        instant_->setFont(bold);
    }
    instant_->setText(view.instantLine);
    phase_->setText(view.phase);
    sign_->setText(view.sign);
    mansion_->setText(view.mansion);
    void_->setText(view.voidOfCourse);
}

} // namespace orvaline
