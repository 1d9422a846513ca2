/*
 * Makes the chart's property providers, one kind for each user level from 1 to 5 and one for the
 * module settings. Each call builds a new object, which the caller owns.
 */
#include "modules/chart/properties/graphpropertyproviderfactory.h"

#include "modules/chart/properties/levelproperties.h"
#include "modules/chart/properties/moduleproperties.h"

namespace Graph {

std::unique_ptr<levels::BasePropertyProvider> GraphPropertyProviderFactory::CreateLevelsProvider(
    int level) const
{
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
    // A level outside 1 to 5 gives a null pointer, so test the result before use.
    default:
        return nullptr;
    }
}

std::unique_ptr<levels::BasePropertyProvider> GraphPropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<ModuleProperties>();
}

} // namespace Graph
