#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshots: builds the screenshot maker in ./build (or the folder
# given as $1) and runs it on a private X server with the fonts a Debian desktop has.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The translations the windows are shown in are built with the program.
cmake --build "$build" --target horavia_screenshots horavia
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
shoot() { # <scale factor> <output folder> [language...]
    scale=$1
    shift
    QT_SCALE_FACTOR=$scale XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 2560x2048x24 -dpi 96 -nolisten tcp" \
        "$build/tools/screenshots/horavia_screenshots" "$@"
}
# Every window in English (docs/screenshots) and in each shipped language (de/, fr/, ...),
# and German and Chinese again on a screen scaled to 200 %.
shoot 1 docs/screenshots
shoot 2 docs/screenshots/200 de zh_CN
