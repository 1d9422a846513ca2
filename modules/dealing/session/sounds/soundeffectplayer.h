#pragma once

#include "modules/dealing/session/sounds/soundplayer.h"
#include "services/sound/soundplayer.h"

namespace sounds {

// Plays WAV files through the terminal's sound player (Qt Multimedia, mapped with the first
// sound); a new sound stops the one still playing.
class SoundEffectPlayer : public SoundPlayer
{
public:
    void Play(const QString& path) override { m_player.Play(path); }
    // The file last asked for, empty before the first.
    QString Source() const { return m_player.Source(); }

private:
    Sound::Player m_player;
};

} // namespace sounds
