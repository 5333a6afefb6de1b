# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced. Brand-new Debian roots of a given release, as Debian's build machines use: essential
# packages, apt and build-essential (mmdebstrap --variant=buildd), nothing else. Needs root.
#   root_new SUITE       unpacks a new root of SUITE into $ROOT, removed when the script exits
#   in_root COMMAND      runs COMMAND with bash in the root: root, a clean environment, no input,
#                        with /proc, /dev and the like mounted for it alone
#   KN_ROOT_CACHE        where each release's root tarball and the packages apt fetched are kept
#                        between runs (default /var/cache/krestiki-noliki-roots); delete a
#                        tarball for a newer one

root_cache=${KN_ROOT_CACHE:-/var/cache/krestiki-noliki-roots}
ROOT=

# root_tarball SUITE: the cached tarball of a new root of SUITE, made once.
root_tarball() {
    local suite=$1 tarball
    tarball=$root_cache/$suite-buildd-$(dpkg --print-architecture).tar
    mkdir -p "$root_cache/$suite-archives"
    (
        flock 9
        [ -f "$tarball" ] && exit 0
        echo "==> mmdebstrap --variant=buildd $suite, once, into $tarball" >&2
        local mirror=http://deb.debian.org/debian
        mmdebstrap --quiet --variant=buildd --format=tar "$suite" "$tarball.new" \
            "deb $mirror $suite main" "deb $mirror $suite-updates main" \
            "deb $mirror-security $suite-security main" >&2
        mv "$tarball.new" "$tarball"
    ) 9>"$root_cache/$suite.lock"
    echo "$tarball"
}

root_remove() {
    [ -n "$ROOT" ] || return 0
    # Keep what apt fetched for the next root; linked, so concurrent runs share no folder.
    cp -ln "$ROOT"/var/cache/apt/archives/*.deb "$root_cache/$ROOT_SUITE-archives/" 2>/dev/null ||
        true
    # The mounts live in each command's own namespace; never delete through one that shows here.
    if grep -q " $ROOT/" /proc/self/mountinfo; then
        echo "still mounted under $ROOT: left in place" >&2
    else
        rm -rf --one-file-system "$ROOT"
    fi
    ROOT=
}

root_new() {
    local tarball
    tarball=$(root_tarball "$1")
    root_remove
    ROOT_SUITE=$1
    ROOT=$(mktemp -d /var/tmp/krestiki-noliki-"$1".XXXXXX)
    trap root_remove EXIT
    tar -C "$ROOT" --numeric-owner -xf "$tarball"
    chmod 755 "$ROOT" # as on any machine, not mktemp's private folder: apt's own user reads in it
    cp -L /etc/resolv.conf "$ROOT/etc/resolv.conf"
    cp -l "$root_cache/$1-archives/"*.deb "$ROOT/var/cache/apt/archives/" 2>/dev/null || true
    echo "==> A new $1 root in $ROOT"
    in_root "apt-get -q update >/dev/null"
}

in_root() {
    # shellcheck disable=SC2016 # the inner shell expands them
    unshare --mount --propagation private -- bash -euo pipefail -c '
        root=$1
        mount -t proc proc "$root/proc"
        mount -t sysfs sysfs "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        mount -t tmpfs -o mode=755 tmpfs "$root/run"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        exec chroot "$root" env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            ${DEB_BUILD_OPTIONS:+DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS"} \
            bash -euo pipefail -c "$2" </dev/null
    ' _ "$ROOT" "$1"
}
