// SPDX-License-Identifier: MIT
#include "input_focus.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// Makes the X server send a new focus-in to a window that holds the input focus there while Qt
// counts another window, or none, as focused; on other platforms it does nothing.
void RenewInputFocus(QWidget &window) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const QWindow *handle = window.windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection || !handle ||
        QGuiApplication::focusWindow() == handle)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    // With the focus elsewhere, the requests below would take it from another window.
    if (!focus || focus->focus != id)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Setting the focus to the window that already has it brings no event, so it goes to the root
    // and back.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, root, XCB_CURRENT_TIME);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection);
}
