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

std::unique_ptr<levels::BasePropertyProvider> TerminalPropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<MainGui::ModuleProperties>();
}

} // namespace terminal
