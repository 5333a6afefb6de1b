#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package twice, as scripts/package.sh --build does, from two clones of the
# commit checked out here, each in a new root of the release. The clones sit in different
# folders and have different umasks, and the second is made once the first is built, so its
# files are younger; the two builds' packages must be the same bytes. When they are not, this
# shows which archive members, file modes, owners, times and contents differ. The second build
# is a nocheck one, as Debian's build profile has it: the first has run the build-time tests,
# and a build without them must give the same package.
#   scripts/reproducible.sh [--first FOLDER] [SUITE]
#       SUITE: bookworm (default) or trixie. --first FOLDER: the first build is the one whose
#       packages scripts/package.sh left in FOLDER (build-deb/SUITE), from this checkout under
#       umask 022; only the second is made here
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."
first_build=
[ "${1:-}" = "--first" ] && { first_build=${2:?--first needs a folder}; shift 2; }
suite=${1:-bookworm}
source scripts/debian-root.sh
check_suite "$suite"
source scripts/packages.sh
bash scripts/deps.sh "${PACKAGE_PACKAGES[@]}"

commit=$(git rev-parse HEAD)
work=build-reproducible/$suite
rm -rf "$work"

build() { # FOLDER UMASK [nocheck]: clone the commit into FOLDER under UMASK and build its package there
    echo "==> Cloning $commit into $1 under umask $2, and building it on $suite${3:+, $3}"
    (
        umask "$2"
        git clone --quiet --no-hardlinks . "$1"
        git -C "$1" checkout --quiet --detach "$commit"
        if [ -n "${3:-}" ]; then
            export DEB_BUILD_PROFILES=$3
            export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }$3"
        fi
        bash "$1/scripts/package.sh" --build "$suite" >"$1.log" 2>&1 ||
            { tail -n 30 "$1.log"; exit 1; }
    )
}
# The paths differ in length as well, so a path left in the binary also shifts what follows it.
if [ -n "$first_build" ]; then
    first_debs=$first_build
    compgen -G "$first_debs/*.deb" >/dev/null || { echo "no package in $first_debs" >&2; exit 1; }
else
    build "$work/first/krestiki-noliki" 022
    first_debs=$work/first/krestiki-noliki/build-deb/$suite
fi
build "$work/second-clone/src" 077 nocheck

status=0
for first in "$first_debs"/*.deb; do
    second=$work/second-clone/src/build-deb/$suite/$(basename "$first")
    sha256sum "$first" "$second"
    if cmp -s "$first" "$second"; then
        echo "the two builds of $(basename "$first") are the same bytes"
        continue
    fi
    status=1
    echo "==> The two builds of $(basename "$first") differ"
    name=$(basename "$first" .deb)
    unpack() { # DEB FOLDER: its control and data members, as dpkg sees them
        mkdir -p "$2"
        ar tv "$1" >"$2.members"
        dpkg-deb --ctrl-tarfile "$1" | tar -tv --full-time >"$2.control-list"
        dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time >"$2.data-list"
        dpkg-deb -R "$1" "$2"
    }
    unpack "$first" "$work/$name.first"
    unpack "$second" "$work/$name.second"
    for list in members control-list data-list; do
        echo "--- $list: order, mode, owner, size, time"
        diff "$work/$name.first.$list" "$work/$name.second.$list" || true
    done
    echo "--- contents"
    diff -r "$work/$name.first" "$work/$name.second" || true
    find "$work/$name.first" -type f -print0 | while IFS= read -r -d '' file; do
        other=$work/$name.second${file#"$work/$name.first"}
        if [ -f "$other" ] && ! cmp -s "$file" "$other"; then
            echo "${file#"$work/$name.first"}: $(cmp -l "$file" "$other" | wc -l) bytes differ"
        fi
    done
done
exit $status
