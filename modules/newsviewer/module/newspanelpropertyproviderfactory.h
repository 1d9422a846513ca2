#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace NewsPanel {

// The viewer has no settings at any level: the providers of levels 1 to 5 and the default
// settings are empty.
class NewsPanelPropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override;
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace NewsPanel
