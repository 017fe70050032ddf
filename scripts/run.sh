#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Horavia and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Horavia needs a graphical desktop and no display was found; to try it without one run: xvfb-run -a scripts/run.sh" >&2
    exit 1
fi
exec build/bin/horavia
