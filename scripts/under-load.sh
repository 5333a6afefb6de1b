#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs each check of the real program many times in a row on two cores that other work keeps
# busy, as a loaded CI machine does: a check that reads what is not there yet fails here. Runs
# the checks of the build of scripts/test.sh, in build/, and builds it first when there is none.
#   scripts/under-load.sh [RUNS [CORES [REGEX]]]
#     RUNS   runs of each check, 30 unless given
#     CORES  the cores, as taskset lists them, that the checks and the load share: 0,1
#     REGEX  the checks to run, by name; every check of the label program unless given
# The load is stress-ng's, two workers at 60 % on those cores. Each check's passes are printed;
# a failed run's output is kept in build/under-load/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
cores=${2:-0,1}
pattern=${3:-.}
[ -f build/CTestTestfile.cmake ] || bash scripts/test.sh
bash scripts/deps.sh stress-ng
# Without the locales' setups, which CTest would list with the checks that require them.
mapfile -t checks < <(ctest --test-dir build -N -L '^program$' -R "$pattern" -FS locales |
    sed -n 's/^ *Test *#[0-9]*: //p')
[ ${#checks[@]} -gt 0 ] || {
    echo "no check of the real program matches $pattern" >&2
    exit 2
}
# The checks' locales, generated once here rather than before each run.
ctest --test-dir build -R '^locale_' --parallel "$(nproc)" >/dev/null
mkdir -p build/under-load
taskset -c "$cores" stress-ng --cpu 2 --cpu-load 60 --quiet &
load=$!
trap 'kill $load 2>/dev/null || true' EXIT
failed=0
for check in "${checks[@]}"; do
    passed=0
    for run in $(seq "$runs"); do
        log=build/under-load/$check-$run.log
        if QT_QPA_PLATFORM=offscreen taskset -c "$cores" \
            ctest --test-dir build -R "^$check\$" -FS locales --output-on-failure >"$log" 2>&1; then
            passed=$((passed + 1))
            rm "$log"
        fi
    done
    echo "$check: $passed of $runs passed"
    [ "$passed" -eq "$runs" ] || failed=1
done
exit $failed
