#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace mainshell {

// The shell's level providers and its module properties.
class MainPropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override;
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace mainshell
