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

} // namespace levels
