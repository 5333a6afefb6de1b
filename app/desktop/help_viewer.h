// SPDX-License-Identifier: MIT
#pragma once

// Opens the program's manual page in the desktop's help viewer, GNOME's or KDE's, the running
// desktop's first, where one is installed; where none is, says so in one line on stderr.
void ShowManual();
