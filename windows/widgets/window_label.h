// The one way the windows put a fixed-size label on a form: its name, text, box in pixels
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
    // Where, in the container, a control that the window lays over the label's right end begins
    // (0: none); the text must fit left of it.
    int coveredFrom = 0;
};

// The pixels that a line of text may ink, antialiased edges included, from its start on the
// baseline.
QRect inkBounds(const QFont& font, const QString& text);

// A label showing the text as plain text, never as markup. A text that would be cut in the part
// of the box that shows takes a smaller size of the font, and a text whose first glyph overhangs
// its start moves right by that much.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& box,
                 const LabelStyle& style = {});

} // namespace orvaline
