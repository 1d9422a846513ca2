/*
 * Keeps the account's open and closed positions in step with the server's lists. Every full list,
 * binary or XML, ends in Rebuild, which swaps in the new positions, carries over locally held data
 * by instrument, sums the totals, and then reports the differences to the emitter and the new
 * state to the positions deliverer. Between lists, setInstrument and ChangeQuote revalue the open
 * positions and renew the totals. The totals cover m_open only, so code that alters open positions
 * must sum again.
 */
#include "modules/dealing/protocol/clistpositionnlf.h"

#include "common/numbers/numbers.h"
#include "common/settings/csettings.h"
#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/deliverers/idspositionsinfodeliverer.h"
#include "modules/dealing/core/deliverers/idsstateinfodeliverer.h"
#include "modules/dealing/core/events/dummypositioneventsemitter.h"
#include "modules/dealing/core/instruments/list.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/xml/idsxml.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {
// Event codes handed to the emitter along with a position or order record.
enum Events {
    OrderAdded = 16008,
    OrderDeleted = 16009,
    OrderChanged = 16010,
    PositionAdded = 16011,
    PositionDeleted = 16012,
    PositionChanged = 16013,
};

// Any kind other than TakeProfit is read as the stop loss, here and in State.
double Amount(const CPositionNlf& position, int kind)
{
    return kind == CPositionNlf::TakeProfit ? position.getLimitTPValue() : position.getLimitSLValue();
}

int State(const CPositionNlf& position, int kind)
{
    return kind == CPositionNlf::TakeProfit ? position.getLimitTPState() : position.getLimitSLState();
}
} // namespace

// The emitter starts as a dummy and SetPositionEventsEmitter swaps null for one, so the Send
// methods call it without a test.
CListPositionNlf::CListPositionNlf()
    : m_emitter(std::make_shared<IdsModule::DummyPositionEventsEmitter>())
{
}

// Copies the open positions only. Closed ones, totals, handles and emitter stay as they were, so
// the totals do not match the new content until SummLot runs.
CListPositionNlf& CListPositionNlf::operator=(const CListPositionNlf& other)
{
    if (this != &other)
        m_open = other.m_open;
    return *this;
}

// Null handles are allowed for two of these: without a state no events are emitted on a rebuild,
// and without a positions deliverer no update is passed on.
void CListPositionNlf::SetIdsHandle(const IdsModule::IdsInstrumentsInfoDeliverer* instruments,
    const IdsModule::IdsPositionsInfoDeliverer* positions, const IdsModule::IdsStateInfoDeliverer* state)
{
    m_instruments = instruments;
    m_positions = positions;
    m_state = state;
}

void CListPositionNlf::SetPositionEventsEmitter(std::shared_ptr<IdsModule::PositionEventsEmitter> emitter)
{
    m_emitter = emitter ? std::move(emitter) : std::make_shared<IdsModule::DummyPositionEventsEmitter>();
}

void CListPositionNlf::InitPacketEx(const CIdsStreamPacket& packet)
{
    fillArrayEx(packet.GetBody(), packet.GetLenBody());
}

void CListPositionNlf::InitPacketExMd(const CIdsStreamPacket& packet)
{
    fillArrayExMD(packet.GetBody(), packet.GetLenBody());
}

void CListPositionNlf::InitPacketExMdComm(const CIdsStreamPacket& packet)
{
    fillArrayExMDComm(packet.GetBody(), packet.GetLenBody());
}

void CListPositionNlf::InitPacketExIE(const CIdsStreamPacket& packet)
{
    fillArrayExMDIE(packet.GetBody(), packet.GetLenBody());
}

void CListPositionNlf::InitPacketLeverage(const CIdsStreamPacket& packet)
{
    fillArrayLeverage(packet.GetBody(), packet.GetLenBody());
}

void CListPositionNlf::fillArrayEx(const void* data, int length)
{
    Rebuild(data, length, sizeof(PositionNlfEx), &CPositionNlf::FromEx);
}

