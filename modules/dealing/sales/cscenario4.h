#pragma once

#include "modules/dealing/sales/cautosalescenario.h"

namespace auto_sales {

// The offer after a margin call.
class CScenario4 : public CAutosaleScenario
{
public:
    using CAutosaleScenario::CAutosaleScenario;
    bool DoCheck(const CTraderData& record) override;
};

} // namespace auto_sales
