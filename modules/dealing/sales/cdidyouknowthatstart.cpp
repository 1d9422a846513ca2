/*
 * Fires on a start record while armed, storing the record's tip number first so that GetId() can
 * return it.
 */
#include "modules/dealing/sales/cdidyouknowthatstart.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

CDidYouKnowThatStart::CDidYouKnowThatStart()
    : CDidYouKnowThat(0, 0)
{
}

bool CDidYouKnowThatStart::DoCheck(const CTraderData& record)
{
    if (!armed || record.cause != CauseStart)
        return false;
    tipId = record.numberAbout;
    return Fire();
}

} // namespace auto_sales
