#pragma once

#include "framework/module/moduleservices.h"

#include <vector>

namespace Model {

// The translation model, the font manager and the font model, in that order: the services a
// module with forms installs.
std::vector<ModuleServices::Service> StandardModels();

} // namespace Model
