// SPDX-License-Identifier: MIT
#include "desktop/frame_extents.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

xcb_connection_t *Connection() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_get_property_cookie_t RequestProperty(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type) {
    return xcb_get_property(connection, 0, window, property, type, 0, 1024);
}

// The 32-bit values of a window's property on the X server; empty if it has none.
std::vector<std::uint32_t> PropertyValues(xcb_connection_t *connection,
                                          xcb_get_property_cookie_t cookie) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<std::uint32_t> WindowProperty(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type) {
    return PropertyValues(connection, RequestProperty(connection, window, property, type));
}

} // namespace

TFrameExtents::TFrameExtents() {
    GiveUp.setSingleShot(true);
    // After a busy moment the timer may come before an answer that already waits unread: the
    // widths are read as they stand when the watch ends. Seen with openbox 3.6 under load
    // (Debian 12); no check fails without it on a quiet machine (scripts/under-load.sh frame).
    QObject::connect(&GiveUp, &QTimer::timeout, [this] {
        const Answer answer = Pending;
        StopWatching();
        if (answer)
            answer(Told(), true);
    });
}

TFrameExtents::~TFrameExtents() { StopWatching(); }

bool TFrameExtents::Ask(QWidget &window) {
    Request(window);
    return Asked();
}

void TFrameExtents::Request(QWidget &window) {
    Atom = XCB_ATOM_NONE;
    xcb_connection_t *connection = Connection();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection)
        return;
    Window = static_cast<xcb_window_t>(window.winId());

    // Every request goes out before the first answer is awaited, so each step is one round trip.
    const char *const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                 "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
    const auto treeCookie = xcb_query_tree(connection, Window);
    xcb_atom_t atoms[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, treeCookie, nullptr), &std::free);
    const auto [checkAtom, supportedAtom, requestAtom, extentsAtom] = atoms;
    if (!tree || std::find(std::begin(atoms), std::end(atoms), XCB_ATOM_NONE) != std::end(atoms))
        return;
    const xcb_window_t root = tree->root;

    // A window manager that runs names on the root a window that names itself; one that has
    // ended may have left the root's properties behind (openbox 3.6, Debian 12), and the first
    // show would wait for nothing. No check yet starts the game after its manager has ended.
    const auto check = WindowProperty(connection, root, checkAtom, XCB_ATOM_WINDOW);
    if (check.empty())
        return;
    const auto checkCookie = RequestProperty(connection, check[0], checkAtom, XCB_ATOM_WINDOW);
    const auto supportedCookie = RequestProperty(connection, root, supportedAtom, XCB_ATOM_ATOM);
    const auto supported = PropertyValues(connection, supportedCookie);
    if (PropertyValues(connection, checkCookie) != check ||
        std::find(supported.begin(), supported.end(), requestAtom) == supported.end())
        return;

    Atom = extentsAtom;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = Window;
    request.type = requestAtom;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

std::optional<QMargins> TFrameExtents::Told() const {
    const auto extents = WindowProperty(Connection(), Window, Atom, XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    // Left, right, top, bottom.
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

void TFrameExtents::Watch(int ms, Answer answer) {
    if (!Pending)
        qApp->installNativeEventFilter(this);
    Pending = std::move(answer);
    GiveUp.start(ms);
}

void TFrameExtents::StopWatching() {
    if (!Pending)
        return;
    Pending = nullptr;
    GiveUp.stop();
    qApp->removeNativeEventFilter(this);
}

bool TFrameExtents::nativeEventFilter(const QByteArray &type, void *message, qintptr *) {
    if (type != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (notify->window == Window && notify->atom == Atom) {
        const Answer answer = Pending;
        answer(Told(), false);
    }
    return false; // Qt takes note of the frame as well
}

// Qt learns them from the window manager as well, or from the frame's own window.
QMargins TFrameExtents::Learnt(const QWindow &window) const { return window.frameMargins(); }
