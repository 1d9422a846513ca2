/*
 * A start record just arms the rule; a long-wait record then fires and disarms it.
 */
#include "modules/dealing/sales/clongwaitprice.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

bool CLongWaitPrice::DoCheck(const CTraderData& record)
{
    if (record.cause == CauseStart)
        Arm(true);
    return armed && record.cause == CauseLongWaitPrice && Fire();
}

} // namespace auto_sales
