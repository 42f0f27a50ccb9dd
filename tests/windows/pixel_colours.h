// Colours read off a grabbed window, device pixel by device pixel: a run of pixels, and the two
// lines of an etched panel frame, which the main window's suite checks at one scale and the
// scaled suite at two.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QImage;
class QWidget;

namespace guitest {

// The colour names of count pixels from start on, step apart.
QStringList colourNames(const QImage& image, QPoint start, QPoint step, int count);

// What one side of an etched frame shows and what it must show, from the outside in.
struct FrameSide {
    QStringList shown;
    QStringList expected;
};

// Columns "panelName" and "side", a row for each side of "Frame3" and "Frame4".
void addPanelFrameRows();

// On the left and at the top, the frame's dark line then its light one; on the right and at the
// bottom, the light line then the dark one; each scale device pixels thick and both inside the
// widget. The top line runs through the middle of the title's line.
FrameSide etchedFrameSide(QWidget* frame, const QString& side, int scale);

} // namespace guitest
