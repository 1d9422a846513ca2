#pragma once

#include <QString>

namespace Sound {

// A player of sound files made by the sound library (PlugIns/Sound/libZqSound.so), which brings
// Qt Multimedia with it.
class Effect
{
public:
    virtual ~Effect() = default;
    // Stops the sound still playing and plays the file; a file that cannot be played plays
    // nothing, without a message.
    virtual void Play(const QString& path) = 0;
};

// The library's entry: a new effect, or null on a machine without a sound output. `firstRefusal`
// is set when this is the first null of the process, so that the machine says so once.
using EffectEntry = Effect* (*)(bool* firstRefusal);

} // namespace Sound

#define ZQ_SOUND_EFFECT_ENTRY "ZqSoundEffect"
