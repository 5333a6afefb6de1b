#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures the rules alone with one more link on the game library per case, from a checkout
# under a folder named Qt, and checks that a toolkit, and only a toolkit, stops the configure.
# Usage: toolkit_free_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Qt"
ln -s "$source_dir" "$work/Qt/krestiki-noliki"

# expected outcome | CMake run after the whole project, before the check
cases=(
    "configures|"
    "configures|target_link_libraries(game PRIVATE m /opt/Qt/lib/libcrypto.so -lpthread)"
    "refused|add_library(Qt6::Widgets INTERFACE IMPORTED)
        target_link_libraries(game PRIVATE Qt6::Widgets)"
    "refused|target_link_libraries(game PUBLIC X11)"
    "refused|target_link_libraries(game PRIVATE /usr/lib/x86_64-linux-gnu/libgtk-3.so)"
    "refused|target_link_libraries(game PRIVATE -lxcb)"
    "refused|add_library(window INTERFACE)
        target_link_libraries(window INTERFACE wayland-client)
        add_library(kn::window ALIAS window)
        target_link_libraries(game PUBLIC kn::window)"
)

configure() { # expected outcome, CMake code; prints what went wrong, if anything
    local build=$work/build-$3
    # shellcheck disable=SC2016 # for CMake to expand
    printf '%s\n' 'cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR}' \
        "CALL cmake_language EVAL CODE [[$2]])" >"$build.cmake"
    if cmake -S "$work/Qt/krestiki-noliki" -B "$build" -DKN_BUILD_APP=OFF -DBUILD_TESTING=OFF \
        -DCMAKE_PROJECT_INCLUDE="$build.cmake" >"$build.log" 2>&1; then
        [ "$1" = configures ] || echo "not refused: $2"
    else
        if [ "$1" = configures ]; then
            echo "refused: $2"
            cat "$build.log"
        elif ! grep -q "must not depend on a toolkit" "$build.log"; then
            echo "failed otherwise: $2"
            cat "$build.log"
        fi
    fi
}

pids=()
for i in "${!cases[@]}"; do
    configure "${cases[$i]%%|*}" "${cases[$i]#*|}" "$i" >"$work/result-$i" &
    pids+=($!)
done
wait "${pids[@]}"
cat "$work"/result-*
! grep -q . "$work"/result-*
