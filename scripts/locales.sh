#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Generates, with localedef, whichever of the locales that the speech check plays in this machine
# lacks: ru_RU.UTF-8 and en_US.UTF-8 (Debian package locales). Writes no file under /etc.
set -euo pipefail

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
generated=$(locale -a)
for name in ru_RU.UTF-8 en_US.UTF-8; do
    # locale -a spells them ru_RU.utf8.
    if ! grep -qix "${name%.UTF-8}.utf8" <<<"$generated"; then
        echo "==> Generating the locale $name"
        "${sudo[@]}" localedef -i "${name%.UTF-8}" -f UTF-8 "$name"
    fi
done
