// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Plays sound files.
class SoundPlayer
{
public:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;
    virtual ~SoundPlayer() = default;

    // Plays the file to its end while the windows keep handling events; a file that cannot be
    // played plays the default sound instead. Returns when the sound ends or stop() is called.
    virtual void playToEnd(const QString &file) = 0;
    // Ends the sound that playToEnd() is playing, if any.
    virtual void stop() = 0;
};
