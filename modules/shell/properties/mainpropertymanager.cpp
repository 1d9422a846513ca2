#include "modules/shell/properties/mainpropertymanager.h"

MainPropertyManager::MainPropertyManager(std::shared_ptr<const levels::BasePropertyProviderFactory> factory)
    : levels::PropertyManager(std::move(factory))
{
}
