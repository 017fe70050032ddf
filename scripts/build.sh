#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Horavia in ./build (or the folder given as $1).
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
shift 2>/dev/null || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build"
