/*
 * Keeps the positions of an account and applies deals, limit changes, quotes and margin calls to
 * them. Deals find their target through FindOpen, work on a copy or in place, and report through a
 * confirmation record. Quotes go first through ChangeQuote, which refreshes Profit, and then
 * through CheckLimitPosition, which judges that Profit. Limit hits and margin calls leave the
 * closed record in the list until DeleteDeadPosition removes it, while DelPosition erases an open
 * position at once.
 */
#include "modules/gamedealing/engine/positions/clistpositionnlf.h"

#include "common/settings/csettings.h"
#include "modules/gamedealing/engine/accounts/cmainclient.h"
#include "modules/gamedealing/engine/cworkerservices.h"
#include "modules/gamedealing/engine/datetext.h"
#include "modules/gamedealing/engine/dealingnumbers.h"
#include "modules/gamedealing/engine/subscriptions/csubscriberitem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using ArenaDealing::IsZero;

namespace {

// Decides whether commission is given back: yes unless Profit has risen above FixedPL, the result
// fixed by the last decrease or reversal. With FixedPL 10, a Profit of 8 pays back and 12 does
// not. The IsZero test makes two practically zero amounts count as equal, even if Profit is a hair
// larger.
bool Payback(const CPositionNlf& p)
{
    return (IsZero(p.Profit) && IsZero(p.FixedPL)) || !(p.Profit > p.FixedPL);
}

// Without a worker the key itself is used as the text.
QString Text(const char* key)
{
    main_work::CWorkerServices* worker = main_work::CWorkerServices::Current();
    return worker ? worker->Text(key) : QString::fromLatin1(key);
}

} // namespace

int CListPositionNlf::FindOpen(int instrId) const
{
    for (size_t i = 0; i < m_positions.size(); ++i)
        if (m_positions[i].IsOpen() && m_positions[i].InstrId == instrId)
            return int(i);
    return -1;
}

CPositionNlf CListPositionNlf::Current(int instrId) const
{
    const int at = FindOpen(instrId);
    if (at < 0)
        return CPositionNlf();
    // Assignment, unlike copy construction, recomputes SumVal and binds the subscriptions again,
    // so the two statements must not be merged into one initialisation.
    CPositionNlf current;
    current = m_positions[size_t(at)];
    return current;
}

void CListPositionNlf::FillConfirmation(const CPositionNlf& p, ntPositionConfirmComm& c) const
{
    c = ntPositionConfirmComm();
    c.instrumentId = p.InstrId;
    c.lot = p.Lot;
    c.rate = p.Rate;
    // Limits are stored in hundredths, so 1234 is reported as 12.34; a limit whose flag is off is
    // reported as 0.
    c.takeProfit = p.IsSetTP ? double(p.LimitTP) / 100.0 : 0.0;
    c.stopLoss = p.IsSetSL ? double(p.LimitSL) / 100.0 : 0.0;
    c.commission = p.Comission;
    c.date = p.ClosedDate;
}

void CListPositionNlf::AddPosition(CPositionNlf& position, ntPositionConfirmComm& confirmation)
{
    // Replaces whatever commission the caller put in the record. It is set before the push so that
    // the stored copy has it too.
    position.Comission = position.SumComiss
        = std::fabs(ArenaDealing::CommissionRate(position.InstrId) * double(position.Lot));
    m_positions.push_back(position);
    // Filled from the first open position of the instrument, which is the new one only if no other
    // was open before.
    FillConfirmation(Current(position.InstrId), confirmation);
}

