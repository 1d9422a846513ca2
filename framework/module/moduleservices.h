#pragma once

#include "framework/levels/basepropertyproviderfactory.h"
#include "framework/module/basemoduleprovider.h"

#include <functional>
#include <memory>
#include <vector>

// The service objects a module wants; the framework installs them before the module's own
// initialisation runs.
struct ModuleServices
{
    // The kinds of CModule::ProviderTypes.
    struct Service
    {
        int kind;
        std::function<std::shared_ptr<BaseModuleProvider>()> make;
    };

    // The levels manager (level 1) and the property manager over this factory; null for none.
    std::shared_ptr<const levels::BasePropertyProviderFactory> properties;
    bool levels = true;
    bool propertyManager = true;
    // The property manager is made again on every initialisation, the rest only on the first.
    bool propertyManagerEveryTime = true;
    // A translation manager over the module's zone.
    bool translation = false;
    // Installed on the first initialisation, in this order.
    std::vector<Service> more;
};
