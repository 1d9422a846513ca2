/*
 * Carries out a trader's operations on one account. New deals are checked against funds and
 * minimum limits, and a failed check throws before anything is booked; then the position list
 * changes, the deposit follows and the journal records the outcome. Deposit and floating profit
 * feed MaxLot, so each booking alters what the next deal may be. Nothing here takes a lock:
 * callers hold the mutex of CListMainclient. Messages, texts and prices come from the current
 * worker, with fallbacks or silence when there is none.
 */
#include "modules/gamedealing/engine/accounts/cmainclient.h"

#include "common/settings/csettings.h"
#include "modules/gamedealing/engine/accounts/cdealingconnection.h"
#include "modules/gamedealing/engine/cworkerservices.h"
#include "modules/gamedealing/engine/datetext.h"
#include "modules/gamedealing/engine/dealingnumbers.h"
#include "modules/gamedealing/engine/leverage/gmleverageinputinterface.h"
#include "modules/gamedealing/engine/leverage/gmxmlleverageinitinterface.h"
#include "modules/gamedealing/engine/servdealingexception.h"
#include "modules/gamedealing/engine/subscriptions/clistsubscruber.h"

#include <cmath>
#include <cstdlib>

using ArenaDealing::IsEqual;
using ArenaDealing::IsZero;