// Compares signed lots. With 5 open, a deal of 2 is SameDirection, -5 is Decrease (equal size
// counts as one) and -8 is Reverse. With nothing open the lot counts as 0, so a non-zero deal
// gives Reverse, and `current` is left as the caller passed it.
TypeUpdatePosOperation CListPositionNlf::GetTypeOperation(
    const CPositionNlf& deal, CPositionNlf& current) const
{
    const int at = FindOpen(deal.InstrId);
    if (at >= 0)
        current = m_positions[size_t(at)];
    const int64_t c = at >= 0 ? m_positions[size_t(at)].Lot : 0;
    const int64_t d = deal.Lot;
    if ((d > 0 && c > 0) || (d < 0 && c < 0))
        return SameDirection;
    return std::fabs(double(c)) >= std::fabs(double(d)) ? Decrease : Reverse;
}

// Merges a deal into the open position. All work is done on a copy that is stored only at the end.
// Profit is refreshed first, because the payback decision, the fixed result and the confirmation
// all read it. The caller gets FixedPL from before and after, and so can book the difference.
void CListPositionNlf::ChangePosition(CPositionNlf& deal, TypeUpdatePosOperation& type,
    ntPositionConfirmComm& confirmation, double& oldFixedPL, double& newFixedPL)
{
    const int at = FindOpen(deal.InstrId);
    CPositionNlf current = Current(deal.InstrId);
    bool changed = false;
    current.CalculatProfit(changed);

    FillConfirmation(current, confirmation);
    confirmation.lot = deal.Lot;
    confirmation.rate = deal.Rate;
    confirmation.takeProfit = double(deal.LimitTP) / 100.0;
    confirmation.stopLoss = double(deal.LimitSL) / 100.0;

    const bool payback = Payback(current);
    oldFixedPL = current.FixedPL;
    const int64_t c = current.Lot;
    const int64_t d = deal.Lot;
    // Only the operation type is wanted here; the position is already in `current`.
    CPositionNlf probe;
    type = GetTypeOperation(deal, probe);
    const double rate = ArenaDealing::CommissionRate(deal.InstrId);

    switch (type) {
    case Reverse:
        // Commission is due on what remains on the other side: 3 open and a deal of -5 leave -2,
        // charged as 2.
        deal.Comission = std::fabs(rate * double(c + d));
        confirmation.commission = deal.Comission;
        if (payback && !IsZero(current.Comission))
            confirmation.returnedCommission = current.Comission;
        // Cleared so that the addition below leaves only the new side's commission in the record.
        current.Comission = 0;
        current.FixedPL = current.Profit;
        confirmation.result = current.Profit;
        break;
    case Decrease:
        // The closed share of the commission, as a negative amount: 5.00 paid on a lot of 10 and a
        // deal of -4 give -2.00, and the addition below leaves 3.00.
        if (!IsZero(current.Comission) && c != 0)
            deal.Comission = -Common::RoundDouble(std::fabs(current.Comission * double(d) / double(c)), 2);
        if (payback) {
            confirmation.returnedCommission = std::fabs(deal.Comission);
        } else {
            // Nothing is returned after a gain, and the remaining position carries no commission
            // to return later.
            current.Comission = 0;
            deal.Comission = 0;
        }
        confirmation.commission = 0;
        current.FixedPL = current.Profit;
        confirmation.result = current.Profit;
        break;
    case SameDirection:
        deal.Comission = std::fabs(rate * double(d));
        confirmation.commission = deal.Comission;
        confirmation.result = current.Profit;
        break;
    }

    const int p = ArenaDealing::Precision(deal.InstrId, current.NumDigits);
    const double scale = std::pow(10.0, p);
    // A change that flattens the lot has no average; the account closes such a deal instead.
    if (c + d != 0) {
        // Weighted by signed lots, so a partial close moves its result into the rate of the rest.
        // With p = 4, 10 at 12000 plus 10 at 12100 gives 12050, while 10 at 12000 less 4 at 12100
        // leaves 6 at 11933.
        const double average = Common::RoundDouble(
            (deal.Rate / scale * double(d) + current.Rate / scale * double(c)) / double(c + d), p);
        current.Rate = Common::RoundDouble(average * scale, p);
    }
    current.Lot = c + d;
    current.DateLastChange = ArenaDealing::Now();
    // Needs the new Rate and Lot, so it follows both.
    current.RecalcSumVal();
    current.IsSetTP = deal.IsSetTP;
    current.LimitTP = deal.LimitTP;
    current.IsSetSL = deal.IsSetSL;
    current.LimitSL = deal.LimitSL;
    current.Comission += deal.Comission;
    // This assignment binds the subscriptions again and can therefore throw.
    if (at >= 0)
        m_positions[size_t(at)] = current;
    newFixedPL = current.FixedPL;
}

