#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails while a shipped translation is behind the sources.

Runs lupdate on the program's sources into temporary copies of the .ts files, keeping the
messages the sources no longer have, and reports every message that is unfinished (new or
changed in the sources), vanished or obsolete (gone from them), and every translation that
drops a placeholder (%1, %n) or the keyboard mnemonic of its source.

Usage: translations_complete.py <lupdate> <sources list> <ts folder> <language>... -- <lupdate options>
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:\d+|n)")
# An "&" that underlines the next letter: not "&&", not the last character.
MNEMONIC = re.compile(r"&(?!&)(?=.)")


def problems(ts_file, language):
    found = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{language}: {name}: {source!r}"
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where} is {kind}")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if not forms:
                forms = [translation.text or ""]
            for text in forms:
                if not text.strip():
                    found.append(f"{where} has an empty translation")
                elif sorted(set(PLACEHOLDER.findall(text))) != sorted(
                        set(PLACEHOLDER.findall(source))):
                    found.append(f"{where}: the placeholders differ in {text!r}")
                elif len(MNEMONIC.findall(source)) != len(MNEMONIC.findall(text)):
                    found.append(f"{where}: the mnemonic differs in {text!r}")
    return found


def main():
    arguments = sys.argv[1:]
    split = arguments.index("--")
    lupdate, sources, ts_folder, *languages = arguments[:split]
    options = arguments[split + 1:]
    found = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for language in languages:
            copy = Path(work) / f"horavia_{language}.ts"
            shutil.copyfile(Path(ts_folder) / f"horavia_{language}.ts", copy)
            copies.append((copy, language))
        run = subprocess.run([lupdate, *options, f"@{sources}", "-ts", *[str(c) for c, _ in copies]],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr, sep="\n", file=sys.stderr)
            print("FAIL: lupdate failed", file=sys.stderr)
            return 1
        for copy, language in copies:
            found += problems(copy, language)
    for problem in found:
        print(problem, file=sys.stderr)
    if found:
        print(f"FAIL: {len(found)} message(s) to translate; run the update_translations target "
              "and translate them (README, Languages)", file=sys.stderr)
        return 1
    print(f"{len(languages)} translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
