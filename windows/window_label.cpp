// Labels keep the box of the form they come from: the windows lay out nothing themselves.
#include "window_label.h"

#include <QLabel>

namespace orvaline {

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& box,
                 const LabelStyle& style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(box);
    if (style.font) {
        label->setFont(*style.font);
    }
    label->setAlignment(style.alignment | Qt::AlignTop);
    label->setWordWrap(style.wordWrap);
    label->setTextFormat(Qt::PlainText);
    if (style.opaque) {
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Button);
        label->setForegroundRole(QPalette::ButtonText);
    }
    return label;
}

} // namespace orvaline