void CListPositionNlf::fillArrayExMD(const void* data, int length)
{
    Rebuild(data, length, sizeof(PositionNlfMdEx), &CPositionNlf::FromMdEx);
}

void CListPositionNlf::fillArrayExMDComm(const void* data, int length)
{
    Rebuild(data, length, sizeof(PositionNlfMdComm), &CPositionNlf::FromMdComm);
}

void CListPositionNlf::fillArrayExMDIE(const void* data, int length)
{
    Rebuild(data, length, idsPositionInstantSize, &CPositionNlf::FromInstant);
}

void CListPositionNlf::fillArrayLeverage(const void* data, int length)
{
    Rebuild(data, length, sizeof(idsPositionsDateLastChange), &CPositionNlf::FromDateLastChange);
}

// Reads the whole records of a body; a shorter tail is ignored. Null or empty data still leads to
// a rebuild with no positions, so an empty list from the server clears the open ones.
void CListPositionNlf::Rebuild(
    const void* data, int length, size_t size, CPositionNlf (*read)(const unsigned char*))
{
    std::vector<CPositionNlf> positions;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // length is tested for being positive before the cast, because a negative value would become a
    // huge size_t.
    for (size_t at = 0; bytes && length > 0 && at + size <= size_t(length); at += size)
        positions.push_back(read(bytes + at));
    Rebuild(positions);
}

void CListPositionNlf::Init(const Common::CSettings& list)
{
    std::vector<CPositionNlf> positions;
    // GetNextSibling is asked for the same name, so other elements between the items are passed
    // over. A list without items empties the open positions, like an empty binary body.
    for (Common::CSettings item = list.GetChild(QStringLiteral("PositionsItem")); !item.IsDummy();
         item = item.GetNextSibling(QStringLiteral("PositionsItem"))) {
        CPositionNlf position;
        position.Init(item);
        positions.push_back(position);
    }
    Rebuild(positions);
}

// Replaces both lists. The copy has to be taken before the clearing, since both the carried-over
// data and the events come from comparing old with new. A position that the server now lists as
// dead goes to m_closed, so the comparison, which looks at m_open, sees it as deleted.
void CListPositionNlf::Rebuild(const std::vector<CPositionNlf>& positions)
{
    CListPositionNlf old(*this);
    m_open.clear();
    m_closed.clear();
    for (const CPositionNlf& position : positions)
        (position.isDeadPosition() ? m_closed : m_open).push_back(position);
    RestoreProfit(old);
}

// Finishes a rebuild. The order matters: inner data goes into the new positions first, then
// SummLot adds up their profits, and only then do the emitter and the deliverer see the list.
void CListPositionNlf::RestoreProfit(const CListPositionNlf& old)
{
    for (const CPositionNlf& previous : old.m_open) {
        // Positions are matched by instrument id; one with no counterpart in the new list passes
        // nothing on.
        const auto found = std::find_if(m_open.begin(), m_open.end(),
            [&previous](const CPositionNlf& p) { return p.getInstrId() == previous.getInstrId(); });
        if (found != m_open.end())
            found->copyInnerData(previous);
    }
    SummLot();
    // Events need a logged-in state past its initialization, so the first lists do not announce
    // every position as new. The deliverer below is updated regardless.
    if (m_state && m_state->IsNotWaitInitialization() && m_state->IsLogIn())
        EmitEventToInterface(old, m_closed);
    if (m_positions)
        m_positions->UpdatePositions(old, *this);
}

// Recomputes the totals from the open positions.
void CListPositionNlf::SummLot()
{
    m_profit = m_roundProfit = m_lot = m_grossProfit = m_sumPosition = 0;
    for (const CPositionNlf& position : m_open) {
        // The float lot is in hundredths of a lot, and opposite directions add up instead of
        // cancelling: 200 and -100 give 2 + 1 = 3.
        m_lot += std::fabs(position.getFloatLot() * 0.01);
        m_profit += position.GetProfit();
        m_roundProfit += position.RoundProfit();
        double value = 0;
        // A position that cannot state its sum adds nothing to the total.
        if (position.GetSumPosition(value))
            m_sumPosition += value;
    }
}

