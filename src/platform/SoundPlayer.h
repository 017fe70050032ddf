// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// Plays sound files without holding anything up.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SoundPlayer() override = default;

    // Starts playing the file and returns at once; a file that cannot be played plays the
    // default sound instead. A sound still playing is ended first, without finished().
    virtual void play(const QString &file) = 0;
    // Ends the sound being played, if any; finished() follows.
    virtual void stop() = 0;

signals:
    // The sound started by play() has ended: played to its end, failed or stopped. Always
    // emitted from the event loop, never from inside play() or stop().
    void finished();
};
