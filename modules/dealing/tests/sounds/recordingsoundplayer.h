#pragma once

#include "modules/dealing/session/sounds/soundplayer.h"

#include <QFileInfo>
#include <QStringList>

namespace ZqDealingTest {

// A session's player that keeps the names of the files it was asked to play.
class RecordingSoundPlayer : public sounds::SoundPlayer
{
public:
    void Play(const QString& path) override { played << QFileInfo(path).fileName(); }
    QStringList played;
};

} // namespace ZqDealingTest