namespace main_client {

namespace {

constexpr uint32_t kLeverageEnabled = 8;      // server option
constexpr uint32_t kFloatingProfitApart = 4;  // trader option: floating profit is no funds
constexpr uint32_t kBaseInstrumentForPL = 16; // trader option

main_work::CWorkerServices* Worker()
{
    return main_work::CWorkerServices::Current();
}

// Without a current worker the key itself, such as DDM001, stands in for the text.
QString Text(const char* key)
{
    main_work::CWorkerServices* worker = Worker();
    return worker ? worker->Text(key) : QString::fromLatin1(key);
}

} // namespace

CMainClient::CMainClient(const QString& login, const QString& password,
    const std::vector<ArenaDealing::ServersInstrumentPtr>& instruments)
    : m_record(login, password, Worker() ? Worker()->StartDeposit() : 5000.0)
{
    const unsigned char server[] = { 30, 1 };
    m_serverOptions.SetOptions(server, 2);
    const unsigned char trader[] = { 10 };
    m_traderOptions.SetOptions(trader, 1);
    InitLeverages(instruments);
    m_serverVersion = 2;
    m_quoteType.processId = -1;
    m_quoteType.mode = 1;
    m_quoteType.range = -1;
    m_quoteType.value1 = 0;
    m_quoteType.value2 = 99;
}

// MaxLot uses m_margin without a null check, so this has to run in the constructor, before a deal
// can arrive.
void CMainClient::InitLeverages(const std::vector<ArenaDealing::ServersInstrumentPtr>& instruments)
{
    auto input = std::make_shared<Leverage::GMLeverageInputInterface>(*this);
    m_margin = std::make_unique<Leverage::CLeverageManager>(input);
    m_margin->Initialize(Leverage::GMXmlLeverageInitInterface(instruments));
}

// Both links share this rule through the reference to their slot. False means that the terminal's
// own link stays and the newcomer, null included, is refused; in other cases a different link is
// killed before it is replaced.
bool CMainClient::Link(CDealingConnection*& held, CDealingConnection* connection)
{
    // A second login on the same connection keeps it.
    if (held && held != connection) {
        if (held->IsTerminalsOwn() && !(connection && connection->IsTerminalsOwn()))
            return false;
        held->Kill();
    }
    held = connection;
    return true;
}

bool CMainClient::SetDealerSocket(CDealingConnection* connection)
{
    return Link(m_dealer, connection);
}

bool CMainClient::SetDataSocket(CDealingConnection* connection)
{
    return Link(m_data, connection);
}

// Throws instead of returning null, so a caller can use the result without a check.
CDealingConnection* CMainClient::getDealingSocket() const
{
    if (!m_dealer)
        throw SocketExistException("m_DealerSocket is null");
    return m_dealer;
}

CDealingConnection* CMainClient::getDataSocket() const
{
    if (!m_data)
        throw SocketExistException("m_DataSocket is null");
    return m_data;
}

bool CMainClient::isMainClient(const QString& login, const QString& password) const
{
    return m_record.Name.login == login && m_record.Name.password == password;
}

// Books a signed amount on the deposit and stops at zero: 100 with -150 gives 0, and the missing
// 50 is not carried forward.
double CMainClient::CalcProfit(double amount)
{
    m_record.Deposit = std::max(0.0, m_record.Deposit + amount);
    return m_record.Deposit;
}

// Writes to out only when an open position is found; on false the caller's object keeps what it
// held.
bool CMainClient::GetPosition(int instrumentId, CPositionNlf& out) const
{
    const int at = m_record.Positions.FindOpen(instrumentId);
    if (at < 0)
        return false;
    out = m_record.Positions.Positions()[size_t(at)];
    return true;
}

double CMainClient::GetBasePriceByIdInstrument(int instrumentId) const
{
    main_work::CWorkerServices* worker = Worker();
    return worker ? worker->Subscriptions().getBasePriceInstrument(instrumentId) : 1.0;
}

// An open position keeps the base rate it was booked with; the current price serves only when
// nothing is open.
double CMainClient::GetBasePriceByIdInstrumentFromPosition(int instrumentId) const
{
    const int at = m_record.Positions.FindOpen(instrumentId);
    if (at >= 0)
        return m_record.Positions.Positions()[size_t(at)].RateBaseVal;
    return GetBasePriceByIdInstrument(instrumentId);
}

bool CMainClient::IsLeverageEnabled() const
{
    return m_serverOptions.GetOption(kLeverageEnabled);
}

bool CMainClient::IsUseBaseInstrumentForCalcPL() const
{
    return m_traderOptions.GetOption(kBaseInstrumentForPL);
}

void CMainClient::FillUserInfoXmlPacket(Common::CSettings& node) const
{
    node.SetAttribute<double>("Deposit", m_record.Deposit);
    node.SetAttribute<unsigned int>("Margin", m_record.Margin);
    node.SetAttribute<unsigned int>("BankId", m_record.BankId);
    node.SetAttribute<unsigned char>("Virtuall", m_record.Virtuall);
    node.SetAttribute("LoginName", m_record.Name.login);
    node.SetAttribute<bool>("IsTemporary", m_record.IsTemporary);
}

void CMainClient::FillPositionListXml(Common::CSettings& node) const
{
    m_record.Positions.FillPositionListXml(node);
}

double CMainClient::MaxLot(int instrumentId) const
{
    // A deposit of 5000 with a floating loss of 200 gives funds of 4800, or 5000 when the trader
    // option keeps floating profit apart.
    double funds = m_record.Deposit;
    if (!m_traderOptions.GetOption(kFloatingProfitApart))
        funds += m_record.Positions.TotalProfit();
    return m_margin->GetInstrumentMaxLot(instrumentId, funds);
}

void CMainClient::CheckDepoForAddPosition(const CPositionNlf& deal) const
{
    // The absolute value puts buys and sells under the same bound, and a lot equal to the bound
    // still passes.
    if (std::fabs(double(deal.Lot)) > double(ArenaDealing::ToInt64(MaxLot(deal.InstrId) + 0.5)))
        throw ShortageDepoException("Add position");
}

void CMainClient::CheckDepoForOverPosition(const CPositionNlf& deal, const CPositionNlf& existing) const
{
    const double n = std::fabs(double(deal.Lot));
    const double e = std::fabs(double(existing.Lot));
    // A reversal leaves n - e open on the other side. Up to twice the held lot that is no larger
    // than before, so funds are not asked about: 1000 held and a deal of -2000 leave -1000.
    if (n <= 2 * e)
        return;
    if (std::fabs(e - n) / 100.0 <= e / 100.0 + MaxLot(deal.InstrId))
        return;
    throw ShortageDepoException("Add position");
}

// Gives the smallest distances at which a take profit and a stop loss may be set, growing with the
// lot. For a lot of 3000 with the fallback values, m is 3000 / 1000 * 1.2 = 3.6.
void CMainClient::GetMinimalLimits(int instrumentId, int64_t lot, double& minProfit, double& minLoss) const
{
    main_work::CWorkerServices* worker = Worker();
    const auto instrument = worker ? worker->Subscriptions().GetInstrumentForId(instrumentId) : nullptr;
    const double minLot = instrument ? instrument->GetMinLot() : 1000.0;
    const double step = instrument ? instrument->GetMinLimitPL() : 1.2;
    const double m = Common::RoundDouble(std::fabs(double(lot) / minLot * step), 2);
    minProfit = minLoss = m;
    CPositionNlf current;
    const double p = GetPosition(instrumentId, current) ? current.Profit : 0.0;
    // The side on which the position already stands is pushed out by its profit or loss, so that a
    // new limit is not met at once. With m = 3.6, a profit of 2 gives minProfit 5.6 and minLoss
    // 3.6; a loss of 2 gives 3.6 and 5.6.
    if (p > 0)
        minProfit = IsZero(m) ? 0.0 : p + m;
    else
        minLoss = IsZero(m) ? 0.0 : std::fabs(p) + m;
}

void CMainClient::CheckTermForAdd(const CPositionNlf& deal) const
{
    // Deals hold limits in hundredths, so a stored -100 reads as -1.0 and counts as not set. A
    // zero is still compared with the minimum here, while CheckTermForLimit lets it through.
    const bool tp = deal.IsSetTP != 0 && !IsEqual(double(deal.LimitTP) / 100.0, -1.0);
    const bool sl = deal.IsSetSL != 0 && !IsEqual(double(deal.LimitSL) / 100.0, -1.0);
    if (!tp && !sl)
        return;
    double minProfit = 0;
    double minLoss = 0;
    GetMinimalLimits(deal.InstrId, deal.Lot, minProfit, minLoss);
    if ((tp && Common::RoundDouble(double(deal.LimitTP) / 100.0, 2) < minProfit)
        || (sl && Common::RoundDouble(double(deal.LimitSL) / 100.0, 2) < minLoss))
        throw LimitException("Set incorrect limit");
}

void CMainClient::CheckTermForUpdate(const CPositionNlf& deal) const
{
    // The limits are tested for the position as it would stand after the deal: 2000 held and 1000
    // dealt are judged as 3000. Working on a copy leaves the deal as the trader sent it.
    CPositionNlf candidate(deal);
    CPositionNlf current;
    if (GetPosition(deal.InstrId, current)) {
        candidate.Lot = deal.Lot + current.Lot;
        candidate.DateLastChange = ArenaDealing::Now();
        candidate.RecalcSumVal();
    }
    CheckTermForAdd(candidate);
}

// Answers false where CheckTermForAdd throws. The request's limits are compared as they come,
// without division by 100, and a side that is unflagged, zero or -1.0 passes.
bool CMainClient::CheckTermForLimit(const XmlMakeDealQuoteRequest& request) const
{
    if (!request.IsSetTP && !request.IsSetSL)
        return true;
    double minProfit = 0;
    double minLoss = 0;
    GetMinimalLimits(request.InstrumentId, request.Lot, minProfit, minLoss);
    const double tp = Common::RoundDouble(request.LimitTP, 2);
    const double sl = Common::RoundDouble(request.LimitSL, 2);
    const bool tpUnset = !request.IsSetTP || IsZero(tp) || IsEqual(tp, -1.0);
    const bool slUnset = !request.IsSetSL || IsZero(sl) || IsEqual(sl, -1.0);
    return (tpUnset || tp >= minProfit) && (slUnset || sl >= minLoss);
}

void CMainClient::AddPosition(CPositionNlf& deal, ntPositionConfirmComm& confirmation)
{
    CheckDepoForAddPosition(deal);
    CheckTermForAdd(deal);
    // The base rate must be in the deal before the list takes it, because later lookups read it
    // from the position.
    deal.RateBaseVal = GetBasePriceByIdInstrument(deal.InstrId);
    m_record.Positions.AddPosition(deal, confirmation);
    // The commission is booked first so that getDepo() in the journal entry is read after the
    // charge.
    CalcProfit(-Common::RoundDouble(deal.Comission, 2));
    m_journal.addOperation(0, report::Trade, Text("DDM001"), deal, ArenaDealing::Now(), 0.0, deal.Comission,
        getDepo(), confirmation.result);
}

void CMainClient::ChangePosition(CPositionNlf& deal, ntPositionConfirmComm& confirmation)
{
    CPositionNlf current;
    const TypeUpdatePosOperation kind = m_record.Positions.GetTypeOperation(deal, current);
    // A deal that flattens the position closes it.
    if (m_record.Positions.FindOpen(deal.InstrId) >= 0 && current.Lot + deal.Lot == 0) {
        DeletePosition(deal, confirmation);
        return;
    }
    // A decrease needs no funds check, as it only shrinks what is held.
    if (kind == Reverse)
        CheckDepoForOverPosition(deal, current);
    else if (kind == SameDirection)
        CheckDepoForAddPosition(deal);
    CheckTermForUpdate(deal);

    TypeUpdatePosOperation type = kind;
    double oldFixedPL = 0;
    double newFixedPL = 0;
    m_record.Positions.ChangePosition(deal, type, confirmation, oldFixedPL, newFixedPL);

    // A decrease is free of commission; the other kinds pay its absolute value. A commission of
    // 1.5 lowers the deposit by 1.5 and enters the journal as 1.5, hence the sign change there.
    const double c = std::fabs(Common::RoundDouble(deal.Comission, 2));
    double charge = -c;
    const char* text = "DDM007";
    if (type == Decrease) {
        charge = 0;
        text = "DDM008";
    } else if (type == Reverse) {
        text = "DDM009";
    }
    CalcProfit(charge);
    m_journal.addOperation(0, report::Trade, Text(text), deal, ArenaDealing::Now(), 0.0, -charge, getDepo(),
        confirmation.result);

    // Read again after the change, so that the total entry shows the combined position and not the
    // single deal. If nothing is open any more, the method ends here without a payback.
    CPositionNlf total;
    if (!GetPosition(deal.InstrId, total))
        return;
    total.ClosedRate = total.Rate;
    m_journal.addOperation(0, report::TotalTrade, Text("DDM002"), total, ArenaDealing::Now(), getDepo(), 0.0);
    // Commission goes back only if the fixed profit has not grown: from 10 to 4 qualifies, from 4
    // to 10 does not. Two values that pass as zero count as unchanged.
    const bool fixedHeld = (IsZero(oldFixedPL) && IsZero(newFixedPL)) || oldFixedPL >= newFixedPL;
    if (type != SameDirection && fixedHeld && !IsZero(confirmation.returnedCommission)) {
        const double payback = confirmation.returnedCommission;
        CalcProfit(Common::RoundDouble(payback, 2));
        m_journal.addOperation(0, report::CommissionPayback, Text("DDM004"), deal, ArenaDealing::Now(), 0.0,
            -payback, getDepo(), 0.0);
    }
}

void CMainClient::DeletePosition(CPositionNlf& deal, ntPositionConfirmComm& confirmation)
{
    CPositionNlf current;
    // Has to be asked before the list deletes the position; a payback is booked only if one was
    // open at this point.
    const bool existed = GetPosition(deal.InstrId, current);
    double profit = 0;
    // The position list decides the payback at the close's own rate and names it in the
    // confirmation; the account books that amount, so the money moves by what the trader is shown
    // (the last quote's profit may lie on the other side of the fixed profit).
    m_record.Positions.DeletePosition(deal, profit, confirmation);
    CalcProfit(Common::RoundDouble(profit, 2));
    CPositionNlf closed(deal);
    // Cleared on a copy, so the closing entry carries no commission while the payback entry still
    // gets the deal unaltered.
    closed.Comission = 0;
    m_journal.addOperation(0, report::ClosePosition, Text("DDM003"), closed, ArenaDealing::Now(), profit, 0.0,
        getDepo(), confirmation.result);
    if (existed && !IsZero(confirmation.returnedCommission)) {
        const double payback = confirmation.returnedCommission;
        CalcProfit(Common::RoundDouble(payback, 2));
        // A payback is journalled as a negative commission: 2 returned raises the deposit by 2 and
        // is entered as -2.
        m_journal.addOperation(0, report::CommissionPayback, Text("DDM004"), deal, ArenaDealing::Now(), 0.0,
            -payback, getDepo(), 0.0);
    }
}

// False means the limits were refused: positions and journal stay as they were and the answer is
// not filled.
bool CMainClient::ChangeLimit(const XmlMakeDealQuoteRequest& request, Common::CSettings& answer)
{
    if (!CheckTermForLimit(request))
        return false;
    m_record.Positions.ChangeLimit(request, answer);
    const CPositionNlf limits(request);
    m_journal.addOperation(
        0, report::LimitsChange, Text("DDM005"), limits, ArenaDealing::Now(), 0.0, 0.0, getDepo(), 0.0);
    return true;
}

void CMainClient::ChangeDepo(double value)
{
    // Kept for the journal, which records the difference: 5000 changed to 4200 is entered as -800.
    // The value replaces the deposit directly, without the floor at zero that CalcProfit applies.
    const double old = m_record.Deposit;
    m_record.Deposit = value;
    if (main_work::CWorkerServices* worker = Worker())
        worker->SendDepositChanged(*this);
    m_journal.addOperation(
        1, report::ChangeBalance, Text("DDM006"), ArenaDealing::Now(), value - old, value, 0.0);
}

void CMainClient::SendChangeDepoReject()
{
    if (main_work::CWorkerServices* worker = Worker())
        worker->SendReject(*this, main_work::CWorkerServices::DataLink, 162, worker->Text("DDM020"), 102);
}

void CMainClient::CloseDeadPosition(int closedId)
{
    m_record.Positions.DeleteDeadPosition(closedId);
    if (main_work::CWorkerServices* worker = Worker())
        worker->SendDeposit(*this);
}

void CMainClient::ChangeQuoteType(const idsChangeTypeDeal& request, idsTypeDeal& answer)
{
    // Mode 1 goes only with range -1, the pair the constructor sets. The throw comes before the
    // first assignment, so a refused request leaves the stored type and the answer alone.
    if (request.mode == 1 && request.range != -1)
        throw MarketRangeException("Can't change actual price");
    m_quoteType.processId = request.processId;
    m_quoteType.mode = request.mode;
    m_quoteType.range = request.range;
    answer = m_quoteType;
}

void CMainClient::CheckForQuote(subs::CSubscriberItem* item)
{
    Database::CStateChangeQuote state;
    m_record.ChangeQuote(item, this, state);
    // Ordinary quotes end here and send nothing. Only a margin call or a limit hit sends the
    // position list and the account data, both after the positions have been dealt with.
    if (!state.changed)
        return;
    if (main_work::CWorkerServices* worker = Worker()) {
        worker->SendPositionList(*this);
        worker->SendUserInfo(*this);
    }
}

} // namespace main_client
