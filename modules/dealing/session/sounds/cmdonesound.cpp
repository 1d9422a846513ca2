/*
 * Fills a sound entry, either whole or without its display name.
 */
#include "modules/dealing/session/sounds/cmdonesound.h"

CMdOneSound::CMdOneSound(const QString& name, const QString& fileName, SkinSoundElement element, bool enabled)
    : name(name)
    , fileName(fileName)
    , element(element)
    , enabled(enabled)
{
}

void CMdOneSound::setParameter(const QString& fileName, SkinSoundElement element, bool enabled)
{
    // The parameters hide the members of the same name, hence this->.
    this->fileName = fileName;
    this->element = element;
    this->enabled = enabled;
}
