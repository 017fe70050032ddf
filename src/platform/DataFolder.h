// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the program's read-only data (Help/Help.html, Wav/Wav.WAV): beside the
// executable in a build tree or portable copy, else the installed share/horavia folder.
QString dataFolder();

// dataFolder() followed by the relative path, e.g. dataFile("Wav/Wav.WAV").
QString dataFile(const QString &relativePath);
