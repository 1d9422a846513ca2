/*
 * Hands out records in arrival order; an empty queue leaves the caller's record untouched.
 */
#include "modules/dealing/sales/clisttraderdata.h"

namespace auto_sales {

bool CListTraderData::GetFirstData(CTraderData& record)
{
    if (m_records.empty())
        return false;
    record = m_records.front();
    m_records.pop_front();
    return true;
}

} // namespace auto_sales
