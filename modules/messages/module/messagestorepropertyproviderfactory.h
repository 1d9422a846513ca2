#pragma once

#include "framework/levels/basepropertyproviderfactory.h"

namespace MessageStorageModule {

// Every level and the default settings get an empty provider.
class MessageStorePropertyProviderFactory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override;
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override;
};

} // namespace MessageStorageModule
