/*
 * Connects three sources to one list of trade tables: window messages from the host, dealing
 * events and the instruments storage. Window messages go through the message table and create,
 * size, show or drop tables, which are found again by their address. Storage callbacks add and
 * remove instruments in the listed tables. Dealing events keep the account list, whose first entry
 * is the active account and decides the tables' quote mode. The dealing interfaces are looked up
 * when the module starts, and until some are found dealing events are refused with 1.
 */
#include "modules/tradetable/module/positionsmodule.h"

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/registrymessages.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/module/componentname.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/proxies/idsmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/models/standardmodels.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/tradetable/context/item.h"
#include "modules/tradetable/module/propertyproviderfactory.h"
#include "modules/tradetable/requests/idealinganswer.h"
#include "modules/tradetable/view/table.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// "CTranslateTradeTable" has 20 characters, so this holds only for a 20-byte field; renaming the
// zone to another length stops the build.
static_assert(std::char_traits<char>::length(PositionsModule::Metadata.translationZone)
        == sizeof(MODULE_INFO::translationZone),
    "the zone fills its field");

// The cast is unchecked: the event code alone tells which record the pointer leads to, so each
// case must name the matching type. A null pointer passes through, and the handlers test for it.
template <class T> const T* payload(const ZQEvent& event)
{
    return static_cast<const T*>(event.data);
}
} // namespace

PositionsModule::PositionsModule()
    : m_messages(BuildMessages())
{
}

// Cards hold the storage's instruments: the tables go before the providers.
PositionsModule::~PositionsModule()
{
    DropTables();
}

// A table leaving calls ForgetTable: the list is emptied before any table goes.
void PositionsModule::DropTables()
{
    // Swapping leaves m_tables empty while this local list still owns the tables. They are
    // destroyed on return, and the ForgetTable calls this raises then search an empty list instead
    // of changing one that is being cleared.
    std::vector<std::shared_ptr<components::Table>> tables;
    tables.swap(m_tables);
}

PositionsModule* PositionsModule::Instance()
{
    return static_cast<PositionsModule*>(GetModule());
}

ModuleServices PositionsModule::Services()
{
    ModuleServices services
        = Model::StandardServices(std::make_shared<TradeTable::PropertyProviderFactory>());
    // Both callbacks capture this module, so it has to outlive the storage's calls. They keep the
    // tables that are already open in step with the storage; a new table is filled when it is
    // created.
    services.more.push_back(Common::InstrumentsStorage::AsService(
        [this](
            int index, const Common::InstrumentsStorage::Instrument& item) { AppendToTables(index, item); },
        [this](const Common::InstrumentsStorage::Instrument& item) { RemoveFromTables(item); }));
    return services;
}

int PositionsModule::DoInitialize(bool)
{
    return 0;
}

int PositionsModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    CCoreModuleWrapper core;
    m_interface = core.CoreAddInterface("Windowcomponent", "QUORVEL", "TradeTable", GetModuleHandle(), this);
    // The interface has to exist by now: the event subscription below is made in its name.
    SetEventInterface(m_interface);
    core.CoreEventSubscribe(QString::fromLatin1(ZQ_DEALING_EVENT_NAME), m_interface, this);
    return 0;
}

int PositionsModule::OnStartModule()
{
    if (auto storage = GetProvider<Common::InstrumentsStorage>())
        storage->Start();
    CCoreModuleWrapper core;
    m_priceSource = core.CoreGetInterface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    if (m_priceSource && GetSendFunction()) {
        // The subscription record sits on the stack, so its address is good only until the send
        // function returns.
        CORE_OBJECT_SYSTEM self { m_interface, this };
        GetSendFunction()(
            m_priceSource, ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT, reinterpret_cast<ZQ_WPARAM>(&self), 0);
    }
    // ReadAccounts works from this list, so it is filled first. The flag opens DoCoreReciveEvent,
    // which means the dealing handlers run only with at least one interface listed.
    m_dealings = core.GetInterfaces("DEALING");
    m_dealingsFound = !m_dealings.empty();
    ReadAccounts();
    return 0;
}

