#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace news {

// The news settings: one container for the module, an empty one for each level 1 to 5.
class NewsPropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override;
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace news
