/*
 * Mirrors the accounts, positions and orders of the dealing interfaces as objects for the charts,
 * and sends trade commands back. Start finds the interfaces, subscribes to dealing events and
 * builds the property page; GetTradeData fills the lists, and Update changes or reloads them as
 * events arrive. Dealing requests go through Send, where 0 means success. Position and order
 * objects and the settings per chart are owned here through raw pointers, so taking one out of its
 * container goes with a delete. Price subscriptions follow the positions and are withdrawn before
 * a position is deleted.
 */
#include "modules/chart/trade/ctrademodule.h"

#include "api/callbackmessages.h"
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/eventmessages.h"
#include "api/folderrecords.h"
#include "api/logmessages.h"
#include "api/logtypes.h"
#include "api/mainwindowmessages.h"
#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/skin/cskin.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposcorr.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/trade/tradeprop.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/dealing/api/dealingmodulerecords.h"

#include <QDir>
#include <QPainter>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <new>

namespace {
// SubscribeEvents and the lookup in the destructor share this name; if they differed, the
// destructor would look up another event than the one subscribed to.
constexpr const char* kEventName = "DealingEvent";
constexpr int ZQDEALING_EVENT_ACCOUNT_RELOAD = 16037;
// Counted in bytes, not characters: DefaultsPath divides it by the size of char16_t, so 12288 / 2
// = 6144 units, of which the last is kept for the terminator.
constexpr size_t kUserDirBytes = 12288;

// Clears the padding bytes as well as the fields. T must be a plain record: overwriting a member
// that has a constructor, such as a QString, would destroy its state.
template <class T> void Zero(T& value)
{
    std::memset(static_cast<void*>(&value), 0, sizeof value);
}

// The records a count request and a list request give, fewer when the list is shorter; none when
// either fails or the count cannot be held.
template <class Record, class List, class SendFunction>
std::vector<Record> FetchRecords(
    const SendFunction& send, unsigned countMessage, unsigned listMessage, const void* account)
{
    // The receiver writes through this pointer as a 32-bit integer, so its type must not change. A
    // count of zero or less ends here, which also keeps a negative n from turning into a huge
    // size_t below.
    int32_t n = 0;
    if (send(countMessage, account, &n) != 0 || n <= 0)
        return {};
    std::vector<Record> records;
    try {
        records.resize(size_t(n));
    } catch (const std::bad_alloc&) {
        return {};
    }
    for (Record& record : records)
        Zero(record);
    // The request only points at the records; the vector must not grow or move until the send has
    // returned.
    List request {};
    request.count = n;
    request.entries = records.data();
    if (send(listMessage, account, &request) != 0)
        return {};
    // The answer may differ from the count asked for, since the list can change between the two
    // requests. With n = 5, an answer of 3 keeps three records, 9 is held to 5, and -1 gives none.
    records.resize(size_t(std::clamp(int(request.count), 0, int(n))));
    return records;
}

// Messages carry pointers as integers, so the compiler cannot check that the type passed fits the
// message. Each caller has to pair them correctly.
ZQ_WPARAM Param(const void* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// A fixed text field read within its width.
QByteArray FixedText(const char* text, size_t width)
{
    // strnlen stops at the width, so a field filled to its last byte without a terminator is still
    // read in bounds: a full field of 8 bytes gives 8 characters.
    return QByteArray(text, int(strnlen(text, width)));
}

// Compares text, not raw bytes. Fields of different widths can match, and whatever lies after the
// terminator does not count.
bool SameSymbol(const char* a, size_t widthA, const char* b, size_t widthB)
{
    return FixedText(a, widthA) == FixedText(b, widthB);
}

// The English texts of the settings, registered left column first.
const char* const kDefaultTexts[][2] = {
    { "G0089", "Chart trading" },
    { "C0073General", "General" },
    { "G0090", "Show open positions" },
    { "G0091", "Show orders" },
    { "G0092", "Status" },
    { "Tr0007AcctStsOpen", "Active" },
    { "C0068StandBy", "Pending" },
    { "Tr0112Removed", "Removed" },
    { "Tr0046Done", "Done" },
    { "IndR0002", "Line parameters" },
    { "Ind0007", "Line color" },
    { "LS0058", "Type of line" },
    { "G0042", "Line width" },
    { "G0093", "Trade information" },
    { "M0121", "Instrument" },
    { "Tr0063Lot", "Lot" },
    { "Tr0010Amount", "Amount" },
    { "Tr0101Price", "Price" },
    { "G0205", "Order color" },
    { "G0206", "for Active" },
    { "G0207", "for Pending" },
    { "G0208", "for Removed" },
    { "G0209", "for Done" },
    { "G0210", "Color of Line" },
    { "G0097Message", "Show open position on chat" },
    { "G0098Message", "Show orders on chart" },
    { "G0099Message", "Show orders with following statuses" },
    { "G0100Message", "Show orders with status" },
    { "IndR0002", "Lines view parameters" },
    { "G0104Message", "Select line for change parameters" },
    { "Ind0007r", "Line color" },
    { "G0042", "Line width" },
    { "LS0058", "Type of line" },
    { "G0105Message", "Show trade information on line" },
    { "G0106Message", "Show on line the" },
    { "Tr0099Positions", "Positions" },
    { "Tr0138OrdrStop", "Stop" },
    { "Tr0144OrdrLimit", "Limit" },
    { "C0098", "Solid" },
    { "LS0061", "Dash" },
    { "LS0064", "Dot" },
    { "LS0163", "Dash-dot" },
    { "LS0063", "Dash Dot Dot" },
    { "Tr0001Acct", "Account" },
    { "Tr0128Sell", "Sell" },
    { "Tr0018Buy", "Buy" },
    { "Tr0139", "Show tunnel on chart" },
    { "Tr0140", "Show tunnel" },
    { "Tr0141", "Show tunnel level" },
    { "Tr0142", "Fill tunnel" },
    { "Tr0143", "Fill Color" },
    { "Tr0238", "Tunnel level" },
    { "Tr0239", "Positive border" },
    { "Tr0240", "Negative border" },
    { "Tr0245", "Tunnel" },
    { "Tr0249", "Tunnel level color" },
    { "Tr0250", "Positive border color" },
    { "Tr0251", "Negative border color" },
    { "G0191", "Show level of non-trading tunnel" },
    { "G0192", "Fill color within the borders of non-trading tunnel" },
    { "G0193", "Color of non-trading tunnel level" },
    { "G0194", "Color of positive border of non-trading tunnel" },
    { "G0195", "Color of negative border of non-trading tunnel" },
    { "G0196", "Fill color of non-trading tunnel" },
};
} // namespace

// The body may use m_module because the initialiser list has already set it. With a null module
// the folder stays an empty string.
CTradeModule::CTradeModule(ChartContext* module)
    : m_module(module)
{
    m_imageFolder = GetDefaultDirForSavingCharts();
}

// Straight through the send function: the module may be going when this runs.
CTradeModule::~CTradeModule()
{
    if (m_module && m_module->GetSendFunction()) {
        // The event was subscribed to only if Start ran to its end, so without m_started there is
        // nothing to withdraw.
        if (m_started) {
            coreGetEvents event;
            Zero(event);
            Common::CopyFixed(event.name, kEventName);
            // Names this object as the subscriber to be removed. It has to describe the same
            // subscriber as the one registered, or the core could go on calling an object that no
            // longer exists.
            CORE_OBJECT_SYSTEM self { m_module->GetEventInterface(), this };
            if (Send(m_module->GetCoreHandle(), CORE_EVENT_GET, &event, nullptr) == 0 && event.event)
                Send(m_module->GetCoreHandle(), CORE_EVENT_UNSUBSCRIBE, event.event, &self);
        }
        // Runs after the unsubscribe, so that no dealing event refills the lists, and while the
        // send function is still there, because each position's price subscription is withdrawn by
        // a message.
        ClearTradePrimitives();
        ClosePage();
    }
    // Outside the condition, because the settings are plain memory owned here and need no message
    // to be freed.
    for (auto& entry : m_settings)
        delete entry.second;
}

// The single way out for messages sent by this class. Without a module or a send function it gives
// -1, which callers treat like any other failure because they test against 0; that spares them a
// check of their own.
int CTradeModule::Send(void* to, unsigned message, const void* p1, const void* p2) const
{
    if (!m_module || !m_module->GetSendFunction())
        return -1;
    return m_module->GetSendFunction()(to, message, Param(p1), Param(p2));
}

// Life and loading.

void CTradeModule::Start()
{
    // A second call does nothing, so the event is not subscribed to twice and the property page is
    // not built twice. Accounts are not loaded here; that is left to GetTradeData or to an event.
    if (m_started)
        return;
    GetInterfacesList();
    SubscribeEvents();
    InitProperties();
    m_started = true;
}

// Asks for the number of matching interfaces, then for their handles. The old list is dropped
// first, so after any failure the list is empty rather than out of date.
void CTradeModule::GetInterfacesList()
{
    m_interfaces.clear();
    coreNameInterface query;
    Zero(query);
    Common::CopyFixed(query.type, "DEALING");
    Common::CopyFixed(query.provider, "QUORVEL");
    int32_t count = 0;
    if (Send(m_module ? m_module->GetCoreHandle() : nullptr, CORE_GET_INTERFACE_COUNT, &query, &count) != 0
        || count <= 0)
        return;
    std::vector<void*> handles;
    try {
        handles.assign(size_t(count), nullptr);
    } catch (const std::bad_alloc&) {
        return;
    }
    // From here m_module is known to be set: without it the count request would have returned -1.
    // The query then carries the room available in and the number answered out.
    query.count = count;
    query.handles = handles.data();
    if (Send(m_module->GetCoreHandle(), CORE_GET_INTERFACE, &query, nullptr) != 0)
        return;
    const int32_t answered = query.count;
    // Never reads past the room that was given: with room for 3, an answer of 2 reads two handles
    // and an answer of 5 reads three. A negative answer skips the loop.
    const int32_t filled = std::min(answered, count);
    for (int32_t i = 0; i < filled; ++i)
        if (handles[size_t(i)])
            m_interfaces.push_back(handles[size_t(i)]);
}

// Refreshes the handles only. Accounts, positions and orders loaded earlier stay as they are until
// the next load.
void CTradeModule::GetDealingInterface()
{
    if (m_module)
        GetInterfacesList();
}

void CTradeModule::SubscribeEvents()
{
    CCoreModuleWrapper().CoreEventSubscribe(QString::fromLatin1(kEventName), nullptr, this);
}

// Rebuilds from nothing. The clearing has to come first, because GetOrderPositionList appends to
// the position and order lists and would otherwise leave each object there twice. True means that
// at least one account is known afterwards.
bool CTradeModule::GetTradeData(bool)
{
    ClearTradePrimitives();
    GetOrderPositionList();
    return !m_accounts.empty();
}

bool CTradeModule::ZqDealingDelAccount()
{
    return GetTradeData(false);
}

// Looks up the picture folder again before the reload, so that it follows a change made since the
// constructor ran.
bool CTradeModule::ZqDealingAddAccount()
{
    m_imageFolder = GetDefaultDirForSavingCharts();
    return GetTradeData(false);
}

// Empties both lists and deletes their objects. Any pointer obtained from GetPositionList,
// GetOrderList or GetSelected is invalid afterwards.
void CTradeModule::ClearTradePrimitives()
{
    while (!m_positions.empty()) {
        CTradePosition* position = m_positions.back();
        m_positions.pop_back();
        // Must come before the delete, because the argument refers to the record inside the
        // position object.
        UnRegisterCallback(&position->GetPosition());
        delete position;
    }
    while (!m_orders.empty()) {
        delete m_orders.back();
        m_orders.pop_back();
    }
}

// The account decides the class: one that asks for corridors gets the derived type, any other the
// plain one. The caller owns the result; in this class it goes straight into m_positions.
CTradePosition* CTradeModule::MakePosition(const acc_interf_struct& account, const zqdPosition* record) const
{
    if (CTradePosCorr::AsksForCorridors(account.account))
        return new CTradePosCorr(m_module, &account.account, account.dealingInterface, record);
    return new CTradePosition(m_module, &account.account, account.dealingInterface, record);
}

// Walks interface by interface and, within one, first adds its accounts with their positions and
// then their orders. Only the account list is cleared here, so the caller has to empty positions
// and orders beforehand.
bool CTradeModule::GetOrderPositionList()
{
    // Accounts of a dealing module that has gone would be sent commands.
    m_accounts.clear();
    if (m_interfaces.empty() || !m_module)
        return false;
    for (void* dealing : m_interfaces) {
        zqdCountAccount count {};
        if (Send(dealing, ZQDEALING_GET_COUNT_ACCOUNT, &count, nullptr) != 0)
            return false;
        const int windows = count.windows;
        // An interface without accounts is no failure; loading goes on with the next one.
        if (windows <= 0)
            continue;
        std::vector<zqdDealAccount> records;
        try {
            records.resize(size_t(windows));
        } catch (const std::bad_alloc&) {
            continue;
        }
        for (zqdDealAccount& record : records)
            Zero(record);
        zqdListDealAccount list {};
        list.count = windows;
        list.entries = records.data();
        if (Send(dealing, ZQDEALING_GET_LIST_ACCOUNT, &list, nullptr) != 0)
            continue;
        const int filled = std::clamp(int(list.count), 0, windows);
        // Marks where this interface's accounts begin. If the first interface gave 2 accounts and
        // the second gives 3, the second pass starts at index 2 and loads orders for 2, 3 and 4,
        // so the first interface's orders are not fetched again.
        const size_t first = m_accounts.size();
        const auto send = [this, dealing](unsigned message, const void* p1, const void* p2) {
            return Send(dealing, message, p1, p2);
        };
        for (int a = 0; a < filled; ++a) {
            m_accounts.push_back({ dealing, records[size_t(a)] });
            // The reference holds for the rest of this round, since m_accounts grows only at the
            // start of the next one. Adding to it further down would leave the reference dangling.
            const acc_interf_struct& account = m_accounts.back();
            std::vector<zqdPosition> positions = FetchRecords<zqdPosition, zqdListPositions>(
                send, ZQDEALING_GET_COUNT_POSITION, ZQDEALING_GET_LIST_POSITION, account.account.account);
            for (zqdPosition& position : positions) {
                m_positions.push_back(MakePosition(account, &position));
                // The record belongs to the local vector and is gone after the loop, so
                // RegisterCallback copies the fields it needs into its own entry.
                RegisterCallback(&position);
            }
        }
        for (size_t a = first; a < m_accounts.size(); ++a) {
            const acc_interf_struct account = m_accounts[a];
            std::vector<zqdOrder> orders = FetchRecords<zqdOrder, zqdListOrder>(
                send, ZQDEALING_GET_COUNT_ORDER, ZQDEALING_GET_LIST_ORDER, account.account.account);
            for (zqdOrder& order : orders)
                m_orders.push_back(
                    new CTradeOrder(m_module, &account.account, account.dealingInterface, &order));
        }
        // Runs once the orders of this interface are in the list, because a link may name an order
        // that was read later than the one holding it.
        ClearLinks();
    }
    return !m_accounts.empty();
}

// Looks in the cached list and, if the handle is missing, fetches the list once more, so an
// interface that appeared after Start is still recognised. A null handle is never known.
bool CTradeModule::KnowsInterface(const void* handle)
{
    // Captures this rather than a copy of the list, so the second call searches the refreshed
    // handles.
    auto known = [this, handle] {
        return handle && std::find(m_interfaces.begin(), m_interfaces.end(), handle) != m_interfaces.end();
    };
    if (known())
        return true;
    GetInterfacesList();
    return known();
}

// The result points into m_accounts and is valid only until the accounts are loaded again. A null
// session matches nothing, even if an entry holds a null handle.
const CTradeModule::acc_interf_struct* CTradeModule::AccountOfSession(const void* session) const
{
    for (const acc_interf_struct& entry : m_accounts)
        if (session && entry.account.account == session)
            return &entry;
    return nullptr;
}

// The order is fixed: loading appends, so the old objects must be gone first.
void CTradeModule::ClearAndReload()
{
    ClearTradePrimitives();
    GetOrderPositionList();
}

// Applies one dealing event to the lists. A rejected or unmatched record leaves its case by break
// and still reaches the refresh at the end; the direct returns inside the cases skip that refresh.
// Otherwise the result tells whether any account is known.
bool CTradeModule::Update(const ZQEvent* event)
{
    if (!event)
        return false;
    const void* data = event->data;
    // A negative length counts as zero, so it cannot become a huge unsigned number that passes the
    // size check.
    const size_t length = event->length > 0 ? size_t(event->length) : 0;
    // A record is taken only whole and only from a dealing interface the manager knows.
    auto record = [&](size_t size) -> const void* {
        if (!data || length < size)
            return nullptr;
        // The records are expected to begin with the handle of their dealing interface. Copying it
        // out avoids reading a pointer through an address that may not be aligned.
        void* first = nullptr;
        std::memcpy(&first, data, sizeof first);
        return KnowsInterface(first) ? data : nullptr;
    };
    switch (event->code) {
    // The leading :: is needed, because inside this class the bare name means the method, not the
    // event code.
    case ::ZqDealingAddAccount:
        ZqDealingAddAccount();
        break;
    case ::ZqDealingDelAccount:
        // The chart's settings provider is made once at start; a logout keeps it.
        ClearAndReload();
        break;
    case ZQDEALING_EVENT_ORDER_ADDED:
    case ZQDEALING_EVENT_POSITION_ADDED: {
        const bool order = event->code == ZQDEALING_EVENT_ORDER_ADDED;
        const void* raw = record(order ? sizeof(zqdOrder) : sizeof(zqdPosition));
        if (!raw)
            break;
        // Both record types hold the session, but not necessarily at the same place, so each is
        // read through its own type.
        void* session = order ? static_cast<const zqdOrder*>(raw)->session
                              : static_cast<const zqdPosition*>(raw)->session;
        // An order or position is accepted only for an account already loaded. One that arrives
        // for an unknown session is left out, and the next full load picks it up if the interface
        // still lists it.
        const acc_interf_struct* account = AccountOfSession(session);
        if (!account || !account->dealingInterface)
            break;
        if (order) {
            m_orders.push_back(new CTradeOrder(
                m_module, &account->account, account->dealingInterface, static_cast<const zqdOrder*>(raw)));
        } else {
            const auto* position = static_cast<const zqdPosition*>(raw);
            m_positions.push_back(MakePosition(*account, position));
            // Follows the new position at once. If the same interface, session and instrument are
            // already subscribed, the call changes nothing.
            RegisterCallback(position);
        }
        break;
    }
    case ZQDEALING_EVENT_ORDER_DELETED: {
        const auto* removed = static_cast<const zqdOrder*>(record(sizeof(zqdOrder)));
        if (!removed)
            break;
        auto it = std::find_if(m_orders.begin(), m_orders.end(), [removed](const CTradeOrder* o) {
            // The session is compared as well as the number, so that an equal order id in another
            // account is not taken for this one.
            return o->GetOrderId() == removed->orderId && o->GetSession() == removed->session;
        });
        if (it == m_orders.end())
            break;
        delete *it;
        m_orders.erase(it);
        // The argument is the event's own record, not the object just deleted, so it can still be
        // read here. Orders that were linked to the removed one now lose that link.
        ClearLinks(removed);
        break;
    }
    case ZQDEALING_EVENT_ORDER_CHANGED: {
        const auto* changed = static_cast<const zqdOrder*>(record(sizeof(zqdOrder)));
        if (!changed)
            break;
        for (CTradeOrder* order : m_orders) {
            if (order->GetOrderId() == changed->orderId && order->GetSession() == changed->session) {
                order->Update(changed);
                break;
            }
        }
        if (m_module)
            m_module->UpdateScreenFromTrade();
        break;
    }
    case ZQDEALING_EVENT_POSITION_DELETED:
    case ZQDEALING_EVENT_POSITION_CHANGED: {
        // A change without data returns at once and skips the refresh below, whereas a deletion
        // without data is merely ignored and goes on to it.
        if (!data && event->code == ZQDEALING_EVENT_POSITION_CHANGED)
            return false;
        const auto* position = static_cast<const zqdPosition*>(record(sizeof(zqdPosition)));
        if (!position)
            break;
        auto it = std::find_if(m_positions.begin(), m_positions.end(), [position](const CTradePosition* p) {
            // Positions are matched by session and instrument and not by an id, so one account is
            // taken to hold one position per instrument.
            return p->GetSession() == position->session
                && SameSymbol(p->GetPosition().instrument.identifier, sizeof position->instrument.identifier,
                    position->instrument.identifier, sizeof position->instrument.identifier);
        });
        if (it == m_positions.end())
            break;
        if (event->code == ZQDEALING_EVENT_POSITION_CHANGED) {
            (*it)->Update(position);
            break;
        }
        // Uses the event's record, which has to name the same interface, session and instrument as
        // the stored subscription for it to be found.
        UnRegisterCallback(position);
        delete *it;
        m_positions.erase(it);
        break;
    }
    case ZQDEALING_EVENT_SESSION_STATE: {
        // The state and the word after it; a record without the second word never matches.
        if (!data)
            return false;
        const auto* state
            = static_cast<const zqdChangeStateIdsObject*>(record(sizeof(zqdChangeStateIdsObject)));
        if (!state)
            break;
        // Stays 0 when the record ends before the second word, and 0 can never meet the condition
        // below.
        int32_t second = 0;
        if (length >= sizeof(zqdChangeStateIdsObject) + sizeof second)
            std::memcpy(
                &second, static_cast<const char*>(data) + sizeof(zqdChangeStateIdsObject), sizeof second);
        // Both values have to fit: state 2 with second word 1 reloads everything, while state 2
        // with second word 0 only reaches the common refresh.
        if (state->state == 2 && second == 1)
            ClearAndReload();
        break;
    }
    case ZQDEALING_EVENT_ACCOUNT_RELOAD: {
        const auto* account = static_cast<const zqdDealAccount*>(record(sizeof(zqdDealAccount)));
        // A zero in this byte ends the handling with true, without a reload or a refresh. Any
        // other value reloads the accounts, and a rejected record falls through to the refresh.
        if (account && account->reserved2[24] == 0)
            return true;
        if (account)
            ClearAndReload();
        break;
    }
    default:
        break;
    }
    // Comes after the switch, so the charts see the lists in their final state for this event.
    if (m_module)
        m_module->UpdateAllTradeData();
    // With the last account gone there is nothing left for the page to act on, so it is closed.
    const bool known = !m_accounts.empty();
    if (!known)
        ClosePage();
    return known;
}

// Queries.

int CTradeModule::GetPositionList(const char* symbol, std::vector<CTradePosition*>* out) const
{
    // Appends the matches to out without clearing it and without adding an object twice, so one
    // vector can gather several symbols. The result counts all positions, not the matches: with 5
    // held and 2 matching, out grows by up to 2 and 5 is returned. The list keeps ownership of the
    // objects.
    if (out)
        for (CTradePosition* position : m_positions)
            if (position->NameIs(symbol) && std::find(out->begin(), out->end(), position) == out->end())
                out->push_back(position);
    return int(m_positions.size());
}

// Works like GetPositionList: matches are appended, the result is the total number of orders, and
// a null out asks for that number alone.
int CTradeModule::GetOrderList(const char* symbol, std::vector<CTradeOrder*>* out) const
{
    if (out)
        for (CTradeOrder* order : m_orders)
            if (order->NameIs(symbol) && std::find(out->begin(), out->end(), order) == out->end())
                out->push_back(order);
    return int(m_orders.size());
}

// The pointer leads into m_accounts and must be copied by a caller that needs it beyond the next
// load. An index out of range gives an empty string, never null.
const char* CTradeModule::GetAccName(int index) const
{
    if (index < 0 || size_t(index) >= m_accounts.size())
        return "";
    const zqdDealAccount& account = m_accounts[size_t(index)].account;
    // The name is kept terminated within its field.
    return strnlen(account.name, sizeof account.name) < sizeof account.name ? account.name : "";
}

// Takes the first account with that name. If two interfaces have accounts of the same name, the
// one loaded earlier wins; the same goes for GetAccountByName, so both describe the same entry.
void* CTradeModule::GetInterfaceByAccountName(const char* name) const
{
    if (!name || !*name)
        return nullptr;
    for (const acc_interf_struct& entry : m_accounts)
        if (FixedText(entry.account.name, sizeof entry.account.name) == QByteArray(name))
            return entry.dealingInterface;
    return nullptr;
}

void* CTradeModule::GetAccountByName(const char* name) const
{
    if (!name || !*name)
        return nullptr;
    for (const acc_interf_struct& entry : m_accounts)
        if (FixedText(entry.account.name, sizeof entry.account.name) == QByteArray(name))
            return entry.account.account;
    return nullptr;
}

// Hands out a copy, so the caller's record stays valid when the accounts are reloaded. On false,
// out is left untouched.
bool CTradeModule::GetAccountByHandle(void* session, zqdDealAccount* out) const
{
    if (!session || !out)
        return false;
    const acc_interf_struct* entry = AccountOfSession(session);
    if (!entry)
        return false;
    std::memcpy(static_cast<void*>(out), &entry->account, sizeof *out);
    return true;
}

// Only the session handle in the given record is used for the lookup; its other fields may be out
// of date.
void* CTradeModule::GetInterfaceByAccount(const zqdDealAccount* account) const
{
    const acc_interf_struct* entry = account ? AccountOfSession(account->account) : nullptr;
    return entry ? entry->dealingInterface : nullptr;
}

// The question goes to the first loaded account alone. No account, or a request that fails, counts
// as not busy.
bool CTradeModule::IsDealingBusy() const
{
    if (m_accounts.empty())
        return false;
    bool busy = false;
    const acc_interf_struct& first = m_accounts.front();
    if (Send(first.dealingInterface, ZQDEALING_IS_BUSY, first.account.account, &busy) != 0)
        return false;
    return busy;
}

// Selection.

void CTradeModule::SelectOne(CTradePrimitive* object)
{
    // Selects one object and deselects the rest, so a null argument clears the selection. Links
    // are cleared on every object first, because the marks left by the previous selection would
    // otherwise stay.
    for (CTradePosition* position : m_positions) {
        position->SetSelected(position == object);
        position->SetLinked(false);
    }
    for (CTradeOrder* order : m_orders) {
        order->SetSelected(order == object);
        order->SetLinked(false);
    }
    // Only orders have links. The kind also has to be checked before the cast below, which does no
    // check of its own.
    if (!object || object->GetKind() != CTradePrimitive::KindOrder)
        return;
    const auto* selected = static_cast<const CTradeOrder*>(object);
    int first = -1;
    int second = -1;
    FindLinkedOrders(selected, first, second);
    // An index of -1 means that there is no such link or that its order is not loaded.
    for (int index : { first, second })
        if (index >= 0)
            m_orders[size_t(index)]->SetLinked(true);
}

void CTradeModule::SelectAll(bool select)
{
    for (CTradePosition* position : m_positions) {
        position->SetSelected(select);
        // Selecting everything leaves the link marks alone, while deselecting removes them
        // together with the selection.
        if (!select)
            position->SetLinked(false);
    }
    for (CTradeOrder* order : m_orders) {
        order->SetSelected(select);
        if (!select)
            order->SetLinked(false);
    }
}

bool CTradeModule::IsSomeSelected() const
{
    return GetSelected() != nullptr;
}

// Positions are searched before orders, so with several objects selected the first position wins.
// SendOnSelection follows the same precedence.
CTradePrimitive* CTradeModule::GetSelected() const
{
    for (CTradePosition* position : m_positions)
        if (position->IsSelected())
            return position;
    for (CTradeOrder* order : m_orders)
        if (order->IsSelected())
            return order;
    return nullptr;
}

// Turns the order's two link ids into indexes in m_orders. With orders 11, 12 and 13 loaded and
// links 13 and 0, first becomes 2 and second -1. The indexes hold only until the list changes.
void CTradeModule::FindLinkedOrders(const CTradeOrder* order, int& first, int& second) const
{
    first = -1;
    second = -1;
    if (!order)
        return;
    auto indexOf = [this](int id) {
        // An id of 0 stands for no link and must not be searched for.
        if (id == 0)
            return -1;
        for (size_t i = 0; i < m_orders.size(); ++i)
            if (m_orders[i]->GetOrderId() == id)
                return int(i);
        return -1;
    };
    first = indexOf(order->GetFirstLink());
    second = indexOf(order->GetSecondLink());
}

// Drops links to orders that are not loaded and moves a remaining second link to the front, so a
// lone link is always the first. If 8 is missing, links (8, 9) become (9, 0); if 9 is missing too,
// they become (0, 0).
void CTradeModule::ClearLinks()
{
    auto exists = [this](int id) {
        return std::any_of(
            m_orders.begin(), m_orders.end(), [id](const CTradeOrder* o) { return o->GetOrderId() == id; });
    };
    for (CTradeOrder* order : m_orders) {
        int first = order->GetFirstLink();
        int second = order->GetSecondLink();
        if (first != 0 && !exists(first)) {
            first = second;
            second = 0;
            // The link that moved up has not been checked yet, so it is tested here.
            if (first != 0 && !exists(first))
                first = 0;
        }
        if (second != 0 && !exists(second))
            second = 0;
        // Covers an order that came with only its second link: (0, 9) becomes (9, 0).
        if (first == 0) {
            first = second;
            second = 0;
        }
        order->SetLinks(first, second);
    }
}

// The lighter form for one deleted order: it looks only at orders of the same session and needs no
// search of the list.
void CTradeModule::ClearLinks(const zqdOrder* removed)
{
    if (!removed)
        return;
    for (CTradeOrder* order : m_orders) {
        if (order->GetSession() != removed->session)
            continue;
        // The second link goes first, because the step below moves it to the front. With 9
        // removed, (7, 9) becomes (7, 0); with 7 removed, (7, 9) becomes (9, 0); and (7, 7) ends
        // as (0, 0) when 7 goes.
        if (order->GetSecondLink() == removed->orderId)
            order->SetLinks(order->GetFirstLink(), 0);
        if (order->GetFirstLink() == removed->orderId)
            order->SetLinks(order->GetSecondLink(), 0);
    }
}

// Trade commands.

int CTradeModule::AddOrder(
    const char* account, const char* symbol, double price, bool send, zqdChangeOrder& request)
{
    // Fills the caller's request whether or not it is sent, so with send false the record can be
    // used further. Operation 0 stands for a new order here, while SendOnSelection uses 1 for a
    // change and 2 for a removal.
    Zero(request);
    // An unknown account name leaves the session null; the request is still filled in.
    request.session = GetAccountByName(account);
    Common::CopyFixed(
        request.instrument, sizeof request.instrument, symbol ? symbol : "", Common::FixedFill::Zeros);
    request.price = price;
    request.operation = 0;
    return send ? Send(GetInterfaceByAccountName(account), ZQDEALING_SET_ORDER, &request, nullptr) : 0;
}

// Shared by the three position commands, which differ in the operation and in how they send. A
// null symbol is written as an empty text.
int CTradeModule::FillPosition(
    const char* account, const char* symbol, int operation, zqdChangePos& request) const
{
    Zero(request);
    request.session = GetAccountByName(account);
    Common::CopyFixed(
        request.instrument, sizeof request.instrument, symbol ? symbol : "", Common::FixedFill::Zeros);
    request.operation = operation;
    return 0;
}

// One chart that reports stopped quotes for the symbol is enough for false. With no charts open,
// all_of over the empty list gives true, so dealing does not depend on a chart being open.
bool CTradeModule::IsPriceLive(const char* symbol) const
{
    if (!m_module || !symbol)
        return true;
    const QString name = QString::fromLocal8Bit(symbol);
    const std::vector<CRGraphWidget*>& charts = m_module->GetWidgets();
    return std::all_of(charts.begin(), charts.end(),
        [&name](const CRGraphWidget* chart) { return chart->IsInstrumentLive(name); });
}

// Holds a deal back when the symbol's quotes have stopped and writes that to the log. The result
// is then 0, the same as after a successful send, so a caller cannot tell from it whether the deal
// went out.
int CTradeModule::SendDeal(void* to, const char* symbol, const zqdChangePos& request) const
{
    if (!IsPriceLive(symbol)) {
        if (m_module)
            m_module->ShowLogInfo(LogTypeInfo, LogLevel5,
                QStringLiteral("No deal sent for %1: its quotes have stopped")
                    .arg(QString::fromLocal8Bit(symbol)));
        return 0;
    }
    return Send(to, ZQDEALING_SET_POSITION, &request, nullptr);
}

// Operation 0 through SendDeal, so the check for live quotes applies. With send false only the
// request is filled and 0 is returned.
int CTradeModule::AddPosition(const char* account, const char* symbol, bool send, zqdChangePos& request)
{
    FillPosition(account, symbol, 0, request);
    return send ? SendDeal(GetInterfaceByAccountName(account), symbol, request) : 0;
}

// Differs from AddPosition only in operation 1; the check for live quotes applies here too.
int CTradeModule::ClosePosition(const char* account, const char* symbol, bool send, zqdChangePos& request)
{
    FillPosition(account, symbol, 1, request);
    return send ? SendDeal(GetInterfaceByAccountName(account), symbol, request) : 0;
}

// Asks the dealing module to open its window instead of sending a deal, so the check for live
// quotes is not made.
int CTradeModule::ChangePosition(const char* account, const char* symbol, bool send, zqdChangePos& request)
{
    FillPosition(account, symbol, 0, request);
    return send
        ? Send(GetInterfaceByAccountName(account), ZQDEALING_SHOW_CHANGE_POSITION_WINDOW, &request, nullptr)
        : 0;
}

namespace {
// Acts on the first selected object only, positions before orders, and returns after one request.
// Positions go out through deal and so pass the check for live quotes; orders go out through send,
// which makes no such check.
void SendOnSelection(const CTradeModule& manager, bool remove,
    const std::function<int(void*, unsigned, const void*)>& send,
    const std::function<int(void*, const char*, const zqdChangePos&)>& deal)
{
    for (CTradePosition* position : manager.Positions()) {
        if (!position->IsSelected())
            continue;
        zqdChangePos request;
        Zero(request);
        request.session = position->GetSession();
        // The length is that of the identifier field, so request.instrument has to be at least as
        // wide.
        std::memcpy(request.instrument, position->GetPosition().instrument.identifier,
            sizeof position->GetPosition().instrument.identifier);
        // The codes differ by kind: for a position 1 removes and 0 is the other case, while for an
        // order further down 2 removes and 1 changes.
        request.operation = remove ? 1 : 0;
        // Makes a terminated copy, because the instrument field may be filled to its last byte and
        // deal expects a C string.
        const QByteArray symbol(
            request.instrument, int(qstrnlen(request.instrument, sizeof request.instrument)));
        deal(position->GetDealingInterface(), symbol.constData(), request);
        return;
    }
    for (CTradeOrder* order : manager.Orders()) {
        if (!order->IsSelected())
            continue;
        zqdChangeOrder request;
        Zero(request);
        request.session = order->GetSession();
        std::memcpy(request.instrument, order->GetOrder().instrument.identifier,
            sizeof order->GetOrder().instrument.identifier);
        request.orderId = order->GetOrderId();
        request.operation = remove ? 2 : 1;
        // Takes the price of the line as it now stands on the chart, so an order whose line was
        // moved is sent with its new price.
        request.price = order->GetLinePrice();
        send(order->GetDealingInterface(), ZQDEALING_SET_ORDER, &request);
        return;
    }
}
} // namespace

void CTradeModule::GraphEventDelete()
{
    if (m_interfaces.empty())
        return;
    // The callbacks capture this and are used only during the call, so they cannot outlive the
    // object.
    SendOnSelection(
        *this, true,
        [this](void* to, unsigned message, const void* p1) { return Send(to, message, p1, nullptr); },
        [this](void* to, const char* symbol, const zqdChangePos& request) {
            return SendDeal(to, symbol, request);
        });
}

void CTradeModule::GraphEventChange()
{
    if (m_interfaces.empty())
        return;
    SendOnSelection(
        *this, false,
        [this](void* to, unsigned message, const void* p1) { return Send(to, message, p1, nullptr); },
        [this](void* to, const char* symbol, const zqdChangePos& request) {
            return SendDeal(to, symbol, request);
        });
}

// Drawing and tool-tips.

void CTradeModule::Draw(QPainter& painter, CRGraphArea* area)
{
    if (!area)
        return;
    // Looks for the first position whose last layer lies in this area; it alone decides which face
    // goes on top. Without one, nothing is painted.
    const CTradePosition* first = nullptr;
    for (const CTradePosition* position : m_positions) {
        if (position->GetLastLayer() && position->GetLastLayer()->GetArea() == area) {
            first = position;
            break;
        }
    }
    if (!first)
        return;
    const QRect rect = area->GetRect();
    // A negative amount swaps the two pictures, so that the good one is at the bottom, the side
    // towards which a falling price moves.
    const bool sold = first->GetAmount() < 0;
    const QPixmap& top = sold ? m_badSmile : m_goodSmile;
    const QPixmap& bottom = sold ? m_goodSmile : m_badSmile;
    // Aligned to the right edge with a margin of 2: in an area with left 0 and width 400, a
    // picture 16 wide starts at 400 - 2 - 16 = 382.
    painter.drawPixmap(rect.left() + rect.width() - 2 - top.width(), rect.top() + 6, top);
    painter.drawPixmap(rect.left() + rect.width() - 2 - bottom.width(),
        rect.top() + rect.height() - 2 - bottom.height(), bottom);
}

QString CTradeModule::GetToolTipInfo(const QPoint& point, CRGraphLayer* layer)
{
    QString text;
    bool found = false;
    for (CTradePosition* position : m_positions) {
        if (position->ContainsButton(point, layer)) {
            // Assigned rather than appended: a hit on a button replaces the text gathered from
            // earlier positions, so the hint for the button stands out.
            text = position->GetButtonDealToolTipInfo();
            found = true;
        } else if (position->Contains(point, layer)) {
            if (!text.isEmpty())
                text += QStringLiteral("\r\n\r\n");
            text += position->GetToolTipInfo();
            found = true;
        }
    }
    // Orders are asked only when no position was hit, so a position's text is never mixed with
    // that of an order beneath it.
    if (!found) {
        for (CTradeOrder* order : m_orders) {
            if (!order->Contains(point, layer))
                continue;
            if (!text.isEmpty())
                text += QStringLiteral("\r\n\r\n");
            text += order->GetToolTipInfo();
        }
    }
    return text;
}

// Takes pictures and colours from the skin and hands the pictures to the objects that exist now.
// Objects created later do not get them from this call.
void CTradeModule::LoadSkinData()
{
    const CSkin* skin = m_module ? m_module->GetSkin() : nullptr;
    const char* const fallbacks[] = { "deal_overtop.png", "deal_below.png", "loss_overtop.png",
        "loss_below.png", "profit_overtop.png", "profit_below.png" };
    // The order has to match the fallback names above, entry by entry, since one index is used for
    // both. PictureCount must not exceed the six entries.
    const QPixmap* skinned[] = { nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
    if (skin) {
        skinned[0] = &skin->dealAbovePixmap;
        skinned[1] = &skin->dealBelowPixmap;
        skinned[2] = &skin->lossAbovePixmap;
        skinned[3] = &skin->lossBelowPixmap;
        skinned[4] = &skin->profitAbovePixmap;
        skinned[5] = &skin->profitBelowPixmap;
    }
    QPixmap pictures[CTradePrimitive::PictureCount];
    for (int i = 0; i < CTradePrimitive::PictureCount; ++i)
        pictures[i] = skinned[i] && !skinned[i]->isNull() ? *skinned[i]
                                                          : QPixmap(QStringLiteral(":/") + fallbacks[i]);
    // A skin without this picture leaves the one loaded before in place.
    if (skin && !skin->goodSmilePixmap.isNull())
        m_goodSmile = skin->goodSmilePixmap;
    if (skin && !skin->badSmilePixmap.isNull())
        m_badSmile = skin->badSmilePixmap;
    // The skin's colours overwrite those in every chart's settings, including colours chosen on
    // the property page. Existing lines take them over only when ChangePrimitivesParameters runs.
    if (skin) {
        for (auto& entry : m_settings) {
            TradeProp* s = entry.second;
            s->BuyColor = QColor::fromRgb(skin->tradeBuyColor);
            s->SellColor = QColor::fromRgb(skin->tradeSellColor);
            s->ActiveColor = QColor::fromRgb(skin->tradeActiveColor);
            s->PendingColor = QColor::fromRgb(skin->tradePendingColor);
            s->RemovedColor = QColor::fromRgb(skin->tradeRemovedColor);
            s->DoneColor = QColor::fromRgb(skin->tradeDoneColor);
            s->CorridorLineColor = QColor::fromRgb(skin->corridorLineColor);
            s->CorridorLineUpColor = QColor::fromRgb(skin->corridorLineUpColor);
            s->CorridorLineDownColor = QColor::fromRgb(skin->corridorLineDownColor);
            s->CorridorFillColor = QColor::fromRgb(skin->corridorFillColor);
        }
    }
    for (CTradePosition* position : m_positions)
        position->SetPictures(pictures);
    for (CTradeOrder* order : m_orders)
        order->SetPictures(pictures);
}

// Price callbacks.

std::vector<zqdOutPlEvent>::iterator CTradeModule::FindSubscription(const zqdPosition& position)
{
    // Interface, session and instrument together identify a subscription. The subscriber fields
    // are left out, because this list holds only entries made by this object.
    return std::find_if(m_subscriptions.begin(), m_subscriptions.end(), [&position](const zqdOutPlEvent& e) {
        return e.subscription.dealingInterface == position.dealingInterface
            && e.subscription.session == position.session
            && SameSymbol(e.subscription.instrument, sizeof e.subscription.instrument,
                position.instrument.identifier, sizeof position.instrument.identifier);
    });
}

// Gives 1 for null, 0 if the subscription already exists, and otherwise the result of the send.
int CTradeModule::RegisterCallback(const zqdPosition* position)
{
    if (!position)
        return 1;
    if (FindSubscription(*position) != m_subscriptions.end())
        return 0;
    zqdOutPlEvent entry;
    Zero(entry);
    entry.subscription.dealingInterface = position->dealingInterface;
    entry.subscription.session = position->session;
    entry.subscription.subscriberInterface = m_module ? m_module->GetModuleInterface() : nullptr;
    entry.subscription.subscriber = this;
    std::memcpy(entry.subscription.instrument, position->instrument.identifier,
        sizeof position->instrument.identifier);
    // Starts with the position's initial prices, so the entry holds usable values until the first
    // callback arrives.
    std::memcpy(entry.price, position->initialPrice, sizeof entry.price);
    // Stored before the request goes out, so that a callback arriving during the send already
    // finds its entry.
    m_subscriptions.push_back(entry);
    // The callback holds this. It must therefore be withdrawn before the object goes, which the
    // destructor does through ClearTradePrimitives.
    coreSubscribeEvent subscribe { std::any(entry.subscription),
        [this](std::any value) { return PlCallback(std::move(value)); } };
    return Send(position->dealingInterface, CORE_CALLBACK_SUBSCRIBE, &subscribe, nullptr);
}

int CTradeModule::UnRegisterCallback(const zqdPosition* position)
{
    if (!position)
        return 1;
    auto found = FindSubscription(*position);
    if (found == m_subscriptions.end())
        return 1;
    // Copied before the erase, which makes the iterator invalid; the copy is then what identifies
    // the subscription to the dealing module.
    const zqdSubscribePlEvent subscription = found->subscription;
    m_subscriptions.erase(found);
    coreSubscribeEvent unsubscribe { std::any(subscription), {} };
    return Send(position->dealingInterface, CORE_CALLBACK_UNSUBSCRIBE, &unsubscribe, nullptr);
}

// Receives a price event, finds its subscription and stores the new prices there. An event that
// matches no entry, for example one still under way after its position was closed, is ignored and
// also gives 0.
int CTradeModule::PlCallback(std::any event)
{
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a foreign
    // event is logged and answered with 1.
    const auto* price = std::any_cast<zqdOutPlEvent>(&event);
    if (!price) {
        Log(QStringLiteral(
            "ERROR: in CTradeModule::PlCallback could not convert to zqdOutPlEvent|TradeModule|1436"));
        Log(QString::fromLatin1(std::bad_any_cast().what()) + QStringLiteral("|TradeModule|1437"));
        return 1;
    }
    const zqdSubscribePlEvent& key = price->subscription;
    for (zqdOutPlEvent& entry : m_subscriptions) {
        const zqdSubscribePlEvent& own = entry.subscription;
        // Compares the subscriber fields as well, unlike FindSubscription, because the event comes
        // from outside and has to be addressed to this object.
        if (own.dealingInterface != key.dealingInterface || own.session != key.session
            || own.subscriberInterface != key.subscriberInterface || own.subscriber != key.subscriber
            || !SameSymbol(own.instrument, sizeof own.instrument, key.instrument, sizeof key.instrument))
            continue;
        std::memcpy(entry.price, price->price, sizeof entry.price);
        if (m_module) {
            const QByteArray symbol = FixedText(own.instrument, sizeof own.instrument);
            // Only the widgets showing this symbol are refreshed. QWidget::update schedules a
            // repaint, so many price events in quick succession can be merged into one.
            for (QWidget* widget : m_module->GetWidgetList(symbol.constData()))
                widget->update();
        }
        break;
    }
    return 0;
}

void CTradeModule::Log(const QString& text) const
{
    if (!m_module)
        return;
    m_module->ShowLogInfo(LogTypeError, LogLevel5, text);
}

// Prefers the desktop and falls back to the core's default folder, which is asked for only when
// there is a send function. An empty result means that no folder is known.
QString CTradeModule::GetDefaultDirForSavingCharts() const
{
    if (!m_module)
        return QString();
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty())
        return desktop;
    return m_module->GetSendFunction() ? CCoreModuleWrapper().GetTypeFolder(ZqFoldDefault) : QString();
}

// Settings.

TradeProp* CTradeModule::FindProperty(void* chart) const
{
    // Null means that no settings were created for this chart; the callers check for it and then
    // do nothing.
    auto it = m_settings.find(chart);
    return it == m_settings.end() ? nullptr : it->second;
}

// Settings that exist are kept, so a repeated call does not reset them. The new object is owned by
// the map until RemoveProperty or the destructor deletes it.
void CTradeModule::CreateProperty(void* chart)
{
    if (!chart || m_settings.count(chart))
        return;
    m_settings.emplace(chart, new TradeProp(m_module));
}

// Does nothing when no page is open, so it may be called more than once.
void CTradeModule::ClosePage()
{
    if (!m_pageChart)
        return;
    // Reset before the message is sent, so that a call coming back during the send finds no open
    // page and stops at once.
    m_pageChart = nullptr;
    ForgetPage();
    Send(m_module ? m_module->GetMainWindowInterface() : nullptr, PROP_PAGE_CLOSED, &page(), nullptr);
}

// A forgotten page leaves its host too, so that the next one does not lie over it.
void CTradeModule::ForgetPage()
{
    if (CTradePropWidget* page = m_page) {
        // The member is cleared first, so nothing reaches the widget any more. deleteLater leaves
        // the deletion to the event loop, which also makes this usable while the widget is still
        // handling an event of its own.
        m_page = nullptr;
        page->hide();
        page->deleteLater();
    }
}

// Unlike ClosePage, it reports the page closed without checking whether one is open, and it does
// so whichever chart is given. The page goes before the settings, because it was created with a
// pointer to them.
void CTradeModule::RemoveProperty(void* chart)
{
    Send(m_module ? m_module->GetMainWindowInterface() : nullptr, PROP_PAGE_CLOSED, &page(), nullptr);
    m_pageChart = nullptr;
    ForgetPage();
    auto it = m_settings.find(chart);
    if (it == m_settings.end())
        return;
    delete it->second;
    m_settings.erase(it);
}

// Each setting is passed in with its present value as the fallback. The names have to match those
// in SaveToXml exactly, or a saved setting would not be found again.
void CTradeModule::LoadFromXml(CXMLWorkData* node, void* chart)
{
    TradeProp* s = FindProperty(chart);
    if (!node || !s)
        return;
    s->ShowPositionsOnChart = node->readBool("ShowPositionsOnChart", s->ShowPositionsOnChart);
    s->ShowOrdersOnChart = node->readBool("ShowOrdersOnChart", s->ShowOrdersOnChart);
    s->ShowCorridorOnChart = node->readBool("ShowCorridorOnChart", s->ShowCorridorOnChart);
    s->ShowOrderActive = node->readBool("ShowOrderActive", s->ShowOrderActive);
    s->ShowOrderStandby = node->readBool("ShowOrderStandby", s->ShowOrderStandby);
    s->ShowOrderCancelled = node->readBool("ShowOrderCancelled", s->ShowOrderCancelled);
    s->ShowOrderDone = node->readBool("ShowOrderDone", s->ShowOrderDone);
    s->ActiveOrderLineType = node->readInteger("ActiveOrderLineType", s->ActiveOrderLineType);
    s->StandbyLineType = node->readInteger("StandbyLineType", s->StandbyLineType);
    s->CancelledLineType = node->readInteger("CancelledLineType", s->CancelledLineType);
    s->DoneLineType = node->readInteger("DoneLineType", s->DoneLineType);
    s->BuyColor = node->readColor("BuyColor", s->BuyColor);
    s->SellColor = node->readColor("SellColor", s->SellColor);
    s->ActiveColor = node->readColor("ActiveColor", s->ActiveColor);
    s->PendingColor = node->readColor("PendingColor", s->PendingColor);
    s->RemovedColor = node->readColor("RemovedColor", s->RemovedColor);
    s->DoneColor = node->readColor("DoneColor", s->DoneColor);
    s->ShowAccount = node->readBool("ShowAccount", s->ShowAccount);
    s->ShowInstr = node->readBool("ShowInstr", s->ShowInstr);
    s->ShowLot = node->readBool("ShowLot", s->ShowLot);
    s->ShowPrice = node->readBool("ShowPrice", s->ShowPrice);
    s->ShowCor = node->readBool("ShowCor", s->ShowCor);
    s->FillCor = node->readBool("FillCor", s->FillCor);
    s->CorridorLineColor = node->readColor("CorridorLineColor", s->CorridorLineColor);
    s->CorridorLineUpColor = node->readColor("CorridorLineUpColor", s->CorridorLineUpColor);
    s->CorridorLineDownColor = node->readColor("CorridorLineDownColor", s->CorridorLineDownColor);
    s->CorridorFillColor = node->readColor("CorridorFillColor", s->CorridorFillColor);
}

// The counterpart of LoadFromXml. A new setting has to be added to both with the same name and
// type; without settings for the chart nothing is written.
void CTradeModule::SaveToXml(CXMLWorkData* node, void* chart)
{
    const TradeProp* s = FindProperty(chart);
    if (!node || !s)
        return;
    node->writeBool("ShowPositionsOnChart", s->ShowPositionsOnChart);
    node->writeBool("ShowOrdersOnChart", s->ShowOrdersOnChart);
    node->writeBool("ShowCorridorOnChart", s->ShowCorridorOnChart);
    node->writeBool("ShowOrderActive", s->ShowOrderActive);
    node->writeBool("ShowOrderStandby", s->ShowOrderStandby);
    node->writeBool("ShowOrderCancelled", s->ShowOrderCancelled);
    node->writeBool("ShowOrderDone", s->ShowOrderDone);
    node->writeInteger("ActiveOrderLineType", s->ActiveOrderLineType);
    node->writeInteger("StandbyLineType", s->StandbyLineType);
    node->writeInteger("CancelledLineType", s->CancelledLineType);
    node->writeInteger("DoneLineType", s->DoneLineType);
    node->writeColor("BuyColor", s->BuyColor);
    node->writeColor("SellColor", s->SellColor);
    node->writeColor("ActiveColor", s->ActiveColor);
    node->writeColor("PendingColor", s->PendingColor);
    node->writeColor("RemovedColor", s->RemovedColor);
    node->writeColor("DoneColor", s->DoneColor);
    node->writeBool("ShowAccount", s->ShowAccount);
    node->writeBool("ShowInstr", s->ShowInstr);
    node->writeBool("ShowLot", s->ShowLot);
    node->writeBool("ShowPrice", s->ShowPrice);
    node->writeBool("ShowCor", s->ShowCor);
    node->writeBool("FillCor", s->FillCor);
    node->writeColor("CorridorLineColor", s->CorridorLineColor);
    node->writeColor("CorridorLineUpColor", s->CorridorLineUpColor);
    node->writeColor("CorridorLineDownColor", s->CorridorLineDownColor);
    node->writeColor("CorridorFillColor", s->CorridorFillColor);
}

// Asks the main window for the user folder first, then the core. An empty result means that there
// is no usable place, and both callers then give up without an error.
QString CTradeModule::DefaultsPath() const
{
    if (!m_module || !m_module->GetSendFunction())
        return QString();
    QString folder;
    if (void* window = m_module->GetMainWindowInterface()) {
        std::vector<char16_t> buffer(kUserDirBytes / sizeof(char16_t), 0);
        if (Send(window, MWI_GET_USER_DIR, buffer.data(), nullptr) == 0) {
            // Ends the text in any case, because fromUtf16 without a length reads on until it
            // meets a zero. At most 6143 units of the buffer can therefore be text.
            buffer.back() = 0;
            folder = QString::fromUtf16(buffer.data());
        }
    }
    // Never "/etc" at the root: without the main window's answer the user's configuration folder.
    if (folder.isEmpty())
        folder = CCoreModuleWrapper().GetTypeFolder(ZqFoldUserConf);
    // A relative folder would depend on the current working directory, so the file could land
    // somewhere else on each run.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return QString();
    return folder + QStringLiteral("/etc/graph_ids.qvd");
}

void CTradeModule::LoadDefaultProperties(void* chart)
{
    // Checked before any file is opened, because LoadFromXml would have nowhere to put the values.
    if (!FindProperty(chart))
        return;
    const QString path = DefaultsPath();
    // A missing file is normal before the first save: the chart then keeps the settings it was
    // created with.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(path);
    if (!serializer)
        return;
    // m_module needs no check here, since DefaultsPath gives a path only when the module and its
    // send function exist. The node name must be the same as in SaveDefaultProperties.
    CXMLWorkData accessor(m_module->GetCoreHandle(), serializer, "GraphTradeModuleDefaultParameters",
        m_module->GetSendFunction());
    LoadFromXml(&accessor, chart);
    coreSzNode node {};
    accessor.fillNodeData(node);
    // Comes after the last read, since the accessor works through this serializer. It is also
    // needed to close what CoreSzStart opened.
    core.CoreSzStop(node.serializer);
}

void CTradeModule::SaveDefaultProperties(void* chart)
{
    if (!FindProperty(chart))
        return;
    const QString path = DefaultsPath();
    if (path.isEmpty())
        return;
    // On a first run the folder does not exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(path);
    if (!serializer)
        return;
    CXMLWorkData accessor(m_module->GetCoreHandle(), serializer, "GraphTradeModuleDefaultParameters",
        m_module->GetSendFunction());
    // The order counts: clear the node, fill it, write it out, and only then stop the serializer.
    accessor.clearNode();
    SaveToXml(&accessor, chart);
    accessor.writeParameters();
    coreSzNode node {};
    accessor.fillNodeData(node);
    core.CoreSzStop(node.serializer);
}

int CTradeModule::CreatePropertyPage(const QString& title, const QString& text)
{
    // Names this object as the page's owner, so that the messages about the page can be led back
    // to it.
    CORE_OBJECT_SYSTEM owner { m_module ? m_module->GetModuleInterface() : nullptr, this };
    return ReInicDatePage(title, text, QString(), owner);
}

// Builds the page from the outside in: groups need the page, and items need the id of their group.
// The ids are kept, because ShowPropertyPage and ApplyPropertyPage find the items through them.
void CTradeModule::InitProperties()
{
    // Without a module the key itself serves as the text, so the page can still be built.
    auto tr = [this](const char* key) { return m_module ? m_module->tr(key) : QString::fromLatin1(key); };
    m_pageId = CreatePropertyPage(tr("G0089"), QString());
    m_generalGroup = CreatePropertyGroup(tr("C0073General"));
    m_widgetItem = AddPropertyWidget(m_generalGroup, QStringLiteral("TradeProperties"), QString(), 205, 430);
    m_defaultsGroup = CreatePropertyGroup(tr("C0090"));
    m_defaultsItem = AddPropertyBoolItem(m_defaultsGroup, tr("C0035SetAsDef"), tr("C0035SetAsDef"), false);
}

void CTradeModule::InitStrings()
{
    for (auto& entry : m_settings)
        entry.second->InitStrings();
}

void CTradeModule::Create()
{
    InitStrings();
}

void CTradeModule::InitDefaultStrings()
{
    // Without a translation provider nothing is registered, and that is not treated as an error.
    auto translation = m_module ? m_module->GetProvider<CTranslateManager>() : nullptr;
    if (!translation)
        return;
    for (const auto& pair : kDefaultTexts)
        translation->InsertTranslate(pair[0], pair[1]);
}

// Opens the property window at this object's page for the given chart and places the settings
// widget in it. If the widget is already there for the same chart, the page is only brought up
// again.
void CTradeModule::ShowPropertyPage(void* chart)
{
    void* window = m_module ? m_module->GetMainWindowInterface() : nullptr;
    Send(window, PROP_SHOW_PROPERTIES, nullptr, nullptr);
    // A page belonging to another chart is closed first; otherwise m_page would still show and
    // edit the settings of that chart.
    if (m_pageChart && m_pageChart != chart)
        ClosePage();
    Send(window, PROP_SHOW_PROPERTY_PAGE, &page(), nullptr);
    m_pageChart = chart;
    if (m_page)
        return;
    // The host fills in the widget item's container.
    const PROPERTY* item = getPropertyItem(m_generalGroup, m_widgetItem);
    // The kind has to be checked before the cast, because value is an untyped pointer. When the
    // host is not there yet, the method ends without a widget, and a later call tries again.
    if (!item || item->kind != PropertyKindWidget || !item->value)
        return;
    QWidget* host = static_cast<const PROPERTY_WIDGET_VALUE*>(item->value)->window;
    if (!host)
        return;
    // The widget gets the host as its parent and a pointer to this chart's settings, which may be
    // null if none were created.
    m_page = new CTradePropWidget(host, chart, FindProperty(chart), QColor(240, 240, 233));
    m_page->show();
}

// Takes over what the user entered, applies it to the lines and, if asked, saves it as the
// default. A change without an action means that the page was closed.
void CTradeModule::ApplyPropertyPage(PROPERTY_CHANGE* change)
{
    if (!change || !change->page)
        return;
    if (!change->action) {
        ClosePage();
        return;
    }
    // Comes first, because the default tick read below is taken from the copied page.
    CopyPage(*change->page);
    if (!m_pageChart)
        return;
    // The widget's values are read only if it belongs to the open chart, so settings cannot end up
    // with the wrong one.
    if (m_page && m_page->GetChart() == m_pageChart)
        if (TradeProp* settings = FindProperty(m_pageChart))
            m_page->Get(settings);
    const bool asDefault = GetPropertyItem(m_defaultsGroup, m_defaultsItem).toBool();
    ChangePrimitivesParameters(m_pageChart);
    if (m_module)
        m_module->UpdateAllTradeData();
    if (asDefault) {
        SaveDefaultProperties(m_pageChart);
        // The tick is a request for this one time. Setting it back keeps the next apply from
        // saving the defaults again unasked.
        SetPropertyMessage(m_defaultsGroup, m_defaultsItem, QVariant(false));
    }
}

// Changes the value in the page and then tells the main window, so that the display follows.
// Without a main window only the value changes.
void CTradeModule::SetPropertyMessage(int group, int item, const QVariant& value)
{
    PROPERTY* written = SetProperty(group, item, value);
    if (m_module && m_module->GetMainWindowInterface())
        Send(m_module->GetMainWindowInterface(), PROP_PROPERTY_CHANGED, &page(), written);
}

// Styles all positions and orders with the settings of one chart, since the objects are shared by
// the charts and not kept per chart. Charts without settings change nothing.
void CTradeModule::ChangePrimitivesParameters(void* chart)
{
    const TradeProp* s = FindProperty(chart);
    if (!s)
        return;
    for (CTradePosition* position : m_positions)
        ApplyParameters(position, *s);
    for (CTradeOrder* order : m_orders)
        ApplyParameters(order, *s);
}

void CTradeModule::ApplyParameters(CTradePosition* position, const TradeProp& s)
{
    // rgb() puts an opaque alpha in the top byte; the mask removes it, so 0xFFFF8000 becomes
    // 0xFF8000. Without it the value would be negative where long has 32 bits. An amount of
    // exactly zero takes SellColor.
    position->SetAttr(long((position->GetAmount() > 0 ? s.BuyColor : s.SellColor).rgb() & 0xFFFFFF), 2,
        s.ShowAccount, s.ShowInstr, s.ShowLot, s.ShowPrice, s.ShowCorridorOnChart, s.ShowCor, s.FillCor,
        long(s.CorridorLineColor.rgb() & 0xFFFFFF), long(s.CorridorLineUpColor.rgb() & 0xFFFFFF),
        long(s.CorridorLineDownColor.rgb() & 0xFFFFFF), long(s.CorridorFillColor.rgb() & 0xFFFFFF));
}

void CTradeModule::ApplyParameters(CTradeOrder* order, const TradeProp& s)
{
    // These two values apply to a status that none of the cases names: the active colour with the
    // standby line type.
    QColor colour = s.ActiveColor;
    int pen = s.StandbyLineType;
    switch (order->GetStatus()) {
    // Sets only the pen, because the colour already starts as ActiveColor.
    case CTradeOrder::Active:
        pen = s.ActiveOrderLineType;
        break;
    case CTradeOrder::Done:
        colour = s.DoneColor;
        pen = s.DoneLineType;
        break;
    case CTradeOrder::Removed:
        colour = s.RemovedColor;
        pen = s.CancelledLineType;
        break;
    case CTradeOrder::Pending:
        colour = s.PendingColor;
        pen = s.StandbyLineType;
        break;
    default:
        break;
    }
    order->SetAttr(long(colour.rgb() & 0xFFFFFF), 2, pen, s.ShowAccount, s.ShowInstr, s.ShowLot, s.ShowPrice);
}
