// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundPlayer.h"

#include <QPointer>
#include <QString>

class QEventLoop;

// Plays sound files with a GStreamer playbin, waiting in a local event loop until the end of
// the stream, an error or stop(), so the windows keep painting and taking input meanwhile.
class GStreamerSoundPlayer final : public SoundPlayer
{
public:
    // defaultSound is played in place of a file that cannot be played; audioSink names the
    // sink element ("autoaudiosink", or "fakesink" to play without a sound device).
    explicit GStreamerSoundPlayer(QString defaultSound,
                                  QString audioSink = QStringLiteral("autoaudiosink"));
    ~GStreamerSoundPlayer() override;

    void playToEnd(const QString &file) override;
    void stop() override;

private:
    enum class Outcome
    {
        Finished,
        Failed,
        Stopped
    };
    Outcome play(const QString &file);

    QString m_defaultSound;
    QString m_audioSink;
    QPointer<QEventLoop> m_loop;
    bool m_stopRequested = false;
};
