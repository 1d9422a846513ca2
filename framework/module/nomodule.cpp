#include "framework/module/cmodule.h"

// A program that is no module (the terminal, the tools, fuzzers and benches) still links library
// code that asks for its module; there it has none. A module's own definition takes precedence.
__attribute__((weak)) CModule* GetModule()
{
    return nullptr;
}