bool CListPositionNlf::getPosition(unsigned long index, CPositionNlf& out) const
{
    if (index >= m_open.size())
        return false;
    out = m_open[index];
    return true;
}

// The pointer leads into m_open, so it is good only until the list is rebuilt, cleared, assigned
// or sorted; after a sort it may show another position. Use the copying overload to keep the data.
const CPositionNlf* CListPositionNlf::GetPosition(int id) const
{
    const auto found = std::find_if(
        m_open.begin(), m_open.end(), [id](const CPositionNlf& p) { return p.getInstrId() == id; });
    return found == m_open.end() ? nullptr : &*found;
}

bool CListPositionNlf::GetPosition(int id, CPositionNlf& out) const
{
    const CPositionNlf* found = GetPosition(id);
    if (found)
        out = *found;
    return found != nullptr;
}

bool CListPositionNlf::isExistPosition(const QString& identifier) const
{
    return std::any_of(m_open.begin(), m_open.end(),
        [&identifier](const CPositionNlf& p) { return p.existNameposition(identifier); });
}

bool CListPositionNlf::isExistPositionByAllInstruments(const instruments::Item* item) const
{
    return std::any_of(
        m_open.begin(), m_open.end(), [item](const CPositionNlf& p) { return p.isMyInstr(item); });
}

// Counts limits in state 1 as orders, so each open position adds 0, 1 or 2.
int CListPositionNlf::getCountOrders() const
{
    int count = 0;
    for (const CPositionNlf& position : m_open)
        count += (position.getLimitTPState() == 1) + (position.getLimitSLState() == 1);
    return count;
}

// Splits the closed positions into those still in work and the rest. Both counters are reset
// first, and the result is true if there is any closed position.
bool CListPositionNlf::existDeadPosition(int& inWork, int& idle) const
{
    inWork = idle = 0;
    for (const CPositionNlf& position : m_closed)
        ++(position.isPositionInWork() ? inWork : idle);
    return inWork > 0 || idle > 0;
}

// Gives the closing id to the first live position of the instrument and leaves it in m_open; the
// split into open and closed is made by Rebuild. Returns false if there is no such position.
bool CListPositionNlf::SetDeadPosition(int id, int closingId)
{
    for (CPositionNlf& position : m_open) {
        if (position.getInstrId() == id && !position.isDeadPosition()) {
            position.setClosedId(closingId);
            return true;
        }
    }
    return false;
}

// Uses position as the search key and then overwrites it with the stored one. The match is
// CPositionNlf's own equality, not a comparison of ids made here; without a match, position is
// unchanged.
bool CListPositionNlf::UpdateExPos(CPositionNlf& position) const
{
    const auto found = std::find(m_open.begin(), m_open.end(), position);
    if (found == m_open.end())
        return false;
    position = *found;
    return true;
}

bool CListPositionNlf::isClosePosition(const CChangePosNlf& confirmation) const
{
    const CPositionNlf* position = GetPosition(confirmation.getInstrId());
    // A full close has exactly the opposite lot: for a position of 10000, a confirmation of -10000
    // is a close, while -5000 only reduces it. An instrument without an open position gives false.
    return position && position->getLot() == -confirmation.getLotInt();
}

// Sums one side of the result, losses as a positive number: profits of 30, -10 and -5 give 30 for
// true and 15 for false.
double CListPositionNlf::GetSignProfit(bool positive) const
{
    double sum = 0;
    for (const CPositionNlf& position : m_open) {
        const double profit = position.GetProfit();
        if (positive && profit > 0)
            sum += profit;
        else if (!positive && profit < 0)
            sum += -profit;
    }
    return sum;
}

// The sum is in the units of getFloatLot, without the factor 0.01 that SummLot applies to m_lot.
double CListPositionNlf::GetAbsSumLot() const
{
    double sum = 0;
    for (const CPositionNlf& position : m_open)
        sum += std::fabs(position.getFloatLot());
    return sum;
}

