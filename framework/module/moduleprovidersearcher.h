#pragma once

#include "framework/module/cmodule.h"

#include <memory>

// Finds a module's service object by its class. Every service class names its kind as
// `static constexpr CModule::ProviderTypes ProviderKind`.
template <class Service> class ModuleProviderSearcher
{
public:
    static constexpr CModule::ProviderTypes kind = Service::ProviderKind;

    static std::shared_ptr<BaseModuleProvider> Search()
    {
        CModule* module = GetModule();
        return module ? module->GetProvider(kind) : std::shared_ptr<BaseModuleProvider>();
    }
};
