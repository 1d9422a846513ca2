#pragma once

#include "framework/levels/baseeventpropertyprovider.h"

namespace Graph {

// The chart's module settings, group 6: the indicators panel, the levels' limits and the
// current price line.
class ModuleProperties : public levels::BaseEventPropertyProvider
{
    Q_OBJECT
public:
    ModuleProperties();
};

} // namespace Graph
