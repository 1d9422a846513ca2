#pragma once

#include "framework/levels/basepropertyproviderfactory.h"
#include "framework/levels/levelprovider.h"

#include <memory>

namespace levels {

// A module's factory whose levels 1 to 5 are its level table at that level and whose default
// settings are `Module`; other levels have no provider.
template <class Table, class Module> class LevelProviderFactory : public BasePropertyProviderFactory
{
public:
    std::unique_ptr<BasePropertyProvider> CreateLevelsProvider(int level) const override
    {
        switch (level) {
        case 1:
            return std::make_unique<LevelProvider<Table, 1>>();
        case 2:
            return std::make_unique<LevelProvider<Table, 2>>();
        case 3:
            return std::make_unique<LevelProvider<Table, 3>>();
        case 4:
            return std::make_unique<LevelProvider<Table, 4>>();
        case 5:
            return std::make_unique<LevelProvider<Table, 5>>();
        default:
            return nullptr;
        }
    }

    std::unique_ptr<BasePropertyProvider> CreatePropertyProvider() const override
    {
        return std::make_unique<Module>();
    }
};

} // namespace levels
