# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # the scripts that source this use the lists
# The Debian packages each task needs; sourced by the other scripts.
# The faces of the languages the form's faces lack, as app/languages/languages.txt names them.
mapfile -t FACE_PACKAGES < <(awk '!/^#/ && NF > 2 { print $3 }' \
    "$(dirname "${BASH_SOURCE[0]}")/../app/languages/languages.txt" | sort -u)
# locales: the sources of the locales that the Qt tests and the checks run in.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libxcb1-dev
    libfontconfig-dev fonts-liberation fonts-freefont-ttf qt6-l10n-tools
    qt6-tools-dev qt6-translations-l10n locales)
TEST_PACKAGES=(libgtest-dev libgmock-dev desktop-file-utils appstream file xvfb xauth
    dbus-bin dbus-daemon at-spi2-core python3-pyatspi weston qt6-wayland
    orca openbox xdotool x11-utils python3-xlib clang-format shellcheck
    speech-dispatcher python3-speechd pulseaudio
    xfwm4 mutter gnome-settings-daemon kwin-x11 kwin-wayland kwin-style-breeze kde-style-breeze
    qt6-gtk-platformtheme libglib2.0-bin dconf-service gsettings-desktop-schemas xdg-desktop-portal
    xdg-desktop-portal-gtk "${FACE_PACKAGES[@]}")
# Plasma's platform theme for Qt 6 comes with Debian 13; Debian 12's Qt reads Plasma's scheme
# with a theme of its own.
grep -q '^VERSION_CODENAME=bookworm$' /etc/os-release 2>/dev/null || TEST_PACKAGES+=(plasma-integration)
BENCH_PACKAGES=(libbenchmark-dev xvfb python3-xlib dbus-daemon x11-utils xfwm4 openbox)
# valgrind's thread checkers and the platform themes the game's start is checked under.
RACE_PACKAGES=(valgrind libc6-dbg xvfb xauth dbus-daemon x11-utils python3-xlib
    qt6-gtk-platformtheme)
DISPLAY_PACKAGES=(xvfb xauth xfwm4 dbus-bin dbus-daemon x11-utils xdotool python3-xlib)
ROOT_PACKAGES=(mmdebstrap)
PACKAGE_PACKAGES=("${ROOT_PACKAGES[@]}" dpkg-dev git)
