/*
 * Creates the property providers that the levels framework asks for, each handed to the caller as
 * its owner.
 */
#include "modules/linestudies/pages/linestudiespropertyproviderfactory.h"

#include "modules/linestudies/pages/levelproperties.h"

namespace LineStudies {

std::unique_ptr<levels::BasePropertyProvider> LineStudiesPropertyProviderFactory::CreateLevelsProvider(
    int level) const
{
    // The choice among the five types is left to the shared template, which gets the level
    // unchanged.
    return levels::MakeLevelProvider<LevelOneProperties, LevelTwoProperties, LevelThreeProperties,
        LevelFourProperties, LevelFiveProperties>(level);
}

std::unique_ptr<levels::BasePropertyProvider>
LineStudiesPropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<Detail::DummyPropertyProvider>();
}

} // namespace LineStudies
