#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace terminal {

// The dealing desk's properties of the user levels 1 to 5 and its module-wide defaults.
class TerminalPropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override;
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace terminal
