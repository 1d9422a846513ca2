/*
 * Makes a new, separate empty provider on each call and passes its ownership to the caller.
 */
#include "modules/messages/module/messagestorepropertyproviderfactory.h"

#include "modules/messages/module/dummypropertyprovider.h"

namespace MessageStorageModule {

// The level is unnamed because it has no effect on the provider made.
std::unique_ptr<levels::BasePropertyProvider> MessageStorePropertyProviderFactory::CreateLevelsProvider(
    int) const
{
    return std::make_unique<Detail::DummyPropertyProvider>();
}

std::unique_ptr<levels::BasePropertyProvider>
MessageStorePropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<Detail::DummyPropertyProvider>();
}

} // namespace MessageStorageModule
