#pragma once

#include <QString>

namespace sounds {

// Plays a sound file; the session's sounds go through one.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const QString& path) = 0;
};

} // namespace sounds
