#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every catalogue is complete and current: lupdate, run over the sources into a copy of each,
# finds no text without a translation (unfinished) and none whose source has gone (obsolete,
# vanished). Usage: catalogue_check.sh LUPDATE "LUPDATE_OPTIONS" "SOURCES" CATALOGUE...
set -euo pipefail
lupdate=$1
read -ra options <<<"$2"
read -ra sources <<<"$3"
shift 3
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
status=0
for catalogue in "$@"; do
    copy=$copies/$(basename "$catalogue")
    cp "$catalogue" "$copy"
    "$lupdate" -silent "${options[@]}" "${sources[@]}" -ts "$copy"
    unready=$(grep -cE 'type="(unfinished|obsolete|vanished)"' "$copy" || true)
    if [ "$unready" -ne 0 ]; then
        echo "$(basename "$catalogue"): $unready texts unfinished or without a source:"
        grep -B3 -E 'type="(unfinished|obsolete|vanished)"' "$copy" | grep -E '<source>' || true
        echo "  (cmake --build BUILD --target update_translations, then translate them)"
        status=1
    else
        echo "$(basename "$catalogue"): complete, every text with its source"
    fi
done
exit $status
