// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "settings/ProfileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

const QString FileName = QStringLiteral("Horavia.ini");
const QString NotSet = QStringLiteral("unknown");

// A read gives at most this many bytes of a value.
constexpr qsizetype MaxValueBytes = 999;

// The whole file; an empty text when there is no file; nullopt when it is there but cannot
// be read, so that no write replaces a file whose content it does not know.
std::optional<QByteArray> readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QFileInfo::exists(path) ? std::nullopt : std::optional<QByteArray>(QByteArray());
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

// Replaces the file in one step: the text goes to a temporary file in the same folder, is
// flushed to disk and renamed over the old file, so a crash leaves the old file or the new
// one, never a mix. QSaveFile gives the new file the old one's permissions.
void replaceText(const QString &path, const QByteArray &text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile file(path);
    // WORKAROUND: QTBUG-75077, commit() renames the temporary file even when writing out the
    // buffered data failed (a full disk). Unbuffered, every failed write shows here, and a
    // QSaveFile that is not committed removes its temporary file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    if (file.write(text) != text.size())
        return;
    file.commit();
}

} // namespace

QString SettingsPath()
{
    // Without an application object the executable's folder is not known; use the
    // per-user file then.
    if (QCoreApplication::instance()) {
        const QString portable = QCoreApplication::applicationDirPath() + u'/' + FileName;
        if (QFileInfo::exists(portable))
            return portable;
    }
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || !QDir::isAbsolutePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/horavia/") + FileName;
}

QString ReadSetting(const QString &file, const QString &section, const QString &key)
{
    QFile settings(file);
    if (!settings.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return NotSet;
    const QByteArray text = settings.readAll();
    const std::optional<QByteArrayView> value =
        ProfileText::findValue(text, section.toUtf8(), key.toUtf8());
    if (!value)
        return NotSet;
    return QString::fromUtf8(ProfileText::utf8Prefix(*value, MaxValueBytes));
}

void WriteSetting(const QString &file, const QString &section, const QString &key,
                  const QString &value)
{
    const std::optional<QByteArray> text = readText(file);
    if (!text)
        return;
    const QByteArray changed =
        ProfileText::setEntry(*text, section.toUtf8(), key.toUtf8(), value.toUtf8());
    if (changed != *text)
        replaceText(file, changed);
}

void DeleteSection(const QString &file, const QString &section)
{
    const std::optional<QByteArray> text = readText(file);
    if (!text || text->isEmpty())
        return;
    const QByteArray changed = ProfileText::removeSection(*text, section.toUtf8());
    if (changed != *text)
        replaceText(file, changed);
}
