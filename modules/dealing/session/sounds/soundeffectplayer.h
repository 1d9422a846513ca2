#pragma once

#include "modules/dealing/session/sounds/soundplayer.h"

#include <QObject>

class QSoundEffect;

namespace sounds {

// Plays WAV files with Qt Multimedia; a new sound stops the one still playing.
class SoundEffectPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    explicit SoundEffectPlayer(QObject* parent = nullptr);
    ~SoundEffectPlayer() override;

    void Play(const QString& path) override;
    // The file last asked for, empty before the first.
    QString Source() const;

private:
    QSoundEffect* m_effect;
};

} // namespace sounds
