#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as Debian's build machines do and checks it as the archive would:
# the upstream tarball of the commit (scripts/orig-tarball.sh), then dpkg-buildpackage in a
# brand-new root of the release that holds only build-essential and debian/control's
# Build-Depends, with the build-time tests; lintian --pedantic of that release on the source and
# the binary packages; the autopkgtests (debian/tests) against the installed package, in another
# new root; and last, removing the package leaves nothing of it behind. Needs root.
#   scripts/package.sh [--build] [SUITE]   SUITE: bookworm (default) or trixie; the results go
#                                          to build-deb/SUITE/; --build stops after the build
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."
only_build=
[ "${1:-}" = "--build" ] && { only_build=1; shift; }
suite=${1:-bookworm}
source scripts/debian-root.sh
check_suite "$suite"
source scripts/packages.sh
bash scripts/deps.sh "${PACKAGE_PACKAGES[@]}"
# Two jobs, unless asked otherwise: build machines are shared.
case " ${DEB_BUILD_OPTIONS:-} " in
*" parallel="*) ;;
*) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=2" ;;
esac
ROOT_ENV=(LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS")
# A build profile (nocheck) reaches apt-get build-dep and dpkg-buildpackage alike.
[ -z "${DEB_BUILD_PROFILES:-}" ] || ROOT_ENV+=("DEB_BUILD_PROFILES=$DEB_BUILD_PROFILES")

out=build-deb/$suite
rm -rf "$out"
mkdir -p "$out"
tarball=$(scripts/orig-tarball.sh "$out")
source_dir=$(basename "$tarball" .orig.tar.gz | tr _ -)

echo "==> Building the package in a new $suite root"
root_new "$suite"
mkdir "$ROOT/build"
cp "$tarball" "$ROOT/build/"
tar -C "$ROOT/build" -xzf "$tarball"
git archive HEAD debian | tar -C "$ROOT/build/$source_dir" -x
in_root "cd /build/$source_dir &&
    apt-get -q build-dep -y --no-install-recommends ./ >/dev/null &&
    dpkg-buildpackage -us -uc"
(cd "$ROOT/build" && cp ./*.deb ./*.dsc ./*.debian.tar.* ./*.buildinfo ./*.changes \
    "$OLDPWD/$out/")
(cd "$out" && sha256sum ./*.deb)
[ -n "$only_build" ] && exit 0

echo "==> lintian --pedantic, $suite's"
# As a user, as lintian would have it.
in_root "apt-get -q install -y --no-install-recommends lintian >/dev/null &&
    useradd --create-home packager && cd /build && runuser -u packager -- lintian --version &&
    runuser -u packager -- lintian --pedantic --fail-on error,warning,pedantic \
        --tag-display-limit 0 *.changes"
echo "lintian: nothing to report"

echo "==> autopkgtest against the installed package, in a new $suite root"
root_new "$suite"
mkdir "$ROOT/build"
cp "$out"/*.deb "$out"/*.dsc "$out"/*.tar.* "$ROOT/build/"
in_root "apt-get -q install -y --no-install-recommends autopkgtest >/dev/null &&
    useradd --create-home player"
# Once as a player and once as root, as Debian's CI may run a test without needs-root.
failed=()
for user in player root; do
    echo "==> autopkgtest as $user"
    status=0
    as=--user=$user
    [ "$user" = root ] && as= # the null runner's own user
    in_root "cd /build && autopkgtest $as --output-dir=/build/autopkgtest-$user \
        --summary-file=/build/summary-$user ./krestiki-noliki_*.deb ./*.dsc -- null" || status=$?
    [ ! -d "$ROOT/build/autopkgtest-$user" ] || cp -r "$ROOT/build/autopkgtest-$user" "$out/"
    echo "==> autopkgtest summary, as $user"
    cat "$ROOT/build/summary-$user" 2>/dev/null ||
        echo "(none: autopkgtest ended before it wrote one)"
    [ $status -eq 0 ] || failed+=("as $user (exit $status)")
done
[ ${#failed[@]} -eq 0 ] || { echo "autopkgtest failed ${failed[*]}"; exit 1; }

echo "==> Removing it"
# shellcheck disable=SC2016 # the root's shell expands them
in_root 'dpkg -L krestiki-noliki | while read -r path; do
        if [ -f "$path" ]; then echo "$path"; fi
    done >/build/files
    apt-get -q purge -y krestiki-noliki >/dev/null
    left=0
    while read -r path; do
        [ ! -e "$path" ] || { echo "left behind: $path"; left=1; }
    done </build/files
    ! dpkg -s krestiki-noliki >/dev/null 2>&1 || { echo "still registered with dpkg"; left=1; }
    [ $left -eq 0 ] && echo "nothing left behind"'