void PositionsModule::ReadAccounts()
{
    // The accounts are appended in the order they are returned, and the first one becomes the
    // active account if the list was empty.
    for (const IdsModuleWrapper::WorkingAccount& account : IdsModuleWrapper::GetWorkingAccounts(m_dealings))
        m_accounts.push_back(std::make_shared<accounts::Item>(account.record, account.dealing));
}

int PositionsModule::OnStopModule()
{
    // The tables go here although the module object lives on; the destructor's own call then finds
    // nothing left to drop.
    DropTables();
    return 0;
}

std::shared_ptr<accounts::Item> PositionsModule::ActiveAccount() const
{
    // Position decides: when the front entry is erased, the next account becomes active without
    // further steps. Null means that nobody is logged in.
    return m_accounts.empty() ? nullptr : m_accounts.front();
}

QStringList PositionsModule::GetInstrumentsAliases() const
{
    auto storage = GetProvider<Common::InstrumentsStorage>();
    return storage ? storage->GetInstrumentsAliases() : QStringList();
}

std::shared_ptr<Common::CommonInstrument> PositionsModule::GetInstrument(const QString& alias) const
{
    auto storage = GetProvider<Common::InstrumentsStorage>();
    return storage ? storage->GetInstrumentByAlias(alias) : nullptr;
}

// The tables receive a plain pointer and no share in the instrument, so RemoveFromTables has to
// run before the storage lets the instrument go.
void PositionsModule::AppendToTables(int index, const std::shared_ptr<Common::CommonInstrument>& instrument)
{
    // Walks a copy of the list, so a table that leaves during the calls cannot invalidate the
    // loop.
    for (const auto& table : std::vector<std::shared_ptr<components::Table>>(m_tables))
        table->AppendToModelList(index, instrument.get());
}

void PositionsModule::RemoveFromTables(const std::shared_ptr<Common::CommonInstrument>& instrument)
{
    for (const auto& table : std::vector<std::shared_ptr<components::Table>>(m_tables))
        table->RemoveFromModelList(instrument.get());
}

// Runs from a table's destroyed signal, so the pointer is only compared and never followed. A
// table that is no longer listed is ignored, which happens when the module itself dropped it.
void PositionsModule::ForgetTable(const components::Table* table)
{
    m_tables.erase(std::remove_if(m_tables.begin(), m_tables.end(),
                       [table](const std::shared_ptr<components::Table>& t) { return t.get() == table; }),
        m_tables.end());
}

std::shared_ptr<accounts::Item> PositionsModule::FindAccount(void* session) const
{
    for (const auto& account : m_accounts) {
        if (account->GetHandle() == session)
            return account;
    }
    return nullptr;
}

// The handle is compared as a number with the addresses of the listed tables and never
// dereferenced, so an unknown value gives null rather than a bad access.
components::Table* PositionsModule::FindTable(ZQ_WPARAM p1) const
{
    for (const auto& table : m_tables) {
        if (reinterpret_cast<ZQ_WPARAM>(table.get()) == p1)
            return table.get();
    }
    return nullptr;
}

// Called after the account list changes, since another account may now be at the front. With no
// account left the tables keep their last quote mode, but their deal state is still refreshed.
void PositionsModule::ApplyActiveQuoteMode()
{
    auto active = ActiveAccount();
    for (const auto& table : m_tables) {
        if (active)
            table->SetQuoteMode(active->GetQuoteMode());
        table->UpdateDealState();
    }
}

int PositionsModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

// 3020 and 3021 have no row: the trade table keeps nothing in the desktop.
MessageTable PositionsModule::BuildMessages()
{
    using P1 = ZQ_WPARAM;
    using P2 = ZQ_LPARAM;
    // Each row captures this object, so the table is bound to the module that built it.
    return {
        MessageTable::On(ZQ_WINDOW_COMPONENT_CREATE, this, &PositionsModule::ZqWindowComponentCreate),
        { ZQ_WINDOW_COMPONENT_DELETE, [this](P1 p1, P2) { return ZqWindowComponentDelete(p1); } },
        { ZQ_WINDOW_COMPONENT_RESIZE, [this](P1 p1, P2) { return ZqWindowComponentResize(p1); } },
        { ZQ_WINDOW_COMPONENT_TAKE_FOCUS, [this](P1 p1, P2) { return ZqWindowComponentTakeFocus(p1); } },
        { ZQ_WINDOW_COMPONENT_SHOW, [this](P1 p1, P2) { return ZqWindowComponentShow(p1); } },
        MessageTable::On(ZQ_WINDOW_COMPONENT_GET_UNAME, this, &PositionsModule::ZqWindowComponentGetUName),
    };
}

