# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced. Brand-new Debian roots of a given release, made with mmdebstrap from the mirror this
# machine's apt sources name (deb.debian.org when they name none). Needs root.
#   root_new SUITE [VARIANT]   unpacks a new root of SUITE into $ROOT, removed with whatever it
#                              still runs when the script exits. VARIANT: buildd (the default:
#                              essential packages, apt and build-essential, as Debian's build
#                              machines have) or minbase (essential packages and apt alone: a
#                              newcomer's bare machine)
#   in_root COMMAND            runs COMMAND with bash in the root: root, no input, an
#                              environment of HOME and PATH alone plus the words of ROOT_ENV,
#                              with /proc, /dev and the like mounted for it alone
#   processes_in_root          the process ids of whatever runs in the root
#   check_suite SUITE          stops the script unless SUITE is bookworm or trixie
#   KN_ROOT_CACHE              where each root's tarball and the packages apt fetched are kept
#                              between runs (default /var/cache/krestiki-noliki-roots); delete a
#                              tarball for a newer one

root_cache=${KN_ROOT_CACHE:-/var/cache/krestiki-noliki-roots}
ROOT=
ROOT_ENV=()
ROOT_COMMAND=

# The first mirror this machine's apt sources name for a suite, one-line or deb822 style.
machine_mirror() {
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

# mirror_for SUITE: where to fetch SUITE from. A bookworm machine names no trixie mirror; the
# mirror of its own release carries them all.
mirror_for() {
    local url
    url=$(machine_mirror "$1" | head -n 1)
    [ -n "$url" ] || url=$(machine_mirror "$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)" |
        head -n 1)
    echo "${url:-http://deb.debian.org/debian}"
}

# root_tarball SUITE VARIANT: the cached tarball of a new root, made once.
root_tarball() {
    local suite=$1 variant=$2 tarball
    tarball=$root_cache/$suite-$variant-$(dpkg --print-architecture).tar
    mkdir -p "$root_cache/$suite-archives"
    (
        flock 9
        [ -f "$tarball" ] && exit 0
        local url security
        url=$(mirror_for "$suite")
        security=$(machine_mirror "$suite-security" | head -n 1)
        security=${security:-http://deb.debian.org/debian-security}
        echo "==> mmdebstrap --variant=$variant $suite from $url, once, into $tarball" >&2
        # Said outright: errexit is off in the command substitution that calls this.
        mmdebstrap --quiet --variant="$variant" --format=tar "$suite" "$tarball.new" \
            "deb $url $suite main" "deb $url $suite-updates main" \
            "deb $security $suite-security main" >&2 || exit 1
        mv "$tarball.new" "$tarball" || exit 1
    ) 9>"$root_cache/$suite-$variant.lock" || return 1
    echo "$tarball"
}

processes_in_root() {
    local process
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" != "$ROOT" ] || echo "${process#/proc/}"
    done
}

root_remove() {
    [ -n "$ROOT" ] || return 0
    # Not cut short by a signal of its own: CI stops the other stages with one when a stage fails,
    # maybe while this one is already on its way out.
    trap '' INT TERM
    if [ -n "$ROOT_COMMAND" ]; then
        kill "$ROOT_COMMAND" 2>/dev/null || true
        wait "$ROOT_COMMAND" 2>/dev/null || true
        ROOT_COMMAND=
    fi
    # Whatever the root still runs (a daemon a test left behind) ends with it, named; again,
    # until nothing is left, for a process may fork while the others are killed.
    local left pid round
    for round in $(seq 50); do
        left=$(processes_in_root)
        [ -n "$left" ] || break
        for pid in $left; do
            [ "$round" -gt 1 ] ||
                echo "left running in the root: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
            kill -9 "$pid" 2>/dev/null || true
        done
        sleep 0.1
    done
    if [ -n "$(processes_in_root)" ]; then
        echo "still running in $ROOT after 5 s of killing: left in place" >&2
        ROOT=
        trap 'exit 130' INT TERM
        return
    fi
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
    trap 'exit 130' INT TERM
}

# check_suite SUITE: one of the Debian releases the game is proven on, or the script stops.
check_suite() {
    case $1 in
    bookworm | trixie) ;;
    *)
        echo "$1: not a Debian release the game is proven on (bookworm or trixie)" >&2
        exit 2
        ;;
    esac
}

root_new() {
    local tarball
    check_suite "$1"
    tarball=$(root_tarball "$1" "${2:-buildd}")
    root_remove
    ROOT_SUITE=$1
    ROOT=$(mktemp -d /var/tmp/krestiki-noliki-"$1".XXXXXX)
    trap root_remove EXIT
    trap 'exit 130' INT TERM
    tar -C "$ROOT" --numeric-owner -xf "$tarball"
    chmod 755 "$ROOT" # as on any machine, not mktemp's private folder: apt's own user reads in it
    cp -L /etc/resolv.conf "$ROOT/etc/resolv.conf"
    cp -l "$root_cache/$1-archives/"*.deb "$ROOT/var/cache/apt/archives/" 2>/dev/null || true
    echo "==> A new $1 root in $ROOT"
    in_root "apt-get -q update >/dev/null"
}

# In the background and waited for, so that a signal to the script ends it at once.
in_root() {
    local status=0
    # shellcheck disable=SC2016 # the inner shell expands them
    unshare --mount --propagation private -- bash -euo pipefail -c '
        root=$1 command=$2
        shift 2
        mount -t proc proc "$root/proc"
        mount -t sysfs sysfs "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        mount -t tmpfs -o mode=755 tmpfs "$root/run"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        exec chroot "$root" env -i HOME=/root \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
            bash -euo pipefail -c "$command"
    ' _ "$ROOT" "$1" "${ROOT_ENV[@]}" </dev/null &
    ROOT_COMMAND=$!
    wait "$ROOT_COMMAND" || status=$?
    ROOT_COMMAND=
    return $status
}
