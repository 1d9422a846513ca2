/*
 * Direction and sign rules in pure functions: the sign of a lot carries its direction, below zero
 * for a sell.
 */
#include "modules/dealing/frontend/deal/helpers/dealformfunctions.h"

#include "framework/module/moduleexports.h"

#include <cmath>

namespace Private {

QString GetDealDirectionName(int direction)
{
    if (direction == DealBuy)
        return GetModule()->tr("id0302");
    if (direction == DealSell)
        return GetModule()->tr("id0303");
    return QString();
}

DealDirections GetDealDirection(qint64 lot)
{
    return lot >= 0 ? DealBuy : DealSell;
}

DealDirections GetClosingDealDirection(qint64 lot)
{
    // Strict, so a lot of 0 is closed by a sell, while GetDealDirection reads the same 0 as a buy.
    return lot < 0 ? DealBuy : DealSell;
}

double GetSignedLotValue(DealDirections direction, double lot)
{
    // The incoming sign is dropped: -5 with a buy gives 5. A direction that is neither leaves the
    // lot as it came.
    if (direction == DealSell)
        return -std::fabs(lot);
    if (direction == DealBuy)
        return std::fabs(lot);
    return lot;
}

bool NeedPaybackCommission(WORK_DEAL_OPEARTION operation)
{
    return operation != WorkDealIncrease && operation != WorkDealNewPosition;
}

QString AddSpaceToString(const QString& text)
{
    // Only the plain blank counts as empty, so a lone tab is text.
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return text + QLatin1Char(' ');
    return QString();
}

} // namespace Private