int PositionsModule::OnMainWindowLoading()
{
    m_mainWindow = CMainWindowModuleWrapper().GetWindow();
    return 0;
}

// The cards point at the storage's instruments, which the framework drops after this.
int PositionsModule::OnMainWindowClosing()
{
    if (auto storage = GetProvider<Common::InstrumentsStorage>()) {
        // Only the instruments are taken out; the tables themselves stay listed until they are
        // deleted or the module stops.
        for (const auto& instrument : storage->GetInstruments())
            RemoveFromTables(instrument);
    }
    return 0;
}

int PositionsModule::ZqWindowComponentCreate(zqwcCreateComponent* record)
{
    if (!record || !record->parentWindow)
        return 1;
    auto* created = new components::Table(*this, record->parentWindow, record->frameWindow);
    // The host may delete the table first: then it only leaves the list.
    auto alive = std::make_shared<bool>(true);
    // Two owners can end a table: this list or the parent window. The shared flag makes sure that
    // only one delete happens. If the list lets go first, the deleter clears the flag and deletes;
    // if the host was first, the flag is already false and the deleter does nothing.
    std::shared_ptr<components::Table> table(created, [alive](components::Table* t) {
        if (*alive) {
            *alive = false;
            delete t;
        }
    });
    // On a host delete, ForgetTable erases the last listed pointer, which runs the deleter above.
    // The flag must therefore be cleared before that call, or the table would be deleted a second
    // time.
    QObject::connect(created, &QObject::destroyed, [this, created, alive] {
        *alive = false;
        ForgetTable(created);
    });
    if (auto storage = GetProvider<Common::InstrumentsStorage>()) {
        // The storage callbacks reach only listed tables, so the instruments that are already
        // known are added by hand before the table joins the list.
        for (const auto& instrument : storage->GetInstruments())
            table->AppendToModelList(instrument.get());
    }
    if (auto active = ActiveAccount())
        table->SetQuoteMode(active->GetQuoteMode());
    m_tables.push_back(table);
    // The host gets this address back as its handle and passes it as p1 in later messages, where
    // FindTable matches it.
    record->component = created;
    table->show();
    return 0;
}

