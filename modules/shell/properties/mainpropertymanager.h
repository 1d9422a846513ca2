#pragma once

#include "framework/levels/propertymanager.h"

// The manager of the main properties: a type of its own so the module finds it apart from its
// plain property manager.
class MainPropertyManager : public levels::PropertyManager
{
    Q_OBJECT
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::MainPropertyManagerType;

    explicit MainPropertyManager(std::shared_ptr<const levels::BasePropertyProviderFactory> factory);
};
