// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the program's read-only data (Help/Help.html, Wav/Wav.WAV): beside the
// executable in a build tree or portable copy, else the installed share/horavia folder.
QString DataFolder();

// DataFolder() followed by the relative path, e.g. DataFile("Wav/Wav.WAV").
QString DataFile(const QString &relativePath);
