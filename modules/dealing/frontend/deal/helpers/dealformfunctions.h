#pragma once

// Small rules of deal directions and texts the trade forms share. Direction 1 is buy, 2 sell.

#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/deal/properties/workdealoperation.h"

#include <QString>
#include <QtGlobal>

namespace Private {

// "id0302" for a buy, "id0303" for a sell, empty otherwise.
QString GetDealDirectionName(int direction);
// Buy for a lot of 0 or more.
DealDirections GetDealDirection(qint64 lot);
// The direction of the deal that closes a position of this lot.
DealDirections GetClosingDealDirection(qint64 lot);
double GetSignedLotValue(DealDirections direction, double lot);
// New positions and increases carry no payback.
bool NeedPaybackCommission(WORK_DEAL_OPEARTION operation);
// The text and one blank, or a null text when it holds only blanks.
QString AddSpaceToString(const QString& text);

} // namespace Private
