#pragma once

#include "framework/module/moduleservices.h"

#include <memory>
#include <vector>

namespace Model {

// The translation model, the font manager and the font model, in that order: the services a
// module with forms installs.
std::vector<ModuleServices::Service> StandardModels();
// What a module with settings and forms installs: the levels and property managers over its
// factory (none when null), a translation manager over its zone and the standard models.
ModuleServices StandardServices(std::shared_ptr<const levels::BasePropertyProviderFactory> properties);

} // namespace Model
