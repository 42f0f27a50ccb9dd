// What one paint of a widget hands to the painter as text: every text item, in order, recorded by
// a paint device that draws nothing, and how much text it measured on the way. What a widget lays
// out to paint, it hands on here, so the counts show the work a paint does without timing it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace guitest {

struct PaintedText {
    QStringList items;        // the characters of each text item, in the order painted
    qsizetype characters = 0; // all of them together
    // The characters measured or laid out during the paint, those painted among them.
    qint64 shapedCharacters = 0;
    QString joined() const { return items.join(QString()); }
};

// Paints the widget once, as the window system would ask it to.
PaintedText paintedText(QWidget* widget);

} // namespace guitest
