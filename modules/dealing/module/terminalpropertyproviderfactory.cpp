/*
 * Builds the property providers of the dealing desk, and the caller owns each one through the
 * returned unique_ptr. The level is passed on unchecked to MakeLevelProvider, with the five
 * classes listed from level 1 up, so their order must be kept.
 */
#include "modules/dealing/module/terminalpropertyproviderfactory.h"

#include "modules/dealing/module/properties/levelfiveproperties.h"
#include "modules/dealing/module/properties/levelfourproperties.h"
#include "modules/dealing/module/properties/leveloneproperties.h"
#include "modules/dealing/module/properties/levelthreeproperties.h"
#include "modules/dealing/module/properties/leveltwoproperties.h"
#include "modules/dealing/module/properties/moduleproperties.h"

namespace terminal {

std::unique_ptr<levels::BasePropertyProvider> TerminalPropertyProviderFactory::CreateLevelsProvider(
    int level) const
{
    return levels::MakeLevelProvider<LevelOneProperties, LevelTwoProperties, LevelThreeProperties,
        LevelFourProperties, LevelFiveProperties>(level);
}

std::unique_ptr<levels::BasePropertyProvider> TerminalPropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<MainGui::ModuleProperties>();
}

} // namespace terminal
