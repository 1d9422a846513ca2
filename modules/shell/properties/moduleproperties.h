#pragma once

#include "framework/levels/baseeventpropertyprovider.h"

namespace mainshell {

// The shell's own switches, saved per user with every module's properties.
class ModuleProperties : public levels::BaseEventPropertyProvider
{
    Q_OBJECT
public:
    ModuleProperties();
};

} // namespace mainshell
