#pragma once

#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/sales/typecause.h"

#include <cstdint>
#include <map>
#include <vector>

class CChangePosNlf;
class CIdsObject;

namespace auto_sales {

// One thing the trader did, with the account's figures as they were then. Everything the
// scenarios read is copied in on the GUI thread; the worker never asks the session.
class CTraderData
{
public:
    // The worker's empty record.
    CTraderData() = default;
    // A record of the session's state now; a null session gives an empty record of the cause.
    CTraderData(CIdsObject* session, TypeCause cause, double value, const CPositionNlf& position,
        bool firstEnter, bool takeNumberAbout);

    // The account's open position on the instrument when the record was made; empty when none.
    CPositionNlf GetInformationForPosition(int instrumentId) const;
    // That position's lot times its instrument's base price; the lot alone without a price.
    double GetLotInUsdWithBasePrice(int instrumentId) const;

    CIdsObject* session = nullptr;
    int64_t createdAt = 0;
    bool notRealAccount = true;
    double value = 0;
    CPositionNlf position;
    double deposit = 0;
    std::vector<CPositionNlf> positions;
    // Base prices of the open positions' instruments, by instrument id.
    std::map<int, double> basePrices;
    TypeCause cause = CauseNone;
    int tariffId = 103;
    int level = 1;
    bool firstEnter = true;
    int numberAbout = -1;
};

} // namespace auto_sales
