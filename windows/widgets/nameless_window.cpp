// On X11 an untitled Qt window still carries _NET_WM_NAME (the application's name, Qt's fallback
// for an empty title) and _NET_WM_ICON (the icon of its parent window), which task bars show.
// Qt writes them when it creates the native window and only again when the title or icon
// changes, so removing them once the window exists and before it is mapped is enough.
#include "widgets/nameless_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

// Qt's X11 interface exists only in a Qt built for X11.
#if QT_CONFIG(xcb)
#define ORVALINE_X11 1
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace orvaline {

namespace {

#ifdef ORVALINE_X11
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
#endif

void removeNameAndIcon([[maybe_unused]] QWidget* window) {
#ifdef ORVALINE_X11
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // The window as it is now: never make one just to take its name away.
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (!connection || id == 0) {
        return;
    }
    for (const char* property : {"_NET_WM_NAME", "_NET_WM_ICON"}) {
        const xcb_atom_t atom = atomNamed(connection, property);
        if (atom != XCB_ATOM_NONE) {
            xcb_delete_property(connection, id, atom);
        }
    }
    xcb_flush(connection);
#endif
}

class NamelessKeeper : public QObject {
public:
    explicit NamelessKeeper(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        removeNameAndIcon(window);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A new native window gets Qt's name and icon again; Show comes before it is mapped.
        if (watched == window_ &&
            (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)) {
            removeNameAndIcon(window_);
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void keepWithoutNameOrIcon(QWidget* window) {
    new NamelessKeeper(window);
}

} // namespace orvaline
