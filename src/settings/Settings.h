// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The settings file: sections of "key=value" lines. Every call goes to the file; nothing
// is kept in memory, so a change made elsewhere is seen by the next read.

// Where the settings file lives: Horavia.ini beside the executable when that file exists
// (portable mode), else $XDG_CONFIG_HOME/horavia/Horavia.ini.
QString SettingsPath();

// The value of key in section (both found regardless of case), at most 999 bytes of UTF-8;
// "unknown" when the file, the section or the key is missing, or the value is "unknown".
QString ReadSetting(const QString &file, const QString &section, const QString &key);

// Creates or replaces one entry; the value is written up to its first line break. A file
// that cannot be written stays as it was.
void WriteSetting(const QString &file, const QString &section, const QString &key,
                  const QString &value);

// Removes the section's header and entries; a missing section leaves the file untouched.
void DeleteSection(const QString &file, const QString &section);
