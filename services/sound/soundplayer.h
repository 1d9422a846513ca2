#pragma once

#include <QString>

#include <memory>

namespace Sound {

class Effect;

// Plays sound files; a new sound stops the one still playing. The sound library, and Qt Multimedia
// with it, is mapped at the first sound of the process rather than with the plug-in. On a machine
// without a sound output, or without the library, the first sound says so once in the module's
// log and every sound is skipped.
class Player
{
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Play(const QString& path);
    // The file last asked for, empty before the first.
    QString Source() const { return m_source; }
    // Whether sounds reach an output; false before the first sound and where they are skipped.
    bool Plays() const { return bool(m_effect); }

private:
    QString m_source;
    std::unique_ptr<Effect> m_effect;
    bool m_asked = false;
};

} // namespace Sound
