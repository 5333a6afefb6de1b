#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, with apt-get, whichever of the named Debian packages this machine lacks.
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "==> Installing missing Debian packages: ${missing[*]}"
echo "    (waiting up to 10 minutes for any other apt or dpkg at work, such as unattended upgrades)"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

# apt-get install waits for dpkg's lock by itself; update does not wait for the lists' lock.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for _ in $(seq 120); do
    "${apt[@]}" update -q 2>"$errors" && break
    grep -q "Could not get lock" "$errors" || break
    sleep 5
done
cat "$errors" >&2
grep -q "^E:" "$errors" && exit 100
"${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
