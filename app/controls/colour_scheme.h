// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

// What the desktop asks of the program's colours.

// High contrast, as a desktop's scheme asks for it: windows and their text in black and white.
bool HighContrast(const QPalette &palette);

// Where the desktop prefers dark and still hands Qt a light palette, as Qt's GTK theme does under
// GNOME, the program takes a dark one of its own; so again whenever the desktop's scheme changes.
// Where Qt tells no scheme (before 6.5), the platform's palette stands.
void FollowColourScheme();