int PositionsModule::ZqWindowComponentDelete(ZQ_WPARAM p1)
{
    if (!p1)
        return 1;
    // Destroyed after the loop: a table leaving calls ForgetTable.
    std::vector<std::shared_ptr<components::Table>> dropped;
    // Moves the match out of the list first. An address that matches nothing still answers 0; only
    // a zero handle answers 1.
    for (auto it = m_tables.begin(); it != m_tables.end();) {
        if (reinterpret_cast<ZQ_WPARAM>(it->get()) == p1) {
            dropped.push_back(*it);
            it = m_tables.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}

int PositionsModule::ZqWindowComponentResize(ZQ_WPARAM p1)
{
    components::Table* table = FindTable(p1);
    if (!table || !table->parentWidget())
        return 1;
    // The message brings no size: the table takes the full width and height of its parent, and
    // without a parent the answer is 1.
    table->resize(table->parentWidget()->width(), table->parentWidget()->height());
    return 0;
}

int PositionsModule::ZqWindowComponentTakeFocus(ZQ_WPARAM p1)
{
    components::Table* table = FindTable(p1);
    if (!table)
        return 1;
    table->setFocus(Qt::OtherFocusReason);
    return 0;
}

int PositionsModule::ZqWindowComponentShow(ZQ_WPARAM p1)
{
    components::Table* table = FindTable(p1);
    if (!table)
        return 1;
    table->setVisible(true);
    return 0;
}

int PositionsModule::ZqWindowComponentGetUName(zqwcNameCompUnicode* record)
{
    return Common::FillComponentName(
        record, tr("B0000"), QStringLiteral(":/tradeTable.png"), Common::FixedOverflow::Fill);
}

int PositionsModule::DoCoreReciveEvent(const ZQEvent& event)
{
    // Before OnStartModule has found a dealing interface every event answers 1; afterwards a code
    // without a case answers 0.
    if (!m_dealingsFound)
        return 1;
    switch (event.code) {
    case ::ZqDealingAddAccount:
        return ZqDealingAddAccount(payload<zqdDealAccount>(event));
    case ::ZqDealingDelAccount:
        return ZqDealingDelAccount(payload<zqdDealAccount>(event));
    case ZQDEALING_EVENT_NOTIFY_TRADE_TABLE:
        return ZqDealingNotifyTradeTable(event.data);
    case ZQDEALING_EVENT_NOTIFY:
        return ZqDealingNotify(event.data);
    case ZQDEALING_EVENT_ACCOUNT_CHANGED:
        return ZqDealingChangeAccount(payload<zqdDealAccount>(event));
    default:
        return 0;
    }
}

// A session announced again replaces its entry instead of being listed twice.
int PositionsModule::ZqDealingAddAccount(const zqdDealAccount* account)
{
    if (!account)
        return 1;
    // Updating in place keeps the entry's position, so a repeated announcement never changes which
    // account is active. A new session goes to the end, and becomes active only if the list was
    // empty.
    if (auto listed = FindAccount(account->account))
        listed->SetAccountData(*account);
    else
        m_accounts.push_back(std::make_shared<accounts::Item>(*account, m_dealings.front()));
    ApplyActiveQuoteMode();
    return 0;
}

int PositionsModule::ZqDealingDelAccount(const zqdDealAccount* account)
{
    if (!account)
        return 1;
    m_accounts.erase(std::remove_if(m_accounts.begin(), m_accounts.end(),
                         [account](const std::shared_ptr<accounts::Item>& item) {
                             return item->GetHandle() == account->account;
                         }),
        m_accounts.end());
    // Done even if no entry matched. The quote mode is applied after the erase, so that it comes
    // from the account now at the front.
    ResetProvider(PropertyManagerType);
    ApplyActiveQuoteMode();
    return 0;
}

// Only the active account's record decides the tables' quote mode.
int PositionsModule::ZqDealingChangeAccount(const zqdDealAccount* account)
{
    if (!account)
        return 1;
    auto listed = FindAccount(account->account);
    if (!listed)
        return 0;
    listed->SetAccountData(*account);
    // Pointer equality is enough, because both calls return entries of the same list.
    if (listed == ActiveAccount()) {
        for (const auto& table : m_tables)
            table->SetQuoteMode(listed->GetQuoteMode());
    }
    return 0;
}

int PositionsModule::ZqDealingNotifyTradeTable(const void* data)
{
    if (!data)
        return 1;
    zqNotifyTradeTable notice;
    // Copied into a local record, so the sender's buffer needs no particular alignment.
    std::memcpy(&notice, data, sizeof notice);
    // Zero blocks the account and any other value allows it. An unknown session changes no
    // account, yet the tables below are refreshed all the same.
    if (auto account = FindAccount(notice.session))
        account->SetState(notice.allowed == 0 ? accounts::DealBlocked : accounts::DealAllowed);
    for (const auto& table : m_tables)
        table->UpdateDealState();
    return 0;
}

int PositionsModule::ZqDealingNotify(const void* data)
{
    if (!data)
        return 1;
    CommonDealingRequest notice;
    std::memcpy(&notice, data, sizeof notice);
    auto answer = TradeTable::IDealingAnswer::Create(notice);
    if (!answer)
        return 1;
    auto account = FindAccount(notice.account);
    // The form without arguments runs even for a session that is not listed; the account and table
    // forms need a listed one.
    answer->ProcessNotice();
    if (!account)
        return 0;
    // The account changes before the tables, because each table first rereads the deal state and
    // must find the new one.
    answer->ProcessNotice(account);
    for (const auto& table : std::vector<std::shared_ptr<components::Table>>(m_tables))
        answer->ProcessNotice(table);
    return 0;
}
