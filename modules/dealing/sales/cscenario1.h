#pragma once

#include "modules/dealing/sales/cautosalescenario.h"

namespace auto_sales {

// The offer of the first start of the dealing interface.
class CScenario1 : public CAutosaleScenario
{
public:
    using CAutosaleScenario::CAutosaleScenario;
    bool DoCheck(const CTraderData& record) override;
};

} // namespace auto_sales
