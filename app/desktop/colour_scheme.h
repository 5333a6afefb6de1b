// SPDX-License-Identifier: MIT
#pragma once

// What the desktop asks of the program's colours.

// High contrast, where the desktop asks for it: by its portal's appearance setting, as GNOME
// does, or by a scheme whose windows and their text are black and white, as Plasma's are.
bool HighContrast();

// Follows the desktop's colour scheme while the program runs. Where the desktop prefers dark and
// still hands Qt a light palette, as Qt's GTK theme does under GNOME, the program takes a dark
// one of its own; where Qt tells no scheme (before 6.5), the platform's palette stands. Asks
// the desktop's portal, if one runs, whether high contrast is wanted.
void FollowColourScheme();
