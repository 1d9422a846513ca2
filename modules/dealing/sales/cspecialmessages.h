#pragma once

#include "modules/dealing/sales/cscenario.h"

namespace auto_sales {

// A rule whose prompt is a special message.
class CSpecialMessages : public CScenario
{
public:
    using CScenario::CScenario;
    int GetTypeId() const override { return 3; }
};

} // namespace auto_sales
