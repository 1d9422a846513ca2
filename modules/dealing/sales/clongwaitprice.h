#pragma once

#include "modules/dealing/sales/cspecialmessages.h"

namespace auto_sales {

// A price that took longer than the cancel delay. Armed again at every start.
class CLongWaitPrice : public CSpecialMessages
{
public:
    using CSpecialMessages::CSpecialMessages;
    bool DoCheck(const CTraderData& record) override;
};

} // namespace auto_sales
