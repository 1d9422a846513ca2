#include "modules/shell/properties/mainmainpropertyproviderfactory.h"

#include "modules/shell/properties/mainmoduleproperties.h"

namespace mainshell {

std::unique_ptr<levels::BasePropertyProvider> MainMainPropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<MainModuleProperties>();
}

} // namespace mainshell
