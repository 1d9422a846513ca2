#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace Graph {

// The chart's level switches for levels 1 to 5 and its module settings.
class GraphPropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override;
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace Graph
