// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Qt's X11 plugin hands a focus-in on a window under a modal box on to the box, and forgets it;
// once the box has gone, no other focus-in comes, and Qt takes the window for inactive while it
// has the keyboard focus: its shortcuts go dead (Qt 6.4 with openbox 3.6 and Xvfb 21, Debian 12;
// focus_check fails without this). Where the X server gives the window the focus and Qt does
// not know it, the window is sent the focus-in again.
void RenewInputFocus(QWidget &window);
