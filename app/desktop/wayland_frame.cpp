// SPDX-License-Identifier: MIT
#include "desktop/wayland_frame.h"

#include <QWindow>

#include <link.h>

#include <algorithm>
#include <string_view>

QMargins TWaylandFrame::Learnt(const QWindow &window) const {
    return WithoutShadow(window.frameMargins());
}

// Qt loads the one decoration it draws with as a plugin of its own, which names it; of Qt's
// decorations, Adwaita (Qt 6.8, Debian 13, chosen under GNOME's mutter, which draws no frames of
// its own) draws a shadow of 10 pixels round the window and counts it in the frame margins,
// though the compositor is told the window's geometry without it: without this,
// desktops_mutter_wayland finds the window 20 pixels short of its outer size each way. A window
// drawn without it, maximised say, has margins narrower than the shadow.
QMargins WithoutShadow(const QMargins &frame) {
    constexpr int shadow = 10;
    if (std::min({frame.left(), frame.top(), frame.right(), frame.bottom()}) < shadow)
        return frame;
    bool adwaita = false;
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *found) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            if (path.ends_with("/wayland-decoration-client/libadwaita.so"))
                *static_cast<bool *>(found) = true;
            return 0;
        },
        &adwaita);
    return adwaita ? frame - QMargins(shadow, shadow, shadow, shadow) : frame;
}
