/*
 * Makes a new provider on each call, so callers never share one; level 1 or 5 gets an object,
 * while 0 or 6 gets null.
 */
#include "modules/tradetable/module/propertyproviderfactory.h"

namespace TradeTable {

std::unique_ptr<levels::BasePropertyProvider> PropertyProviderFactory::CreateLevelsProvider(int level) const
{
    if (level < 1 || level > 5)
        return nullptr;
    return std::make_unique<levels::BasePropertyProvider>();
}

std::unique_ptr<levels::BasePropertyProvider> PropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<levels::BasePropertyProvider>();
}

} // namespace TradeTable
