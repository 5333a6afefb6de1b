#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks the tree a distribution expects, and that the
# launcher entry and the AppStream metainfo pass their validators.
# Usage: install_check.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/krestiki-noliki
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man6/krestiki-noliki.6.gz
    share/man/ru/man6/krestiki-noliki.6.gz
    share/doc/krestiki-noliki/copyright
    share/doc/krestiki-noliki/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || { echo "missing: $file"; status=1; }
done
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
    echo "the installed tree differs from the expected one:"
    diff <(echo "$wanted") <(echo "$actual") || true
    status=1
fi
[ -x "$prefix/bin/krestiki-noliki" ] || { echo "the binary is not executable"; status=1; }
for size in 16 24 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
        { echo "icon of the wrong size in ${size}x${size}"; status=1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || status=1
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml" || { echo "metainfo launches another id"; status=1; }
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || { echo "wrong icon name"; status=1; }

[ $status -eq 0 ] && echo "installed tree and validators: fine"
exit $status
