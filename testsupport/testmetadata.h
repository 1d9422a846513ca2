#pragma once

#include "framework/module/modulemetadata.h"

namespace ZqTest {

// The record of a module a test defines: its name for the log and, for a fixture the core lists,
// the descriptor's name; the rest as a module leaves it unfilled.
constexpr ModuleMetadata TestMetadata(const char* moduleName, const char* name = "")
{
    return ModuleMetadata { moduleName, name, "Noname module", 0, 0, 0, 20 };
}

} // namespace ZqTest
