#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs README's two commands as a newcomer would, on a brand-new root of the Debian release
# named (bookworm, the default, or trixie): essential packages and apt alone, with git added,
# the commit checked out here cloned into it, then scripts/play.sh (which must build the game
# and say that there is no display) and scripts/test.sh (which must pass every test), in an
# environment of HOME and PATH alone, with no input. Needs root.
#   scripts/fresh-machine.sh [bookworm|trixie]
# The roots come from scripts/debian-root.sh, which says where they are cached.
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."

suite=${1:-bookworm}
source scripts/debian-root.sh
check_suite "$suite"
source scripts/packages.sh
bash scripts/deps.sh "${ROOT_PACKAGES[@]}"
commit=$(git rev-parse HEAD)

failed() {
    echo "FAILED: $1 (after $SECONDS s)" >&2
    exit 1
}

root_new "$suite" minbase
git bundle create -q "$ROOT/root/source.bundle" HEAD

echo "==> Adding git"
in_root "DEBIAN_FRONTEND=noninteractive apt-get -q install -y --no-install-recommends git >/dev/null"
in_root "git -c advice.detachedHead=false clone -q /root/source.bundle /root/krestiki-noliki &&
    [ \"\$(git -C /root/krestiki-noliki rev-parse HEAD)\" = $commit ]"
echo "cloned $commit"

echo "==> scripts/play.sh"
status=0
in_root "cd /root/krestiki-noliki && scripts/play.sh 2>&1 | tee /root/play.log" || status=$?
if [ $status -eq 0 ] || ! grep -q "^No display to show the window on" "$ROOT/root/play.log" ||
    [ ! -x "$ROOT/root/krestiki-noliki/build/app/krestiki-noliki" ]; then
    failed "scripts/play.sh should have built the game, then said there is no display"
fi
echo "==> scripts/play.sh built the game and said there is no display (exit $status)"

echo "==> scripts/test.sh"
status=0
in_root "cd /root/krestiki-noliki && scripts/test.sh" || status=$?
[ $status -eq 0 ] || failed "README's commands on a new $suite root (exit $status)"
[ -z "$(processes_in_root)" ] || failed "README's commands left processes running"
echo "==> README's two commands work on a new $suite root (in $SECONDS s)"
