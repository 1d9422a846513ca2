#pragma once

#include "framework/levels/baseeventpropertyprovider.h"

namespace news {

// The three news settings: (1, 0) all news, (1, 1) the news language, (1, 2) the calculation
// filter of the stores.
class ModuleProperties : public levels::BaseEventPropertyProvider
{
    Q_OBJECT

public:
    ModuleProperties();
};

} // namespace news
