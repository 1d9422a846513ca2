/*
 * Keeps the user level together with the property provider made for it, and swaps both when a
 * level message arrives.
 */
#include "framework/levels/levelsmanager.h"

#include "api/mainwindowrecords.h"
#include "framework/api/frameworkmessages.h"

namespace levels {

LevelsManager::LevelsManager(std::shared_ptr<const BasePropertyProviderFactory> factory, int level)
    : BasePropertyManager(std::move(factory), LevelsManagerKind)
    , m_level(level)
{
    // Makes the first provider; nothing can be connected to the signal yet.
    ChangeLevel(level);
}

void LevelsManager::ChangeLevel(int level)
{
    const int previous = m_level;
    m_level = level;
    // The old provider goes with any values set on it. The swap comes before the signal, so
    // listeners see the new level and its properties.
    SetProvider(Factory() ? Factory()->CreateLevelsProvider(level) : nullptr);
    emit LevelChanged(previous, level);
}

int LevelsManager::MessageMwiLevelChanged(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (p1)
        ChangeLevel(reinterpret_cast<const mwiLevelChanged*>(p1)->level);
    return 0;
}

int LevelsManager::ProcessTheMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    switch (message) {
    case CORE_GET_MODULE_PROPERTY:
        return MessageGetModuleProperty(p1, p2);
    case CORE_SET_MODULE_PROPERTY:
        return MessageSetModuleProperty(p1, p2);
    case MWI_LEVEL_CHANGED:
        return MessageMwiLevelChanged(p1, p2);
    default:
        return 0;
    }
}

} // namespace levels
