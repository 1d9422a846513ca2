/*
 * Presents one account to the margin calculation as a list of open positions plus prices and
 * instrument limits. An Update call must come first, because the indexed getters read a snapshot
 * that changes only there. The account-wide lot, single instrument lots and prices come straight
 * from the account instead, so they can be newer than the snapshot. Instrument limits come from
 * the current worker.
 */
#include "modules/gamedealing/engine/leverage/gmleverageinputinterface.h"

#include "modules/gamedealing/engine/accounts/cmainclient.h"
#include "modules/gamedealing/engine/cworkerservices.h"
#include "modules/gamedealing/engine/subscriptions/clistsubscruber.h"

#include <algorithm>

namespace Leverage {

namespace {

// Null without a worker or for an unknown id; callers below substitute their own defaults.
std::shared_ptr<const ArenaDealing::ServersInstrument> InstrumentOf(int id)
{
    main_work::CWorkerServices* worker = main_work::CWorkerServices::Current();
    return worker ? worker->Subscriptions().GetInstrumentForId(id) : nullptr;
}

bool ByTime(const CPositionNlf& a, const CPositionNlf& b)
{
    return a.DateLastChange < b.DateLastChange;
}

} // namespace

// The account cannot be copied, so it is held by reference and must outlive this object.
GMLeverageInputInterface::GMLeverageInputInterface(const main_client::CMainClient& account)
    : m_account(account)
{
}

bool GMLeverageInputInterface::IsLeverageEnable() const
{
    return m_account.IsLeverageEnabled();
}

void GMLeverageInputInterface::TakeSnapshot()
{
    // Closed positions bind no margin, as the dealing desk counts them.
    m_snapshot.clear();
    for (const CPositionNlf& p : m_account.Positions().Positions())
        if (p.IsOpen())
            m_snapshot.push_back(p);
}

void GMLeverageInputInterface::Update()
{
    TakeSnapshot();
    // A stable sort keeps positions with equal change times in the account's order, which makes
    // the result repeatable.
    std::stable_sort(m_snapshot.begin(), m_snapshot.end(), ByTime);
}

// Orders the snapshot by last change, but puts the given instrument's position at the end whatever
// its time. With instruments 1, 3 and 5 changed in that order, Update(1) gives 3, 5, 1.
void GMLeverageInputInterface::Update(unsigned char instrumentId)
{
    TakeSnapshot();
    const auto first = std::find_if(m_snapshot.begin(), m_snapshot.end(),
        [instrumentId](const CPositionNlf& p) { return p.InstrId == instrumentId; });
    // Without an open position in that instrument the result equals that of the plain Update.
    if (first == m_snapshot.end()) {
        std::stable_sort(m_snapshot.begin(), m_snapshot.end(), ByTime);
        return;
    }
    // Copied before the erase, which invalidates the iterator.
    const CPositionNlf last = *first;
    m_snapshot.erase(first);
    std::stable_sort(m_snapshot.begin(), m_snapshot.end(), ByTime);
    m_snapshot.push_back(last);
}

double GMLeverageInputInterface::GetBaseInstrumentPrice(int instrumentId) const
{
    // The factor 1.0 leaves amounts unchanged for accounts that do not convert through a base
    // instrument.
    return m_account.IsUseBaseInstrumentForCalcPL() ? m_account.GetBasePriceByIdInstrument(instrumentId)
                                                    : 1.0;
}

double GMLeverageInputInterface::GetBaseInstrumentPriceFromPosition(unsigned long instrumentId) const
{
    return m_account.IsUseBaseInstrumentForCalcPL()
        ? m_account.GetBasePriceByIdInstrumentFromPosition(int(instrumentId))
        : 1.0;
}

int GMLeverageInputInterface::GetPositionCount() const
{
    return int(m_snapshot.size());
}

unsigned char GMLeverageInputInterface::GetPositionInstrumentIndicator(unsigned long index) const
{
    // An index past the end gives 0, which is also the id of USD/CHF, so bound the index with
    // GetPositionCount.
    return index < m_snapshot.size() ? m_snapshot[index].InstrId : 0;
}

double GMLeverageInputInterface::GetPositionLot(unsigned long index) const
{
    return index < m_snapshot.size() ? double(m_snapshot[index].Lot) : 0.0;
}

double GMLeverageInputInterface::GetInstrumentLot(int instrumentId) const
{
    CPositionNlf position;
    // Asks the account rather than the snapshot; no position counts as a lot of 0.
    return m_account.GetPosition(instrumentId, position) ? double(position.Lot) : 0.0;
}

double GMLeverageInputInterface::GetSummOfAllLot() const
{
    return m_account.GetLot();
}

bool GMLeverageInputInterface::IsInstrumentUseLeverage(int instrumentId) const
{
    const auto instrument = InstrumentOf(instrumentId);
    // An unknown instrument counts as leveraged.
    return instrument ? instrument->GetUseLeverage() : true;
}

int64_t GMLeverageInputInterface::GetStepLot(int instrumentId) const
{
    const auto instrument = InstrumentOf(instrumentId);
    return instrument ? instrument->GetStepLot() : 1000;
}

int64_t GMLeverageInputInterface::GetMaxLot(int instrumentId) const
{
    const auto instrument = InstrumentOf(instrumentId);
    // An unknown instrument gets a maximum of 0, here and for a single deal, while its step stays
    // 1000.
    return instrument ? instrument->GetMaxLot() : 0;
}

int64_t GMLeverageInputInterface::GetMaxLotDeal(int instrumentId) const
{
    const auto instrument = InstrumentOf(instrumentId);
    return instrument ? instrument->GetMaxLotDeal() : 0;
}

} // namespace Leverage
