#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the upstream tarball of the commit checked out here, krestiki-noliki_VERSION.orig.tar.gz,
# beside the checkout (or into FOLDER), for dpkg-buildpackage to build the Debian package from.
# It holds what `git archive` gives for the commit, without debian/ (the packaging is Debian's,
# not upstream's), so one commit gives one tarball, byte for byte, whoever makes it and wherever.
#   scripts/orig-tarball.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-..}

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
# The version CMake gives the program must be the one the package carries.
grep -q "^    VERSION $upstream\$" CMakeLists.txt ||
    { echo "debian/changelog says $upstream, CMakeLists.txt another version" >&2; exit 1; }

tarball=$out/krestiki-noliki_$upstream.orig.tar.gz
git -c tar.umask=0022 archive --format=tar --prefix="krestiki-noliki-$upstream/" HEAD -- \
    . ':(exclude)debian' |
    gzip -9 --no-name >"$tarball.new"
mv "$tarball.new" "$tarball"
echo "$tarball"
