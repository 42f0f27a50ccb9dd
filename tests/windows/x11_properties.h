// What an X server knows of a window, read straight from it: the properties that a task bar or a
// window switcher reads, and where the window manager's frame stands.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace guitest::x11 {

// The raw value of a property of a window, and whether it exists at all.
struct Property {
    bool exists = false;
    QByteArray value;
};

Property property(quint32 window, const char* name);
// The images of _NET_WM_ICON, each as ARGB32.
QList<QImage> iconImages(quint32 window);
// Whether the window is mapped and viewable.
bool viewable(quint32 window);
// The window's frame on the screen as the window manager has put it: the window's own place and
// size grown by _NET_FRAME_EXTENTS. Invalid until the window manager has framed it.
QRect frame(quint32 window);
// The root window's _NET_WORKAREA for the first desktop, else the whole screen.
QRect workArea();
// Whether a window manager has announced itself on the root window.
bool windowManagerRunning();

} // namespace guitest::x11
