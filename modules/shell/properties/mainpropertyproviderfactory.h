#pragma once

#include "framework/levels/levelproviderfactory.h"
#include "modules/shell/properties/levelproperties.h"
#include "modules/shell/properties/moduleproperties.h"

namespace mainshell {

// The shell's level providers and its module properties.
class MainPropertyProviderFactory : public levels::LevelProviderFactory<LevelProperties, ModuleProperties>
{
};

} // namespace mainshell
