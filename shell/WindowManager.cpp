/*
 * Looks on the X11 root window for a window manager's mark, in two round trips to the server:
 * first the property's atom, then the property itself. Without an X11 connection it answers true
 * and asks nothing.
 */
#include "shell/WindowManager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// xcb hands over replies allocated with malloc, so they must be released with free, not delete.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

} // namespace

bool windowManagerMaximizes()
{
    // The headless test platform answers as an X11 application too, but has no display.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    constexpr char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
    // The 1 asks for an existing atom only: if no client has ever named it, the reply is
    // XCB_ATOM_NONE.
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof kCheck - 1, kCheck), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPointer<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // A missing property, or one of another type, comes back with length 0.
    return property && xcb_get_property_value_length(property.get()) == sizeof(xcb_window_t);
}
