// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLocale;

// The folder of the program's read-only data (Help/Help.html, Wav/Wav.WAV): beside the
// executable in a build tree or portable copy, else the installed share/horavia folder.
QString dataFolder();

// dataFolder() followed by the relative path, e.g. dataFile("Wav/Wav.WAV").
QString dataFile(const QString &relativePath);

// The help page for `locale`, relative to `folder`: "Help/Help.<name>.html" for the locale's
// full name (zh_CN), else for its language alone (de), else the English "Help/Help.html" when
// the folder has no page in that language.
QString helpPageFor(const QLocale &locale, const QString &folder = dataFolder());
