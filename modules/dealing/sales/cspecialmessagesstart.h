#pragma once

#include "modules/dealing/sales/cspecialmessages.h"

namespace auto_sales {

// The welcome message of a first login, at levels 1 and 4 only.
class CSpecialMessagesStart : public CSpecialMessages
{
public:
    CSpecialMessagesStart(int level1MessageId, int otherMessageId);
    bool DoCheck(const CTraderData& record) override;
    // The level-1 message after a login at level 1, the other one otherwise.
    int GetId(bool notRealAccount) const override;

private:
    int startLevel = 0;
};

} // namespace auto_sales
