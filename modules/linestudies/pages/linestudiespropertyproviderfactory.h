#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace LineStudies {

// The providers of the module's levels manager (levels 1 to 5) and property manager.
class LineStudiesPropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override;
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace LineStudies
