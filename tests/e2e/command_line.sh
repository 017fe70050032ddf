#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version answer on the terminal without a display; a wrong option fails.
# Usage: command_line.sh <path to horavia> <version>
set -u
program=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

out=$("$program" --version 2>&1) || fail "--version exited with $?"
[ "$out" = "horavia $version" ] || fail "--version printed '$out'"

out=$("$program" --help 2>&1) || fail "--help exited with $?"
for option in --tray --help --version "Usage: horavia"; do
    printf '%s\n' "$out" | grep -qe "$option" || fail "--help does not list $option: $out"
done
"$program" -h >/dev/null 2>&1 || fail "-h exited with $?"

for wrong in --no-such-option stray; do
    "$program" "$wrong" >"${TMPDIR:-/tmp}/horavia-cl.$$" 2>&1
    code=$?
    out=$(cat "${TMPDIR:-/tmp}/horavia-cl.$$")
    rm -f "${TMPDIR:-/tmp}/horavia-cl.$$"
    [ "$code" -ne 0 ] || fail "$wrong exited with 0"
    printf '%s\n' "$out" | grep -q "horavia --help" || fail "$wrong printed '$out'"
done

# A start asked for properly still needs a display, and says so in one line.
out=$("$program" --tray 2>&1) && fail "--tray without a display exited with 0"
printf '%s\n' "$out" | grep -q "no display found" || fail "--tray printed '$out'"
echo "--help, --version and wrong options answer without a display"
