#pragma once

#include "modules/dealing/sales/cspecialmessages.h"

namespace auto_sales {

// A requote of a deal. Armed again at every start.
class CRequoteMessage : public CSpecialMessages
{
public:
    using CSpecialMessages::CSpecialMessages;
    bool DoCheck(const CTraderData& record) override;
};

} // namespace auto_sales
