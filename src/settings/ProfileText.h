// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The text of a settings file as bytes: "[section]" header lines, each followed by its
// "key=value" entry lines, up to the next header. These functions find, set and remove
// entries without touching any other byte (comments, junk lines, line ends, a UTF-8 BOM).
//
// Names are UTF-8, matched regardless of case and of blanks around them, and taken only up
// to their first line break. Comment lines start with ";" or "#"; a line with no "=" is not
// an entry. A section name may occur more than once: a key is looked for through all of
// them in file order and the first entry found wins; a new key goes to the first of them.
namespace ProfileText {

// The stored value of key in section: without the blanks around it and without one pair of
// matching quotes ('...' or "...") around it. nullopt when the section or the key is missing.
std::optional<QByteArrayView> findValue(QByteArrayView text, QByteArrayView section,
                                        QByteArrayView key);

// text with key in section set to value, written up to its first line break. An existing
// entry keeps its line's key, "=" and the blanks after it, and gets the new value; a new
// key goes after the last entry of its section, a new section at the end. New lines use
// the text's own line ends.
QByteArray setEntry(const QByteArray &text, QByteArrayView section, QByteArrayView key,
                    QByteArrayView value);

// text without every section of that name: header line and all lines up to the next header.
// Returns text itself when there is no such section.
QByteArray removeSection(const QByteArray &text, QByteArrayView section);

// The longest start of utf8 that has at most maxBytes bytes and does not end inside a
// character.
QByteArrayView utf8Prefix(QByteArrayView utf8, qsizetype maxBytes);

} // namespace ProfileText
