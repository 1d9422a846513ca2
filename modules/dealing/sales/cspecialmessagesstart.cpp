/*
 * Decides once, on a first login, whether a welcome is due and which of two messages it is.
 */
#include "modules/dealing/sales/cspecialmessagesstart.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

CSpecialMessagesStart::CSpecialMessagesStart(int level1MessageId, int otherMessageId)
    : CSpecialMessages(level1MessageId, otherMessageId)
{
}

bool CSpecialMessagesStart::DoCheck(const CTraderData& record)
{
    if (!armed || record.cause != CauseFirstStart || !record.firstEnter)
        return false;
    // The level is kept because GetId chooses the message from it.
    startLevel = record.level;
    if (startLevel == 1 || startLevel == 4)
        return Fire();
    // Any other level uses up the welcome, so a later first-login record at level 1 stays silent.
    Arm(false);
    return false;
}

int CSpecialMessagesStart::GetId(bool) const
{
    // The inherited id fields are reused here: the real-account one holds the level 1 message, and
    // the account flag is ignored.
    return startLevel == 1 ? realAccountMessageId : otherAccountMessageId;
}

} // namespace auto_sales
