/*
 * Queries the X server over the connection that Qt already holds, so the answers are the server's
 * and not Qt's own idea of its windows. Properties pass through property() as raw bytes, which
 * cardinals() turns into 32-bit numbers for icons, frame extents and work area. Each request
 * blocks until its reply is there, and the reply is freed here. When Qt does not run on X11 there
 * is no connection, and the queries give empty or false results.
 */
#include "x11_properties.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace guitest::x11 {

namespace {

xcb_connection_t* connection() {
    auto* native = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_window_t root() {
    xcb_connection_t* c = connection();
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    if (!c) {
        return XCB_ATOM_NONE;
    }
    // The 0 lets the server create an unknown name, so a property nobody has set still gets a
    // valid atom.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

QList<quint32> cardinals(const Property& found) {
    // Whole values only: a remainder of fewer than four bytes is dropped.
    QList<quint32> values(found.value.size() / 4);
    std::memcpy(values.data(), found.value.constData(), values.size() * 4);
    return values;
}

} // namespace

Property property(quint32 window, const char* name) {
    xcb_connection_t* c = connection();
    if (!c) {
        return {};
    }
    // The length counts 32-bit units, so up to 64 MiB are read, room for large icons. A property
    // that is not set comes back with type None, which keeps it apart from one set to an empty
    // value.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 24),
        nullptr);
    Property found;
    if (reply && reply->type != XCB_ATOM_NONE) {
        found.exists = true;
        found.value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return found;
}

QList<QImage> iconImages(quint32 window) {
    const QList<quint32> data = cardinals(property(window, "_NET_WM_ICON"));
    QList<QImage> images;
    qsizetype at = 0;
    // Images follow one another as width, height, then the pixels row by row: a 16 x 16 image
    // takes 2 + 256 values, so the next starts at index 258. A zero size or missing pixels end the
    // loop, keeping the images already read.
    while (at + 2 <= data.size()) {
        const int width = int(data[at]);
        const int height = int(data[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > data.size()) {
            break;
        }
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, y, data[at++]);
            }
        }
        images.append(image);
    }
    return images;
}

bool viewable(quint32 window) {
    xcb_connection_t* c = connection();
    if (!c) {
        return false;
    }
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool mapped = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return mapped;
}

QRect frame(quint32 window) {
    xcb_connection_t* c = connection();
    const QList<quint32> extents = cardinals(property(window, "_NET_FRAME_EXTENTS"));
    if (!c || extents.size() != 4) {
        return {};
    }
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    // A window manager usually puts the window inside its own frame window, so the position in the
    // geometry would be relative to that; translating the origin gives the place on the root
    // window.
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root(), 0, 0), nullptr);
    QRect found;
    if (geometry && place) {
        const int left = int(extents[0]), right = int(extents[1]);
        const int top = int(extents[2]), bottom = int(extents[3]);
        // With extents 1, 1, 20, 5, a 400 x 300 window at 100, 120 gives a frame of 402 x 325 at
        // 99, 100.
        found = QRect(place->dst_x - left, place->dst_y - top, geometry->width + left + right,
                      geometry->height + top + bottom);
    }
    std::free(geometry);
    std::free(place);
    return found;
}

QRect workArea() {
    const QList<quint32> area = cardinals(property(root(), "_NET_WORKAREA"));
    // The property holds four numbers per desktop; the first four are used.
    if (area.size() >= 4) {
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    }
    xcb_connection_t* c = connection();
    if (!c) {
        return {};
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

bool windowManagerRunning() {
    return property(root(), "_NET_SUPPORTING_WM_CHECK").exists;
}

} // namespace guitest::x11
