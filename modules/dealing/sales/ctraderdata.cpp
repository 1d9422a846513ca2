/*
 * Takes a snapshot of the session for the rules to evaluate later. The constructor copies the
 * account figures, open positions and their base prices, and the lookups afterwards work on those
 * copies alone. Fields the session cannot supply keep their defaults.
 */
#include "modules/dealing/sales/ctraderdata.h"

#include "framework/levels/levelsmanager.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QDateTime>

namespace auto_sales {

namespace {

// The tariff of a session that has none.
constexpr int kDefaultTariff = 103;

} // namespace

CTraderData::CTraderData(CIdsObject* owner, TypeCause kind, double amount, const CPositionNlf& about,
    bool first, bool takeNumberAbout)
    : session(owner)
    , createdAt(QDateTime::currentSecsSinceEpoch())
    , value(amount)
    , position(about)
    , deposit(0)
    , cause(kind)
    , tariffId(kDefaultTariff)
    , firstEnter(first)
{
    // The level comes from the module and not from the session, so it is read before the null
    // check and is filled even for a record without a session.
    if (CModule* module = GetModule())
        if (auto levels = module->GetProvider<levels::LevelsManager>())
            level = levels->CurrentLevel();
    if (!session)
        return;
    notRealAccount = session->GetTypeAccount() != CIdsObject::RealAccount;
    // The number stays -1 unless the caller asks for it.
    if (takeNumberAbout)
        numberAbout = session->GetCurrentNumberAbout();
    deposit = session->GetUserDepo();
    const CListPositionNlf& list = session->getDataPos();
    positions.assign(list.beginData(), list.endData());
    // One price is kept per instrument, so several positions on the same instrument share an
    // entry.
    for (const CPositionNlf& open : positions)
        basePrices[open.getInstrId()]
            = session->GetBasePriceByIdInstrumentFromPosition(open.getInstrId(), instruments::LastValueClose);
    // A tariff id of 0 or below leaves the default in place.
    if (session->GetServiceLevels().GetTariffId() > 0)
        tariffId = session->GetServiceLevels().GetTariffId();
}

CPositionNlf CTraderData::GetInformationForPosition(int instrumentId) const
{
    // The first match wins if an instrument occurs more than once.
    for (const CPositionNlf& open : positions)
        if (open.getInstrId() == instrumentId)
            return open;
    return CPositionNlf();
}

double CTraderData::GetLotInUsdWithBasePrice(int instrumentId) const
{
    const double lot = double(GetInformationForPosition(instrumentId).getLot());
    const auto price = basePrices.find(instrumentId);
    // A lot of 100000 at a base price of 1.25 gives 125000; with no price stored it gives 100000.
    return price == basePrices.end() ? lot : lot * price->second;
}

} // namespace auto_sales
