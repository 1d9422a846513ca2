#pragma once

#include "modules/dealing/sales/cscenario.h"

namespace auto_sales {

// A rule whose prompt is a sales offer.
class CAutosaleScenario : public CScenario
{
public:
    using CScenario::CScenario;
    int GetTypeId() const override { return 2; }
};

} // namespace auto_sales
