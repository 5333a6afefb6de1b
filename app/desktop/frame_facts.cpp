// SPDX-License-Identifier: MIT
#include "desktop/frame_facts.h"

#include "desktop/frame_extents.h"
#include "desktop/wayland_frame.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

std::unique_ptr<TFrameFacts> TFrameFacts::ForPlatform() {
    if (QGuiApplication::platformName().startsWith(u"wayland"_s))
        return std::make_unique<TWaylandFrame>();
    // Elsewhere than on an X server, nobody is asked, and Qt's margins tell what there is.
    return std::make_unique<TFrameExtents>();
}
