// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include "settings/ProfileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>
#include <utility>

namespace {

const QString FileName = QStringLiteral("Horavia.ini");

// A write the disk cuts short reports the bytes it wrote and no error; only the next write
// fails and says why (no space, file too large), so keep writing until all is written or a
// write fails.
bool writeAll(QSaveFile &file, QByteArrayView text)
{
    while (!text.isEmpty()) {
        const qint64 written = file.write(text.data(), text.size());
        if (written <= 0)
            return false;
        text = text.sliced(written);
    }
    return true;
}

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path))
{}

QString SettingsFile::defaultPath()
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

SettingsSnapshot SettingsFile::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        // A file that is there but cannot be opened (no permission, a folder) is not the
        // same as no file: nothing may be written over a content nobody could read.
        return {{},
                QFileInfo::exists(m_path) ? SettingsSnapshot::Status::Unreadable
                                          : SettingsSnapshot::Status::Missing};
    }
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, SettingsSnapshot::Status::Unreadable};
    return {std::move(text), SettingsSnapshot::Status::Read};
}

bool SettingsFile::write(QStringView section, const QList<SettingsEntry> &entries)
{
    const QByteArray sectionName = section.toUtf8();
    return change([&](QByteArray text) {
        for (const SettingsEntry &entry : entries)
            text =
                ProfileText::setEntry(text, sectionName, entry.key.toUtf8(), entry.value.toUtf8());
        return text;
    });
}

bool SettingsFile::removeSection(QStringView section)
{
    return change(
        [&](const QByteArray &text) { return ProfileText::removeSection(text, section.toUtf8()); });
}

bool SettingsFile::change(const std::function<QByteArray(const QByteArray &)> &edit)
{
    const SettingsSnapshot before = read();
    if (before.status() == SettingsSnapshot::Status::Unreadable) {
        m_error = QCoreApplication::translate("SettingsFile", "The settings file %1 cannot be read")
                      .arg(m_path);
        return false;
    }
    return replace(before.text(), edit(before.text()));
}

// Replaces the file in one step: the text goes to a temporary file in the same folder, is
// flushed to disk and renamed over the old file, so a crash leaves the old file or the new
// one, never a mix. QSaveFile gives the new file the old one's permissions.
bool SettingsFile::replace(const QByteArray &before, const QByteArray &after)
{
    m_error.clear();
    if (after == before)
        return true;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_error =
            QCoreApplication::translate("SettingsFile", "The folder %1 cannot be made").arg(folder);
        return false;
    }
    QSaveFile file(m_path);
    // WORKAROUND: QTBUG-75077, commit() renames the temporary file even when writing out the
    // buffered data failed (a full disk). Unbuffered, every failed write shows here, and a
    // QSaveFile that is not committed removes its temporary file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, after) ||
        !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}
