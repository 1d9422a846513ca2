#pragma once

#include "framework/levels/basepropertymanager.h"
#include "framework/module/basemoduleprovider.h"
#include "framework/module/cmodule.h"

#include <QObject>

namespace levels {

// The user level 1-5 as the module sees it, and the properties that depend on it.
class LevelsManager : public QObject, public BaseModuleProvider, public BasePropertyManager
{
    Q_OBJECT
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::LevelsManagerType;

    LevelsManager(std::shared_ptr<const BasePropertyProviderFactory> factory, int level);

    int CurrentLevel() const { return m_level; }
    // Rebuilds the level properties from the factory, even for the same level.
    void ChangeLevel(int level);

    int ProcessTheMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int MessageMwiLevelChanged(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MessageSetModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2)
    {
        return BasePropertyManager::MessageSetModuleProperty(p1, p2);
    }
    int MessageGetModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2) const
    {
        return BasePropertyManager::MessageGetModuleProperty(p1, p2);
    }

signals:
    void LevelChanged(int previous, int level);

private:
    int m_level;
};

} // namespace levels
