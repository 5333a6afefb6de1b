#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package twice, as scripts/package.sh --build does, from two clones of the
# commit checked out here. The clones sit in different folders and have different umasks, and
# the second is made once the first is built, so its files are younger; the two packages must be
# the same bytes. When they are not, this shows which archive members, file modes, owners, times
# and contents differ.
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${REPRO_PACKAGES[@]}" "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

commit=$(git rev-parse HEAD)
work=build-reproducible
rm -rf "$work"

build() { # FOLDER UMASK: clone the commit into FOLDER under UMASK and build its package there
    echo "==> Cloning $commit into $1 under umask $2, and building it"
    (
        umask "$2"
        git clone --quiet --no-hardlinks . "$1"
        git -C "$1" checkout --quiet --detach "$commit"
        bash "$1/scripts/package.sh" --build
    )
}
# The paths differ in length as well, so a path left in the binary also shifts what follows it.
build "$work/first/krestiki-noliki" 022
build "$work/second-clone/src" 077
first=$(echo "$work"/first/krestiki-noliki/build-deb/*.deb)
second=$(echo "$work"/second-clone/src/build-deb/*.deb)
sha256sum "$first" "$second"

if cmp -s "$first" "$second"; then
    echo "the two packages are the same bytes"
    exit 0
fi

echo "==> The two packages differ"
unpack() { # DEB FOLDER: its control and data members, as dpkg sees them
    mkdir -p "$2"
    ar tv "$1" >"$2.members"
    dpkg-deb --ctrl-tarfile "$1" | tar -tv --full-time >"$2.control-list"
    dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time >"$2.data-list"
    dpkg-deb -R "$1" "$2"
}
unpack "$first" "$work/first.deb"
unpack "$second" "$work/second.deb"
for list in members control-list data-list; do
    echo "--- $list: order, mode, owner, size, time"
    diff "$work/first.deb.$list" "$work/second.deb.$list" || true
done
echo "--- contents"
diff -r "$work/first.deb" "$work/second.deb" || true
find "$work/first.deb" -type f -print0 | while IFS= read -r -d '' file; do
    other=$work/second.deb${file#"$work/first.deb"}
    if [ -f "$other" ] && ! cmp -s "$file" "$other"; then
        echo "${file#"$work/first.deb"}: $(cmp -l "$file" "$other" | wc -l) bytes differ"
    fi
done
exit 1