bool CListPositionNlf::DeletePosition(CPositionNlf& deal, double& profit, ntPositionConfirmComm& confirmation)
{
    return DelPosition(deal.InstrId, deal.Rate, profit, deal.Comission, confirmation);
}

// Closes the instrument's open position at `rate`, given in points, and removes it from the list.
// Returns false and leaves the outputs alone if none is open.
bool CListPositionNlf::DelPosition(
    int instrId, double rate, double& profit, double& commission, ntPositionConfirmComm& confirmation)
{
    const int at = FindOpen(instrId);
    if (at < 0)
        return false;
    CPositionNlf& position = m_positions[size_t(at)];
    if (position.Instrument) {
        // Turns points into a price: 12345 with precision 4 is 1.2345. If the conversion quote is
        // not ready, Profit keeps its last value and that value is booked.
        const int p = position.Instrument->getPrecis();
        position.CalculatProfitValue(Common::RoundDouble(rate / std::pow(10.0, p), p), position.Profit, 0);
    }
    FillConfirmation(position, confirmation);
    confirmation.result = position.Profit;
    confirmation.returnedCommission = Payback(position) ? position.Comission : 0.0;
    // Copied out before the erase, which invalidates `position`.
    profit = position.Profit;
    commission = position.Comission;
    m_positions.erase(m_positions.begin() + at);
    return true;
}

void CListPositionNlf::ChangeLimit(const XmlMakeDealQuoteRequest& request, Common::CSettings& answer)
{
    const int at = FindOpen(request.InstrumentId);
    CPositionNlf current = Current(request.InstrumentId);
    // An amount that is not positive clears the limit, flag included; 12.34 is stored as 1234.
    if (request.LimitTP > 0) {
        current.IsSetTP = request.IsSetTP ? 1 : 0;
        current.LimitTP = ArenaDealing::RoundToInt(request.LimitTP * 100.0);
    } else {
        current.IsSetTP = 0;
        current.LimitTP = 0;
    }
    if (request.LimitSL > 0) {
        current.IsSetSL = request.IsSetSL ? 1 : 0;
        current.LimitSL = ArenaDealing::RoundToInt(request.LimitSL * 100.0);
    } else {
        current.IsSetSL = 0;
        current.LimitSL = 0;
    }
    // The answer is filled even if nothing is open, then from an empty record, and nothing is
    // stored.
    current.FillOrderConfirmation(answer);
    if (at >= 0)
        m_positions[size_t(at)] = current;
}

void CListPositionNlf::DeleteDeadPosition(int closedId)
{
    // Zero marks open positions, so searching for it would erase a live one.
    if (closedId == 0)
        return;
    const auto found = std::find_if(m_positions.begin(), m_positions.end(),
        [closedId](const CPositionNlf& p) { return p.ClosedId == closedId; });
    if (found != m_positions.end())
        m_positions.erase(found);
}

void CListPositionNlf::FillPositionListXml(Common::CSettings& node) const
{
    for (const CPositionNlf& p : m_positions) {
        Common::CSettings item = node.AddChild("PositionsItem");
        p.FillPositionListXml(item);
    }
}

