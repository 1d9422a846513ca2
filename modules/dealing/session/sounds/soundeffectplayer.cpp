/*
 * Plays one local file at a time through a single QSoundEffect, which its QObject parent deletes.
 */
#include "modules/dealing/session/sounds/soundeffectplayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace sounds {

SoundEffectPlayer::SoundEffectPlayer(QObject* parent)
    : QObject(parent)
    , m_effect(new QSoundEffect(this))
{
}

SoundEffectPlayer::~SoundEffectPlayer() = default;

void SoundEffectPlayer::Play(const QString& path)
{
    m_effect->stop();
    const QUrl source = QUrl::fromLocalFile(path);
    // The source is set only when the file changes; a repeated sound just restarts.
    if (m_effect->source() != source)
        m_effect->setSource(source);
    m_effect->play();
}

QString SoundEffectPlayer::Source() const
{
    return m_effect->source().toLocalFile();
}

} // namespace sounds
