// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString dataFolder()
{
    if (QCoreApplication::instance()) {
        const QString besideExecutable = QCoreApplication::applicationDirPath();
        if (QFileInfo::exists(besideExecutable + QStringLiteral("/Wav/Wav.WAV")) ||
            QFileInfo::exists(besideExecutable + QStringLiteral("/Help/Help.html")))
            return besideExecutable;
    }
    return QStringLiteral(HORAVIA_DATA_INSTALL_DIR);
}

QString dataFile(const QString &relativePath)
{
    return QDir(dataFolder()).filePath(relativePath);
}
