// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundPlayer.h"

#include <QString>

typedef struct _GstElement GstElement;

// Plays sound files with a GStreamer playbin. The pipeline's bus reports the end of the
// stream or an error from GStreamer's own threads; the report is handed to the GUI thread
// as a queued call, so nothing polls and nothing waits.
class GStreamerSoundPlayer final : public SoundPlayer
{
    Q_OBJECT

public:
    // defaultSound is played in place of a file that cannot be played; audioSink names the
    // sink element ("autoaudiosink", or "fakesink" to play without a sound device).
    explicit GStreamerSoundPlayer(QString defaultSound,
                                  QString audioSink = QStringLiteral("autoaudiosink"),
                                  QObject *parent = nullptr);
    ~GStreamerSoundPlayer() override;

    void play(const QString &file) override;
    void stop() override;

private:
    bool start(const QString &file);
    void release();
    void streamEnded(quint64 sound, bool failed);
    void finishLater();

    QString m_defaultSound;
    QString m_audioSink;
    GstElement *m_playbin = nullptr;
    bool m_playingDefault = false;
    quint64 m_sound = 0; // counts sounds, so that a late report finds its own
};
