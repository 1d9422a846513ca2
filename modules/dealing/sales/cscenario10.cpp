/*
 * Offers a message when a real account's deposit climbs to the border of its tariff. A start
 * record picks the border and arms the rule; later account updates are compared with it.
 */
#include "modules/dealing/sales/cscenario10.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

// The base gets no message ids because GetId takes them from this table. GetOffsetForId returns 0
// to 4, so the five entries must stay in step with it.
CScenario10::CScenario10()
    : CAutosaleScenario(0, 0)
    , borders { { 400, 19 }, { 1200, 20 }, { 8000, 21 }, { 40000, 22 }, { 450000, 23 } }
{
}

int CScenario10::GetOffsetForId(int tariffId)
{
    switch (tariffId) {
    case 102:
    case 202:
        return 1;
    case 103:
    case 203:
        return 2;
    case 104:
    case 204:
        return 3;
    case 105:
    case 205:
        return 4;
    default:
        return 0;
    }
}

bool CScenario10::DoCheck(const CTraderData& record)
{
    if (record.cause == CauseStart) {
        borderIndex = GetOffsetForId(record.tariffId);
        m_borderChosen = true;
        // A deposit already at the border disarms: with tariff 103 the border is 8000, so 7999
        // arms and 8000 does not.
        Arm(borders[size_t(borderIndex)].border > record.deposit && !record.notRealAccount);
        return false;
    }
    return armed && m_borderChosen && record.cause == CauseUserInfoChanged
        && record.deposit >= borders[size_t(borderIndex)].border && Fire();
}

int CScenario10::GetId(bool) const
{
    return borders[size_t(borderIndex)].messageId;
}

} // namespace auto_sales
