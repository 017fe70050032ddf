// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AutostartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// One argument of an Exec line: quoted when it holds a reserved character, with the four
// characters that stay special inside quotes escaped, as desktops read Exec lines.
QString execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted = argument;
    quoted.replace(u'%', QStringLiteral("%%"));
    if (std::none_of(argument.cbegin(), argument.cend(),
                     [](QChar c) { return reserved.contains(c); }))
        return quoted;
    QString escaped;
    for (const QChar c : std::as_const(quoted)) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    return u'"' + escaped + u'"';
}

// A string value of a desktop entry: backslashes doubled, control characters escaped.
QString entryValue(const QString &text)
{
    QString value = text;
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'\n', QStringLiteral("\\n"));
    value.replace(u'\t', QStringLiteral("\\t"));
    return value;
}

} // namespace

XdgAutostartEntry::XdgAutostartEntry(const QString &path, const QString &program)
    : m_path(path), m_program(program)
{}

QString XdgAutostartEntry::defaultPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/org.example.Horavia.desktop");
}

QByteArray XdgAutostartEntry::entryText(const QString &program)
{
    const QString exec = execArgument(program) + QStringLiteral(" --tray");
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Version=1.4\n"
                             "Name=Horavia\n"
                             "Comment=Starts Horavia in the notification area\n"
                             "Exec=") +
           entryValue(exec).toUtf8() +
           QByteArrayLiteral("\n"
                             "Icon=org.example.Horavia\n"
                             "Terminal=false\n"
                             "X-GNOME-Autostart-enabled=true\n");
}

bool XdgAutostartEntry::isEnabled() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Hidden=true in the main group means "deleted" to every desktop.
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.startsWith("Hidden") &&
                 line.mid(6).trimmed().startsWith('=') &&
                 line.mid(line.indexOf('=') + 1).trimmed() == "true")
            return false;
    }
    return true;
}

bool XdgAutostartEntry::setEnabled(bool enabled)
{
    m_error.clear();
    if (!enabled) {
        QFile file(m_path);
        if (!file.exists() || file.remove())
            return true;
        m_error = file.errorString();
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        m_error = QCoreApplication::translate("AutostartEntry", "The folder %1 cannot be made.")
                      .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()));
        return false;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entryText(m_program)) < 0 ||
        !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}
