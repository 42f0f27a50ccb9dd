// The one way the three windows put a fixed-size label on a form: its name, text, box in pixels
// and the few looks that differ between windows.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace orvaline {

struct LabelStyle {
    Qt::Alignment alignment = Qt::AlignLeft; // horizontal; every label's text starts at its top
    std::optional<QFont> font = {};          // the parent's font when empty
    bool wordWrap = false;
    // Paints its box in the face colour of 3-D controls and its text in the button-text colour.
    bool opaque = false;
};

// A label showing the text as plain text, never as markup: cells show what the user typed.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& box,
                 const LabelStyle& style = {});

} // namespace orvaline
