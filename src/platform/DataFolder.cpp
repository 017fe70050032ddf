// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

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

QString helpPageFor(const QLocale &locale, const QString &folder)
{
    const QString name = locale.name(); // "zh_CN", "de_DE"; "C" for the C locale
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    const QDir data(folder);
    for (const QString &candidate : {name, language}) {
        const QString page = QStringLiteral("Help/Help.%1.html").arg(candidate);
        if (QFileInfo(data.filePath(page)).isFile())
            return page;
    }
    return QStringLiteral("Help/Help.html");
}
