#pragma once

#include "modules/shell/properties/mainpropertyproviderfactory.h"

namespace mainshell {

// The main properties instead of the module properties; the level providers as its base.
class MainMainPropertyProviderFactory : public MainPropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace mainshell
