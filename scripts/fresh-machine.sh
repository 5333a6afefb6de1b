#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs README's two commands as a newcomer would, on a brand-new root of the Debian release
# named (bookworm, the default, or trixie): a minbase debootstrap with git added, the commit
# checked out here cloned into it, then scripts/play.sh (which must build the game and say that
# there is no display) and scripts/test.sh (which must pass every test), in a clean environment
# with no input. Needs root.
#   scripts/fresh-machine.sh [bookworm|trixie]
#   KN_FRESH_CACHE   where each release's debootstrap tarball and the packages apt downloaded
#                    are kept between runs (default /var/cache/krestiki-noliki-fresh); each run
#                    unpacks a new root from the tarball; delete it for a newer debootstrap
set -euo pipefail
cd "$(dirname "$0")/.."

suite=${1:-bookworm}
case $suite in
bookworm | trixie) ;;
*)
    echo "usage: $0 [bookworm|trixie]: the Debian releases the game is proven on" >&2
    exit 2
    ;;
esac

bash scripts/deps.sh debootstrap

cache=${KN_FRESH_CACHE:-/var/cache/krestiki-noliki-fresh}
arch=$(dpkg --print-architecture)
commit=$(git rev-parse HEAD)

# The first mirror this machine's apt sources name for a suite, one-line or deb822 style.
mirror() {
    local suite=$1 file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }   # past [ options ]
                if ($(i + 1) == suite) { print $i; exit }
            }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" '
            function stanza_end() { # exit runs END, which ends a stanza once more
                if (!found && types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") &&
                    enabled != "no" && uris != "") {
                    split(uris, u, " ")
                    print u[1]
                    found = 1
                    exit
                }
                types = suites = uris = enabled = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { stanza_end(); next }
            { key = tolower($1); sub(/:.*/, "", key); value = $0; sub(/^[^:]*:[ \t]*/, "", value) }
            key == "types" { types = value }
            key == "suites" { suites = value }
            key == "uris" { uris = value }
            key == "enabled" { enabled = tolower(value) }
            END { stanza_end() }' "$file"
    done
}
url=$(mirror "$suite" | head -n 1)
# A bookworm machine names no trixie mirror; the mirror of its own release carries them all.
[ -n "$url" ] || url=$(mirror "$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)" | head -n 1)
[ -n "$url" ] || { echo "no apt source on this machine names a Debian mirror" >&2; exit 1; }

archives=$cache/archives-$suite
mkdir -p "$archives"
tarball=$cache/$suite-minbase-$arch.tar
(
    flock 9
    [ -f "$tarball" ] && exit 0
    echo "==> debootstrap --variant=minbase $suite from $url, once, into $tarball"
    fresh=$(mktemp -d /var/tmp/krestiki-noliki-debootstrap.XXXXXX)
    trap 'rm -rf --one-file-system "$fresh"' EXIT
    log=$cache/$suite-debootstrap.log
    debootstrap --variant=minbase --arch="$arch" "$suite" "$fresh" "$url" >"$log" 2>&1 ||
        { tail -n 20 "$log" >&2; exit 1; }
    rm -rf "${fresh:?}"/var/cache/apt/archives/*.deb
    tar -C "$fresh" --numeric-owner -cf "$tarball.new" .
    mv "$tarball.new" "$tarball"
) 9>"$cache/lock"

root=$(mktemp -d /var/tmp/krestiki-noliki-root.XXXXXX)
run=
processes_in_root() {
    local process
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" != "$root" ] || echo "${process#/proc/}"
    done
}
cleanup() {
    [ -z "$run" ] || kill "$run" 2>/dev/null || true
    # Keep what apt fetched for the next run; linked, so concurrent runs share no folder.
    cp -ln "$root"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null || true
    # Whatever the root still runs (a daemon a test left behind) ends with it, named.
    local pid
    for pid in $(processes_in_root); do
        echo "left running in the root: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
        kill -9 "$pid" 2>/dev/null || true
    done
    # The mounts live in the run's own namespace; never delete through one that shows here.
    if grep -q " $root/" /proc/self/mountinfo; then
        echo "still mounted under $root: left in place" >&2
        return
    fi
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

echo "==> A new root in $root"
tar -C "$root" --numeric-owner -xf "$tarball"
chmod 755 "$root" # as on any machine, not mktemp's private folder: apt's own user reads in it
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
cp -l "$archives"/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
git bundle create -q "$root/root/source.bundle" HEAD

# Mounts made in a namespace of its own vanish with it, even if this script is killed.
# shellcheck disable=SC2016 # the inner shell expands them
unshare --mount --propagation private -- bash -euo pipefail -c '
    root=$1 commit=$2
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"

    # A login shell of a newcomer: root, no display, nothing inherited from CI, no input.
    in_root() {
        chroot "$root" env -i HOME=/root \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            bash -c "$1" </dev/null
    }

    echo "==> Adding git"
    in_root "apt-get -q update >/dev/null &&
        DEBIAN_FRONTEND=noninteractive apt-get -q install -y --no-install-recommends git >/dev/null"
    in_root "git -c advice.detachedHead=false clone -q /root/source.bundle /root/krestiki-noliki &&
        [ \"\$(git -C /root/krestiki-noliki rev-parse HEAD)\" = $commit ]"
    echo "cloned $commit"

    echo "==> scripts/play.sh"
    log=$root/root/play.log
    status=0
    in_root "cd /root/krestiki-noliki && scripts/play.sh" 2>&1 | tee "$log" || status=$?
    if [ $status -eq 0 ] || ! grep -q "^No display to show the window on" "$log" ||
        [ ! -x "$root/root/krestiki-noliki/build/app/krestiki-noliki" ]; then
        echo "FAILED: scripts/play.sh should have built the game, then said there is no display" >&2
        exit 1
    fi
    echo "==> scripts/play.sh built the game and said there is no display (exit $status)"

    echo "==> scripts/test.sh"
    in_root "cd /root/krestiki-noliki && scripts/test.sh"
' _ "$root" "$commit" &
run=$!
status=0
wait "$run" || status=$?
run=
if [ $status -ne 0 ]; then
    echo "FAILED: README's commands on a new $suite root (exit $status, after $SECONDS s)" >&2
    exit $status
fi
if [ -n "$(processes_in_root)" ]; then
    echo "FAILED: README's commands left processes running" >&2
    exit 1
fi
echo "==> README's two commands work on a new $suite root (in $SECONDS s)"
