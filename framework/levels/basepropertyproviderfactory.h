#pragma once

#include "framework/levels/basepropertyprovider.h"

#include <memory>

namespace levels {

// Made by each module: the properties of a user level and the module's default settings.
class BasePropertyProviderFactory
{
public:
    virtual ~BasePropertyProviderFactory() = default;
    virtual std::unique_ptr<BasePropertyProvider> CreateLevelsProvider(int level) const = 0;
    virtual std::unique_ptr<BasePropertyProvider> CreatePropertyProvider() const = 0;
};

// The provider of user level 1 to 5 from one class a level; none for another level.
template <class One, class Two, class Three, class Four, class Five>
std::unique_ptr<BasePropertyProvider> MakeLevelProvider(int level)
{
    switch (level) {
    case 1:
        return std::make_unique<One>();
    case 2:
        return std::make_unique<Two>();
    case 3:
        return std::make_unique<Three>();
    case 4:
        return std::make_unique<Four>();
    case 5:
        return std::make_unique<Five>();
    default:
        return nullptr;
    }
}

} // namespace levels
