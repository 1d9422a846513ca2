#pragma once

#include "modules/dealing/sales/cscenario.h"

namespace auto_sales {

// A rule whose prompt is a did-you-know tip.
class CDidYouKnowThat : public CScenario
{
public:
    using CScenario::CScenario;
    int GetTypeId() const override { return 0; }
};

} // namespace auto_sales
