/*
 * Makes a new empty property provider on each call; a level outside 1 to 5, such as 0 or 6, gets a
 * null pointer instead.
 */
#include "modules/newsviewer/module/newspanelpropertyproviderfactory.h"

namespace NewsPanel {

std::unique_ptr<levels::BasePropertyProvider> NewsPanelPropertyProviderFactory::CreateLevelsProvider(
    int level) const
{
    if (level < 1 || level > 5)
        return nullptr;
    return std::make_unique<levels::BasePropertyProvider>();
}

std::unique_ptr<levels::BasePropertyProvider> NewsPanelPropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<levels::BasePropertyProvider>();
}

} // namespace NewsPanel
