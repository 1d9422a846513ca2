#include "modules/dealing/module/terminalpropertyproviderfactory.h"

namespace terminal {

std::unique_ptr<levels::BasePropertyProvider> TerminalPropertyProviderFactory::CreateLevelsProvider(
    int level) const
{
    if (level < 1 || level > 5)
        return nullptr;
    return std::make_unique<levels::BasePropertyProvider>();
}

std::unique_ptr<levels::BasePropertyProvider> TerminalPropertyProviderFactory::CreatePropertyProvider() const
{
    return std::make_unique<levels::BasePropertyProvider>();
}

} // namespace terminal