// Empties the lists silently: unlike a rebuild with no positions, it sends no events and no update
// to the deliverer.
void CListPositionNlf::clearData()
{
    m_open.clear();
    m_closed.clear();
    m_profit = m_roundProfit = m_lot = m_sumPosition = 0;
}

// Larger positions by CPositionNlf's operator> come first; equal ones keep their order because the
// sort is stable.
void CListPositionNlf::sortPos()
{
    std::stable_sort(
        m_open.begin(), m_open.end(), [](const CPositionNlf& a, const CPositionNlf& b) { return a > b; });
}

void CListPositionNlf::sortForTime()
{
    std::stable_sort(m_open.begin(), m_open.end(),
        [](const CPositionNlf& a, const CPositionNlf& b) { return a.isLessTime(b); });
}

// Sorts by time with the position of the given instrument moved to the far end, whatever its real
// date. An unknown id gives the plain time order.
void CListPositionNlf::sortForTime(unsigned char id)
{
    CPositionNlf* last = nullptr;
    double date = 0;
    for (CPositionNlf& position : m_open) {
        if (position.getInstrId() == id) {
            date = position.GetDate();
            // A borrowed date for the sort only; the real one is kept in date and put back below.
            position.SetDate(DBL_MAX);
            break;
        }
    }
    sortForTime();
    // The sort moves positions between slots, so the marked one has to be looked up again by id
    // and borrowed date.
    for (CPositionNlf& position : m_open)
        if (position.getInstrId() == id && position.GetDate() == DBL_MAX)
            last = &position;
    if (last)
        last->SetDate(date);
}

void CListPositionNlf::setInstrument(const instruments::List& list)
{
    // A position the server has just listed is valued at once at its instrument's last quote,
    // so the account's result counts it before that instrument quotes again.
    for (CPositionNlf& position : m_open) {
        position.ConnectToInstrument(list);
        // CalculatProfit needs the flag as an argument, but nothing is sent from here, so its
        // value is not used.
        bool changed = false;
        position.CalculatProfit(changed);
    }
    // Closed positions get their instrument but no valuation, because the totals leave them out.
    for (CPositionNlf& position : m_closed)
        position.ConnectToInstrument(list);
    // Has to follow the valuation loop, or the totals would hold the profits from before it.
    SummLot();
}

void CListPositionNlf::ConnectPosInstrumrnt(const instruments::List& list, CPositionNlf& position) const
{
    position.ConnectToInstrument(list);
}

void CListPositionNlf::UpdatePositions(const CListPositionNlf& old)
{
    if (m_positions)
        m_positions->UpdatePositions(old, *this);
}

// Passes a quote to every open position and sums again from zero, since the totals span all
// positions though the quote is for one instrument. m_lot is left alone because a quote does not
// change lots.
void CListPositionNlf::ChangeQuote(const instruments::Item* item)
{
    m_profit = m_roundProfit = m_grossProfit = m_sumPosition = 0;
    for (CPositionNlf& position : m_open) {
        bool changed = false;
        position.ChangeQuote(item, changed);
        m_profit += position.GetProfit();
        m_roundProfit += position.RoundProfit();
        double value = 0;
        if (position.GetSumPosition(value))
            m_sumPosition += value;
        // When the quote changed a position, its set limits are reported as changed orders; no
        // position event is sent for it.
        if (changed) {
            if (position.getLimitTPState() == 1)
                SendOrder(position, CPositionNlf::TakeProfit, OrderChanged);
            if (position.getLimitSLState() == 1)
                SendOrder(position, CPositionNlf::StopLoss, OrderChanged);
        }
    }
}

void CListPositionNlf::SendPosition(const CPositionNlf& position, int event) const
{
    zqdPosition record;
    // A record that cannot be filled is not sent zeroed.
    if (position.FillDataFromInteface(m_instruments, &record) == 0)
        m_emitter->EmitPositionEvent(record, event);
}

