#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package and checks it as a distribution would: lintian finds no error, the
# package installs with apt-get, the installed game maps its window under Xvfb, and removing
# the package leaves nothing of it behind.
#   scripts/package.sh            build it and check it (installs and removes it: needs root)
#   scripts/package.sh --build    only build it, in build-deb/
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"

# One commit gives one package, byte for byte: every time stamp in it (rcc's, CPack's) is the
# commit's, or the changelog's outside git, and files get the package's modes, not the caller's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if [ -e .git ] && command -v git >/dev/null; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l data/changelog -S Timestamp)
    fi
fi
export SOURCE_DATE_EPOCH
umask 022

echo "==> Building the package in build-deb/"
# From scratch: a build folder left from another commit holds another commit's time stamps.
rm -rf build-deb
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games >/dev/null
cmake --build build-deb --parallel "$(nproc)"
(cd build-deb && cpack -G DEB >/dev/null)
debs=(build-deb/krestiki-noliki_*.deb)
deb=${debs[0]}
echo "built $deb"
[ "${1:-}" = "--build" ] && exit 0

echo "==> lintian"
lintian --tag-display-limit 0 --fail-on error,warning "$deb"

echo "==> Installing it with apt-get"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q)
"${apt[@]}" purge krestiki-noliki >/dev/null 2>&1 || true # an earlier run's
"${apt[@]}" install "./$deb" >/dev/null
mapfile -t files < <(dpkg -L krestiki-noliki | while read -r path; do
    if [ -f "$path" ]; then echo "$path"; fi
done)
[ -x /usr/games/krestiki-noliki ] || { echo "the game is not installed"; exit 1; }

echo "==> Starting the installed game under Xvfb, as its launcher entry does"
source scripts/xvfb.sh
start_test_display
read -ra command < <(sed -n 's/^Exec=//p' \
    /usr/share/applications/io.github.krestiki_noliki.KrestikiNoliki.desktop)
# On a session bus of its own, which ends with it: without one, libdbus starts a daemon of its
# own that outlives the game.
# shellcheck disable=SC2016 # the inner shell expands them
mapped=$(dbus-run-session -- bash -c '
    "$@" & game=$!
    timeout 20 xdotool search --sync --onlyvisible --name "^Крестики-нолики$" | head -n 1
    kill "$game"; wait "$game" 2>/dev/null
    exit 0' bash "${command[@]}") || true
[ -n "$mapped" ] || { echo "the installed game showed no window"; exit 1; }
echo "its window mapped"

echo "==> Removing it"
"${apt[@]}" purge krestiki-noliki >/dev/null
left=0
for path in "${files[@]}"; do
    [ -e "$path" ] && { echo "left behind: $path"; left=1; }
done
dpkg -s krestiki-noliki >/dev/null 2>&1 && { echo "still registered with dpkg"; left=1; }
[ $left -eq 0 ] && echo "nothing left behind"
exit $left
