/*
 * A start record just arms the rule; further requotes after a firing stay silent until rearmed.
 */
#include "modules/dealing/sales/crequotemessage.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

bool CRequoteMessage::DoCheck(const CTraderData& record)
{
    if (record.cause == CauseStart)
        Arm(true);
    return armed && record.cause == CauseRequote && Fire();
}

} // namespace auto_sales
