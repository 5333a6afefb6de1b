// SPDX-License-Identifier: MIT
#include "desktop/input_focus.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(Focus, "krestiki-noliki.focus", QtWarningMsg)

} // namespace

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
    if (!focus || focus->focus != id)
        return;
    // Sent to the window itself rather than the focus moved away and back, which the window
    // manager would take for the person's doing.
    xcb_focus_in_event_t focusIn{};
    focusIn.response_type = XCB_FOCUS_IN;
    focusIn.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    focusIn.event = id;
    focusIn.mode = XCB_NOTIFY_MODE_NORMAL;
    char event[32] = {};
    std::memcpy(event, &focusIn, sizeof focusIn);
    xcb_send_event(connection, 0, id, XCB_EVENT_MASK_FOCUS_CHANGE, event);
    xcb_flush(connection);
    qCDebug(Focus, "focus-in renewed on window 0x%x, which Qt took for inactive", id);
}
