#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace terminal {

// The dealing desk's level and account properties. The dealing windows bring their settings with
// the account session; until then every level and account has an empty set, so each property
// reads as its caller's fallback.
class TerminalPropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override;
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace terminal
