// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// One reading of the settings file: its whole text, taken at one moment. Every look-up is
// answered from that text, so a tick that needs many values reads the file once.
class SettingsSnapshot
{
public:
    enum class Status
    {
        Read,      // the file was there and was read whole
        Missing,   // there is no file: every value is missing
        Unreadable // the file is there but could not be read: every value is missing
    };

    SettingsSnapshot() = default; // no file
    SettingsSnapshot(QByteArray text, Status status);

    Status status() const { return m_status; }

    // The whole stored value of key in section (both matched regardless of case); none when
    // the section or the key is missing, or when the stored value is the text "unknown",
    // which settings files have always used for "no value".
    std::optional<QString> value(QStringView section, QStringView key) const;

    bool contains(QStringView section, QStringView key) const
    {
        return value(section, key).has_value();
    }

    const QByteArray &text() const { return m_text; }

private:
    QByteArray m_text;
    Status m_status = Status::Missing;
};