void CListPositionNlf::ChangeQuote(const subs::CSubscriberItem* quoted, main_client::CMainClient*)
{
    // Rebuilt from zero on each quote: open positions the quote does not touch add the Profit they
    // already had.
    m_totalProfit = 0;
    for (CPositionNlf& p : m_positions) {
        if (!p.IsOpen())
            continue;
        if (p.IsAffectedBy(quoted)) {
            bool changed = false;
            p.CalculatProfit(changed);
        }
        m_totalProfit += p.Profit;
    }
}

// Closes affected positions whose last computed Profit has reached a limit, so ChangeQuote must
// have run for the same quote. The result is booked at the limit, not at the market: with a take
// profit of 50 and a Profit of 53, 50 is credited.
void CListPositionNlf::CheckLimitPosition(
    const subs::CSubscriberItem* quoted, main_client::CMainClient* account, uint8_t& hit)
{
    hit = 0;
    for (CPositionNlf& p : m_positions) {
        if (!p.IsOpen() || !p.IsAffectedBy(quoted))
            continue;
        const double tp = double(p.LimitTP) / 100.0;
        if (p.IsSetTP == 1 && p.Profit > 0 && p.Profit >= tp) {
            account->CalcProfit(tp);
            // Set before closing, since the close copies Profit into ClosedPL.
            p.Profit = tp;
            p.SetDeadPositionForLimitProfit();
            p.Comission = 0;
            // Booking and closing come first, so the journal receives the deposit after the
            // booking and a record with its close data.
            account->Journal().addOperation(
                0, report::LimitHit, Text("DDM012"), p, ArenaDealing::Now(), account->getDepo(), p.Profit);
            hit = 1;
            // The position is closed now and must not go on to the stop check.
            continue;
        }
        const double sl = double(p.LimitSL) / 100.0;
        if (sl > 0 && p.Profit < 0 && std::fabs(p.Profit) >= sl) {
            account->CalcProfit(-sl);
            p.Profit = -sl;
            p.SetDeadPositionForLimitLoss();
            account->Journal().addOperation(
                0, report::LimitHit, Text("DDM013"), p, ArenaDealing::Now(), account->getDepo(), p.Profit);
            // A stopped position gets its commission back as a second booking with its own journal
            // entry.
            account->CalcProfit(p.Comission);
            account->Journal().addOperation(0, report::CommissionPayback, Text("DDM004"), p,
                ArenaDealing::Now(), account->getDepo(), 0.0);
            hit = 1;
        }
    }
}

void CListPositionNlf::SetStateMarginCall(main_client::CMainClient* account)
{
    // Every open position, highest profit first (list order among equals); the loss cap falls
    // on the last one closed.
    std::vector<size_t> order;
    for (size_t i = 0; i < m_positions.size(); ++i)
        if (m_positions[i].IsOpen())
            order.push_back(i);
    // Indexes are sorted instead of positions, which keeps the list in insertion order.
    std::stable_sort(order.begin(), order.end(),
        [this](size_t a, size_t b) { return m_positions[a].Profit > m_positions[b].Profit; });
    for (size_t k = 0; k < order.size(); ++k) {
        CPositionNlf& p = m_positions[order[k]];
        const double profit = p.Profit;
        double amount = profit;
        // The deposit is read after the earlier bookings. If 50 is left and the last position has
        // lost 80, only 50 is taken; the journal entry is still given the full -80.
        if (k + 1 == order.size() && profit < 0 && std::fabs(profit) > account->getDepo())
            amount = -account->getDepo();
        account->CalcProfit(amount);
        p.SetDeadPositionFormMrginCall(amount);
        account->Journal().addOperation(
            0, report::MarginCall, Text("DDM011"), p, ArenaDealing::Now(), account->getDepo(), profit);
        // Commission goes back only for positions closed without a gain.
        if (amount <= 0) {
            account->CalcProfit(p.Comission);
            account->Journal().addOperation(0, report::CommissionPayback, Text("DDM004"), p,
                ArenaDealing::Now(), account->getDepo(), 0.0);
        }
    }
}
