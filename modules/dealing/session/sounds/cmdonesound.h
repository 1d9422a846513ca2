#pragma once

#include "modules/dealing/session/sounds/skinsoundelement.h"

#include <QString>

// One entry of a sound list: its display name, its file and the element it plays for.
class CMdOneSound
{
public:
    CMdOneSound() = default;
    CMdOneSound(const QString& name, const QString& fileName, SkinSoundElement element, bool enabled);

    void setParameter(const QString& fileName, SkinSoundElement element, bool enabled);

    QString name;
    QString fileName;
    SkinSoundElement element = 0;
    bool enabled = false;
};
