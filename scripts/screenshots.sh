#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshots/*.png: builds the screenshot maker in ./build (or the folder
# given as $1) and runs it on a private X server with the fonts a Debian desktop has.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target horavia_screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" \
    "$build/tools/screenshots/horavia_screenshots" docs/screenshots
