#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every translated help page (Help.<locale>.html) has the structure of the English
# Help.html: the same headings, anchors, links, paragraphs, lists, tables, examples and marked
# interface names, in the same order, so that no page silently loses or gains a part. Each page
# is UTF-8 and says so, uses the shared Help.css, names its language in <html lang>, and every
# link to #id finds the id.
# Usage: help_pages.sh <help folder>
set -eu
folder=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The opening tags that make up a page's structure, one a line, with the attributes that tie
# it together (ids, links, classes). Text, <code> and <kbd> may differ between languages.
structure() {
    sed -n '/<body>/,/<\/body>/p' "$1" |
        grep -o '<\(h[1-6]\|nav\|ul\|ol\|li\|table\|tr\|th\|td\|pre\|p\|a\|strong\|span\)\b[^>]*>'
}

check_page() {
    page=$1 lang=$2
    iconv -f UTF-8 -t UTF-8 "$page" >/dev/null 2>&1 || fail "$page is not valid UTF-8"
    grep -q '<meta charset="utf-8">' "$page" || fail "$page does not declare UTF-8"
    grep -q '<link rel="stylesheet" href="Help.css">' "$page" || fail "$page does not use Help.css"
    grep -q "<html lang=\"$lang\">" "$page" || fail "$page does not say <html lang=\"$lang\">"
    grep -q '<title>[^<]' "$page" || fail "$page has no title"
    for target in $(grep -o 'href="#[^"]*"' "$page" | sed 's/href="#\(.*\)"/\1/'); do
        grep -q "id=\"$target\"" "$page" || fail "$page links to #$target, which it lacks"
    done
}

english="$folder/Help.html"
[ -f "$english" ] || fail "$english is missing"
check_page "$english" en
structure "$english" >"$work/en"
[ -s "$work/en" ] || fail "no structure found in $english"

count=0
for page in "$folder"/Help.*.html; do
    [ -e "$page" ] || break
    locale=${page##*/Help.}
    locale=${locale%.html}
    # BCP 47 writes the region after a hyphen: zh_CN is lang="zh-CN".
    check_page "$page" "$(echo "$locale" | tr _ -)"
    structure "$page" >"$work/page"
    if ! cmp -s "$work/en" "$work/page"; then
        echo "$page differs in structure from Help.html (- English, + $locale):" >&2
        diff -u "$work/en" "$work/page" | tail -n +3 >&2 || true
        fail "structure of $page"
    fi
    count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no translated help page in $folder"
echo "$count translated help pages match the structure of Help.html ($(wc -l <"$work/en") tags)"
