#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR and checks what lands there: exactly the files a
# desktop expects, PNG icons of the sizes their folders name, a desktop entry and AppStream
# file that point at each other and at the installed program and icon, and a program whose
# compiled-in data folder is where its help pages (English and translated), translations and
# sound were installed.
# Usage: install_layout.sh <build dir> <bin dir> <data dir> <application id> <version> <icon sizes>
set -eu
build=$1 bindir=$2 datadir=$3 id=$4 version=$5 sizes=$6

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
# A plain `cmake --install` would overwrite the build's install_manifest.txt, the list that
# `xargs rm < install_manifest.txt` uninstalls by. Installing the default component (every
# install rule of this project) writes install_manifest_Unspecified.txt instead.
manifest="$build/install_manifest_Unspecified.txt"
keep_manifest=false
if [ -e "$manifest" ]; then keep_manifest=true; fi
cleanup() {
    if ! $keep_manifest; then rm -f "$manifest"; fi
    rm -rf "$work"
}
trap cleanup EXIT

root="$work/root"
DESTDIR=$root cmake --install "$build" --component Unspecified >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    fail "cmake --install failed"
}

# Exactly these files, nothing more (no static library, no test or tool).
{
    echo "$bindir/horavia"
    echo "$datadir/horavia/Help/Help.css"
    echo "$datadir/horavia/Help/Help.html"
    for language in de fr es zh_CN ja; do echo "$datadir/horavia/Help/Help.$language.html"; done
    echo "$datadir/horavia/Wav/Wav.WAV"
    for language in de fr es zh_CN ja; do echo "$datadir/horavia/translations/horavia_$language.qm"; done
    echo "$datadir/applications/$id.desktop"
    echo "$datadir/metainfo/$id.metainfo.xml"
    echo "$datadir/icons/hicolor/scalable/apps/$id.svg"
    for size in $sizes; do echo "$datadir/icons/hicolor/${size}x${size}/apps/$id.png"; done
} | sort >"$work/expected"
(cd "$root" && find . -type f -o -type l) | sed 's|^\.||' | sort >"$work/installed"
if ! cmp -s "$work/expected" "$work/installed"; then
    echo "installed files differ from the expected ones (- expected, + installed):" >&2
    diff -u "$work/expected" "$work/installed" | tail -n +3 >&2 || true
    fail "file list"
fi
[ -x "$root$bindir/horavia" ] || fail "$bindir/horavia is not executable"

# PNG width and height are the big-endian words at bytes 16 and 20.
for size in $sizes; do
    png="$root$datadir/icons/hicolor/${size}x${size}/apps/$id.png"
    set -- $(od -An -tu1 -N24 "$png")
    [ "$2 $3 $4" = "80 78 71" ] || fail "$png is not a PNG file"
    width=$(((${17} << 24) | (${18} << 16) | (${19} << 8) | ${20}))
    height=$(((${21} << 24) | (${22} << 16) | (${23} << 8) | ${24}))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
        fail "$png is ${width}x$height, not ${size}x$size"
done

# The translations the program loads are compiled ones (Qt's .qm magic number).
for language in de fr es zh_CN ja; do
    qm="$root$datadir/horavia/translations/horavia_$language.qm"
    [ "$(od -An -tx1 -N4 "$qm" | tr -d ' ')" = "3cb86418" ] || fail "$qm is not a compiled translation"
done

# The program looks for its data in the folder compiled into it, as a UTF-16 literal.
strings -el "$root$bindir/horavia" >"$work/strings"
grep -qxF "$datadir/horavia" "$work/strings" ||
    fail "the program does not look for its data in $datadir/horavia"
# Qt's desktop file name in main() must name the installed desktop entry, or docks and
# Wayland compositors cannot tie the window to its entry and icon.
grep -qxF "$id" "$work/strings" ||
    fail "the program does not give $id as its desktop file name"

desktop="$root$datadir/applications/$id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$root$bindir/${exec_line%% *}" ] || fail "Exec=$exec_line is not the installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root$datadir/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "Icon=$icon is not an installed icon"

metainfo="$root$datadir/metainfo/$id.metainfo.xml"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$launchable" = "$id.desktop" ] || fail "the metainfo launches '$launchable', not $id.desktop"
newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the newest release in the metainfo is '$newest', not $version"

appstreamcli validate-tree --no-net "$root${datadir%/share}" >"$work/tree" 2>&1 || {
    cat "$work/tree" >&2
    fail "appstreamcli validate-tree"
}

echo "installed $(wc -l <"$work/installed") files; layout, icons, desktop entry and metainfo agree"
