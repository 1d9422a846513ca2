#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace TradeTable {

// The trade table has no settings and nothing that depends on the user level: every provider
// of levels 1 to 5 and the default settings are empty.
class PropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override;
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace TradeTable
