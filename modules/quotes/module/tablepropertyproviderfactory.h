#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace table {

// The table keeps no settings of its own: every level from 1 to 5, and the module's
// settings, are an empty container; other levels have none.
class TablePropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override
    {
        if (level < 1 || level > 5)
            return nullptr;
        return std::make_unique<levels::BasePropertyProvider>();
    }
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override
    {
        return std::make_unique<levels::BasePropertyProvider>();
    }
};

} // namespace table
