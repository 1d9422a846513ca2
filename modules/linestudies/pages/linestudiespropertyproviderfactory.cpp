#include "modules/linestudies/pages/linestudiespropertyproviderfactory.h"

#include "modules/linestudies/pages/levelproperties.h"

namespace LineStudies {

std::unique_ptr<levels::BasePropertyProvider> LineStudiesPropertyProviderFactory::CreateLevelsProvider(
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
    default:
        return nullptr;
    }
}

std::unique_ptr<levels::BasePropertyProvider>
LineStudiesPropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<Detail::DummyPropertyProvider>();
}

} // namespace LineStudies
