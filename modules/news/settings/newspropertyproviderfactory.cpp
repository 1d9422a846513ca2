/*
 * Makes the containers of the news settings, one for the module and one for each user level, and
 * passes their ownership to the caller.
 */
#include "modules/news/settings/newspropertyproviderfactory.h"

#include "modules/news/settings/levelproperties.h"
#include "modules/news/settings/moduleproperties.h"

namespace news {

std::unique_ptr<levels::BasePropertyProvider> NewsPropertyProviderFactory::CreateLevelsProvider(
    int level) const
{
    // The level is a template argument of LevelProvider, so each number needs a case of its own.
    switch (level) {
    case 1:
        return std::make_unique<LevelOneProperties>();
    case 2:
        return std::make_unique<LevelTwoProperties>();
    case 3:
        return std::make_unique<LevelThreeProperties>();
    case 4:
        return std::make_unique<LevelFourProperties>();
    case 5:
        return std::make_unique<LevelFiveProperties>();
    default:
        // A level outside 1 to 5, such as 0 or 6, gives null, which the caller must expect.
        return nullptr;
    }
}

std::unique_ptr<levels::BasePropertyProvider> NewsPropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<ModuleProperties>();
}

} // namespace news