void CListPositionNlf::SendOrder(const CPositionNlf& position, int kind, int event) const
{
    zqdOrder record;
    // As in SendPosition, 0 means the record was filled; otherwise the event is dropped.
    if (position.FillDataOrderItem(m_instruments, kind, &record) == 0)
        m_emitter->EmitOrderEvent(record, event);
}

// Derives the order event from the limit's amount before and after: 0 to 50 is added, 50 to 0
// deleted, 50 to 70 changed. 50 to 50 sends nothing unless forced, and then it counts as changed.
void CListPositionNlf::SendEventAboutOrders(
    int kind, const CPositionNlf& old, const CPositionNlf& fresh, bool forced) const
{
    const double f = Amount(old, kind);
    const double g = Amount(fresh, kind);
    if (f == g && !forced)
        return;
    if (f == 0)
        SendOrder(fresh, kind, OrderAdded);
    else if (g == 0)
        SendOrder(old, kind, OrderDeleted);
    else
        SendOrder(fresh, kind, OrderChanged);
}

// Compares the open positions before and after a rebuild in three passes: pairs present in both,
// then old ones without a partner, then new ones without a partner. Pairs are made by instrument
// id.
void CListPositionNlf::EmitEventToInterface(const CListPositionNlf& old, const std::vector<CPositionNlf>&)
{
    const std::vector<CPositionNlf>& before = old.m_open;
    // The flags let each position be paired once, so two of the same instrument are matched with
    // two different partners in list order.
    std::vector<bool> oldMatched(before.size()), newMatched(m_open.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const CPositionNlf& previous = before[i];
        size_t j = 0;
        while (j < m_open.size() && (newMatched[j] || m_open[j].getInstrId() != previous.getInstrId()))
            ++j;
        if (j == m_open.size())
            continue;
        const CPositionNlf& fresh = m_open[j];
        bool forced[2] = { false, false };
        // A new lot or rate also affects the orders attached to the position, so its set limits
        // are reported even when their amounts are equal.
        if (previous.getFloatLot() != fresh.getFloatLot() || previous.getRate() != fresh.getRate()) {
            SendPosition(fresh, PositionChanged);
            for (int kind : { int(CPositionNlf::TakeProfit), int(CPositionNlf::StopLoss) }) {
                if (State(previous, kind) == 1 || State(fresh, kind) == 1) {
                    SendEventAboutOrders(kind, previous, fresh, true);
                    // The kind serves as index, so TakeProfit and StopLoss must stay 0 and 1. The
                    // mark keeps the loop below from sending the same order twice.
                    forced[kind] = true;
                }
            }
        }
        // Kinds not reported above are still compared by amount, which catches a limit moved on a
        // position whose lot and rate are the same.
        for (int kind : { int(CPositionNlf::TakeProfit), int(CPositionNlf::StopLoss) })
            if (!forced[kind])
                SendEventAboutOrders(kind, previous, fresh, false);
        oldMatched[i] = newMatched[j] = true;
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (oldMatched[i])
            continue;
        // Orders are deleted before their position, while the last loop adds the position before
        // its orders, so a listener never holds an order whose position it does not know.
        for (int kind : { int(CPositionNlf::TakeProfit), int(CPositionNlf::StopLoss) })
            if (State(before[i], kind) == 1)
                SendOrder(before[i], kind, OrderDeleted);
        SendPosition(before[i], PositionDeleted);
    }
    for (size_t j = 0; j < m_open.size(); ++j) {
        if (newMatched[j])
            continue;
        SendPosition(m_open[j], PositionAdded);
        for (int kind : { int(CPositionNlf::TakeProfit), int(CPositionNlf::StopLoss) })
            if (State(m_open[j], kind) == 1)
                SendOrder(m_open[j], kind, OrderAdded);
    }
}

void CListPositionNlf::Init(const Packet::IdsXml& message)
{
    // The server sends its items in a "PositionsList" element under the message's root.
    const Common::CSettingsIO& tree = message.GetParsedXml();
    const Common::CSettings list = tree.GetChild(QStringLiteral("PositionsList"));
    // Without that element the root itself is taken as the list, so both layouts are read.
    Init(list.IsDummy() ? tree : list);
}
