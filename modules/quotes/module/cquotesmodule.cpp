/*
 * Connects the core's messages and events to a list of quote tables and a list of dealing
 * accounts. A message enters at DoReceiveMessageWrap, is looked up in the table built once by the
 * constructor, and reaches a handler that turns the caller's handle into a live component through
 * Find. Instruments arrive through the storage callbacks set in Services and fan out to the
 * tables, while events enter at DoCoreReciveEvent. OnCreateInterface has to run before
 * OnStartModule, whose subscriptions use m_interface. Message handlers answer 0 when done and 1
 * when they cannot serve the request.
 */
#include "modules/quotes/module/cquotesmodule.h"

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dealingmessages.h"
#include "api/dealingpositionrecords.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/modulemessages.h"
#include "api/quotesmessages.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/componentname.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/proxies/idsmodulewrapper.h"
#include "framework/proxies/linkmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/standardmodels.h"
#include "modules/quotes/context/accountitem.h"
#include "modules/quotes/highlight/highlightmanager.h"
#include "modules/quotes/module/tablepropertyproviderfactory.h"
#include "modules/quotes/view/table.h"
#include "modules/quotes/view/tablecomponentinterface.h"
#include "services/files/processmemoryinfo.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {
constexpr const char* kHighlightEvent = "HighlightActiveInstrumentEvent";

// The type is the caller's promise: the parameter is only a number here and nothing checks what it
// points to, so a handler can test it for null and no more.
template <class T> T* record(ZQ_WPARAM p)
{
    return reinterpret_cast<T*>(p);
}
} // namespace

// BuildMessages runs while the object is still being constructed. That works because its handlers
// merely capture this, and none of them runs before a message arrives.
CQuotesModule::CQuotesModule()
    : m_core(std::make_unique<CCoreModuleWrapper>())
    , m_memory(Common::ProcessMemoryInfo::CreateProcessMemoryInfo())
    , m_messages(BuildMessages())
{
}

// The tables go before the storage whose instruments their rows follow.
CQuotesModule::~CQuotesModule()
{
    // Clearing in the body also releases the tables while m_feedDigits, m_linkStates and the other
    // members still exist, since members are destroyed after the body ends.
    m_components.clear();
}

ModuleServices CQuotesModule::Services()
{
    ModuleServices services
        = Model::StandardServices(std::make_shared<table::TablePropertyProviderFactory>());
    // The callbacks capture this, so the storage must not call them after the module is gone.
    // Additions carry the storage's index so that a table can insert the row at the same place;
    // removals need just the instrument.
    services.more.push_back(Common::InstrumentsStorage::AsService(
        [this](
            int index, const Common::InstrumentsStorage::Instrument& item) { AppendToTables(index, item); },
        [this](const Common::InstrumentsStorage::Instrument& item) { RemoveFromTables(item); }));
    return services;
}

int CQuotesModule::DoInitialize(bool full)
{
    // A core loading the library again is a new core: no handle of the one before stays.
    if (full)
        m_core = std::make_unique<CCoreModuleWrapper>();
    return 0;
}

int CQuotesModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    // Without a send function there is no core to register with, and m_interface keeps its earlier
    // value. The interface has to exist before the subscription below, which names it as the
    // subscriber.
    if (GetSendFunction()) {
        m_interface = m_core->CoreAddInterface(
            "Windowcomponent", "QUORVEL", "QuoteVantorTable", GetModuleHandle(), this);
        SetEventInterface(m_interface);
        m_core->CoreEventSubscribe(QStringLiteral(ZQ_DEALING_EVENT_NAME), m_interface, this);
    }
    return 0;
}

int CQuotesModule::OnStopModule()
{
    if (GetSendFunction())
        m_core->CoreEventUnSubscribe(QLatin1String(kHighlightEvent), m_interface, this);
    // The flag records that the link accepted the subscription at start, so a stop without a
    // successful start sends nothing. The subscriber record pairs the same interface and object
    // that were given when subscribing.
    if (m_listSubscribed) {
        CORE_OBJECT_SYSTEM subscriber { m_interface, this };
        LinkModuleWrapper().SendMessage(
            ZQTR_DEL_SUBSCRIBE_LIST_INSTRUMENT, reinterpret_cast<ZQ_WPARAM>(&subscriber), 0);
    }
    m_listSubscribed = false;
    // This drops the module's reference. DoCoreReciveEvent tests the pointer, so events that
    // arrive after the stop simply bypass the manager.
    m_highlightManager.reset();
    return 0;
}

int CQuotesModule::OnStartModule()
{
    // The storage starts before the accounts and subscriptions are set up; its callbacks can
    // already reach any table that exists.
    if (auto storage = GetProvider<Common::InstrumentsStorage>())
        storage->Start();
    m_dealingInterface = m_core->CoreGetInterface("DEALING", "QUORVEL", "VantorDealingQuorvel");
    m_mainWindowInterface = m_core->CoreGetInterface("MAINWINDOW", "QUORVEL", "");
    // The order matters: ListAccounts asks the interfaces that ListDealingInterfaces has just
    // collected, and would otherwise work from the previous start's list.
    ListDealingInterfaces();
    ListAccounts();
    // Subscribing makes the event when no other module has made it.
    m_core->CoreEventSubscribe(QLatin1String(kHighlightEvent), m_interface, this);
    m_highlightEvent = m_core->CoreEventGet(QLatin1String(kHighlightEvent));
    m_highlightManager = std::make_shared<TableGui::HighlightManager>(this);
    m_highlightManager->Init();
    // The rows show the feed's digits: they read them again whenever the link's list changes.
    m_listSubscribed
        = GetSendFunction() && LinkModuleWrapper().ZqtrAddSubscribeListInstrument(m_interface, this);
    // Digits read before the subscription may be out of date, so they are dropped once and the
    // rows are told to ask again.
    m_feedDigits.Invalidate();
    return 0;
}

void CQuotesModule::ListDealingInterfaces()
{
    // The old handles go even when there is no send function. In that case the list stays empty
    // and m_dealingListed is left as it was, so a first start without a core keeps OnLogin and
    // OnLogout answering 1.
    m_dealingInterfaces.clear();
    if (!GetSendFunction())
        return;
    m_dealingInterfaces = m_core->GetInterfaces("DEALING");
    m_dealingListed = true;
}

void CQuotesModule::ListAccounts()
{
    // A start after a stop lists again: accounts of an earlier start name interfaces that may be gone.
    m_accounts.clear();
    for (const IdsModuleWrapper::WorkingAccount& account :
        IdsModuleWrapper::GetWorkingAccounts(m_dealingInterfaces))
        m_accounts.push_back(std::make_shared<accounts::Item>(account.record, account.dealing));
}

// The first account in the list is the active one. Logins are added at the back, so a second login
// does not change it; when the first account logs out, the next one takes over. The pointer
// belongs to m_accounts and must not be kept across a logout or a new listing.
accounts::Item* CQuotesModule::ActiveAccount() const
{
    return m_accounts.empty() ? nullptr : m_accounts.front().get();
}

bool CQuotesModule::IsDealingBusy() const
{
    accounts::Item* account = ActiveAccount();
    if (!account)
        return false;
    bool busy = false;
    // Busy needs both a successful query and a true answer, so a failed query counts as not busy.
    return IdsModuleWrapper().ZqDealingIsBusy(account->GetHandle(), busy) && busy;
}

// Reads property 0, 0 of the dealing interface. The answer is false without a levels manager or a
// dealing interface, the same as the default passed for an unset property. Item uses it to leave
// the new deal out of the menu while a position is open.
bool CQuotesModule::IsSimpleDeal() const
{
    auto levels = GetProvider<levels::LevelsManager>();
    if (!levels || !m_dealingInterface)
        return false;
    return levels->GetModuleProperty<bool>(m_dealingInterface, 0, 0, false);
}

// The counterpart for property 0, 2, with the opposite default: when nothing can be read the
// answer is true, and the row's menu then offers no change entry.
bool CQuotesModule::IsSimpleChange() const
{
    auto levels = GetProvider<levels::LevelsManager>();
    if (!levels || !m_dealingInterface)
        return true;
    return levels->GetModuleProperty<bool>(m_dealingInterface, 0, 2, true);
}

// Asks the active account's dealing interface synchronously: the query and the result both live on
// this stack frame, so the receiver may use them only during the call.
bool CQuotesModule::IsPositionExists(const char* name) const
{
    accounts::Item* account = ActiveAccount();
    ZQ_SEND_MESSAGE send = GetSendFunction();
    if (!account || !send || !name)
        return false;
    zqdIsPositionExists query;
    // The zero fill, together with a copy of at most one byte less than the field, leaves the name
    // closed by a zero however long the input is.
    std::memset(static_cast<void*>(&query), 0, sizeof query);
    query.session = account->GetHandle();
    std::memcpy(query.name, name, strnlen(name, sizeof query.name - 1));
    bool exists = false;
    send(account->GetDealing(), ZQDEALING_IS_POSITION_EXISTS, reinterpret_cast<ZQ_WPARAM>(&query),
        reinterpret_cast<ZQ_LPARAM>(&exists));
    return exists;
}

void CQuotesModule::EmitHighlightActiveInstrument(const Common::CommonInstrument* instrument) const
{
    if (!instrument || !GetSendFunction())
        return;
    m_core->EmitHighlightActiveInstrument(m_highlightEvent, instrument->GetIdentifier());
}

void CQuotesModule::AppendToTables(int index, const std::shared_ptr<Common::CommonInstrument>& instrument)
{
    // The loop runs over a copy, so a table created or deleted during a call cannot invalidate the
    // iteration, and the copied pointers keep each component alive until the loop ends.
    const auto components = m_components;
    for (const Component& component : components)
        component->AppendToModelList(index, instrument.get());
}

void CQuotesModule::RemoveFromTables(const std::shared_ptr<Common::CommonInstrument>& instrument)
{
    // The link state is kept by instrument address. It is forgotten here so that a later
    // instrument at the same address does not inherit it.
    m_linkStates.Forget(instrument.get());
    const auto components = m_components;
    for (const Component& component : components)
        component->RemoveFromModelList(instrument.get());
}

// The handle is compared by address and not dereferenced until it is found in the list, so a stale
// or foreign handle yields an empty component. It must be the TableComponentInterface pointer that
// Create wrote into the request. The returned shared pointer keeps the component alive while a
// handler uses it.
CQuotesModule::Component CQuotesModule::Find(ZQ_WPARAM handle) const
{
    const auto* pointer = reinterpret_cast<const QuotesModule::TableComponentInterface*>(handle);
    if (!pointer)
        return {};
    auto it = std::find_if(m_components.begin(), m_components.end(),
        [pointer](const Component& component) { return component.get() == pointer; });
    return it == m_components.end() ? Component() : *it;
}

int CQuotesModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

MessageTable CQuotesModule::BuildMessages()
{
    using P1 = ZQ_WPARAM;
    using P2 = ZQ_LPARAM;
    MessageTable table {
        { CORE_LOAD_REQUEST, [this](P1 p1, P2 p2) { return LoadRequest(p1, p2, false); } },
        { CORE_SAVE_REQUEST, [this](P1 p1, P2 p2) { return LoadRequest(p1, p2, true); } },
        { CORE_IS_COMPONENT_EXIST, [this](P1 p1, P2) { return IsComponentExist(p1); } },
        { MWI_FILL_DEFAULT_INSTRUMENTS, [this](P1 p1, P2) { return FillDefaultInstruments(p1); } },
        MessageTable::On(ZQ_WINDOW_COMPONENT_CREATE, this, &CQuotesModule::Create),
        { ZQ_WINDOW_COMPONENT_DELETE, [this](P1 p1, P2) { return Delete(p1); } },
        { ZQ_WINDOW_COMPONENT_RESIZE, [this](P1 p1, P2) { return Resize(p1); } },
        { ZQ_WINDOW_COMPONENT_TAKE_FOCUS, [this](P1 p1, P2) { return TakeFocus(p1); } },
        { ZQ_WINDOW_COMPONENT_SHOW, [this](P1 p1, P2) { return Show(p1); } },
        MessageTable::On(ZQ_WINDOW_COMPONENT_GET_UNAME, this, &CQuotesModule::GetUName),
        { CORE_DPA_CHANGE_CONNECT, [this](P1 p1, P2 p2) { return OnLinkState(p1, p2); } },
        { ZQTR_LIST_INSTRUMENT_CHANGED,
            [this](P1, P2) {
                m_feedDigits.Invalidate();
                return 0;
            } },
    };
    // The failure handler logs the message number and answers 1, the same value the handlers give
    // for a request they cannot serve.
    table.SetFailure([this](unsigned message) {
        ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("CQuotesModule: exception in message %1").arg(message));
        return 1;
    });
    return table;
}

// The link tells each instrument's subscription whether its quotes run (0) or stopped.
int CQuotesModule::OnLinkState(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    const auto* state = reinterpret_cast<const coreStateConnect*>(p2);
    auto storage = GetProvider<Common::InstrumentsStorage>();
    if (!state || !storage)
        return 1;
    // The first parameter is used as an address to compare, so an instrument the storage no longer
    // holds is answered with 1 and never touched.
    const auto* object = reinterpret_cast<const void*>(p1);
    for (const auto& instrument : storage->GetInstruments()) {
        if (instrument.get() == object) {
            m_linkStates.Set(instrument.get(), state->state == 0);
            return 0;
        }
    }
    return 1;
}

// One handler serves both directions: p1 is the component's handle and p2 the node of the desktop
// file. When saving, the component first fills the work data and writeParameters then follows, so
// the order of the two calls must stay.
int CQuotesModule::LoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2, bool save)
{
    const auto* node = reinterpret_cast<const coreSzNode*>(p2);
    Component component = Find(p1);
    if (!node || !component)
        return 1;
    CXMLWorkData work(GetCoreHandle(), node->serializer, node->node, GetSendFunction());
    if (save) {
        component->Serialize(work);
        work.writeParameters();
    } else {
        component->Deserialize(work);
    }
    return 0;
}

int CQuotesModule::OnMainWindowLoading()
{
    m_mainWindowWidget = CMainWindowModuleWrapper().GetWindow();
    return 0;
}

int CQuotesModule::IsComponentExist(ZQ_WPARAM p1)
{
    // The answer goes back through the parameter as a 32-bit 1 or 0, taken from a main window
    // property that counts as false when unset. The return value only says whether there was a
    // place to write it.
    auto* exists = record<int32_t>(p1);
    if (!exists)
        return 1;
    *exists = CMainWindowModuleWrapper().GetProperty<bool>(0, 3, false, levels::LevelsManagerKind) ? 1 : 0;
    return 0;
}

int CQuotesModule::FillDefaultInstruments(ZQ_WPARAM p1)
{
    Component component = Find(p1);
    if (!component)
        return 1;
    if (auto storage = GetProvider<Common::InstrumentsStorage>()) {
        const auto instruments = storage->GetInstruments();
        for (const auto& instrument : instruments)
            component->AppendToModelList(instrument.get());
    }
    return 0;
}

// Builds a table in the host's window and hands back its interface pointer as the handle for later
// messages. Two owners can end the view: the host through its window and this module through the
// shared pointer. The shared flag lets whichever comes first do the work and turns the other into
// a no-op.
int CQuotesModule::Create(zqwcCreateComponent* request)
{
    if (!request)
        return 1;
    m_memory->AddControlPoint(QStringLiteral("Before Create Table Component."));
    auto* view = new components::Table(request->parentWindow, request->frameWindow);
    // The interface address is taken now, while the view is whole. By the time destroyed is
    // emitted the derived parts are gone, and the value can only be compared.
    auto* handle = static_cast<QuotesModule::TableComponentInterface*>(view);
    // The host may delete its window, and the view with it, before it deletes the component:
    // then the component only leaves the list. Whoever comes first marks the view as gone.
    QPointer<QWidget> guard(view);
    auto gone = std::make_shared<bool>(false);
    // The flag is set before the delete because deleting the view emits destroyed. The slot below
    // then returns at once and does not erase from m_components while Delete or the destructor is
    // changing it.
    std::shared_ptr<components::Table> table(view, [guard, gone](components::Table*) {
        if (*gone)
            return;
        *gone = true;
        delete guard.data();
    });
    // This path runs when the host deletes the window. Setting the flag first means that the
    // erase, which may drop the last reference, runs the deleter without a second delete.
    QObject::connect(view, &QObject::destroyed, [this, handle, gone] {
        if (*gone)
            return;
        *gone = true;
        m_components.erase(std::remove_if(m_components.begin(), m_components.end(),
                               [handle](const Component& component) { return component.get() == handle; }),
            m_components.end());
    });
    m_memory->AddControlPoint(QStringLiteral("After Create Table Component."));
    m_components.push_back(table);
    request->component = static_cast<QuotesModule::TableComponentInterface*>(table.get());
    table->GetWidget()->show();
    return 0;
}

int CQuotesModule::Delete(ZQ_WPARAM p1)
{
    Component component = Find(p1);
    if (!component || !component->GetWidget())
        return 1;
    m_memory->AddControlPoint(QStringLiteral("Before Delete Table Component."));
    // The list gives up its reference and the reset below gives up the local one. If nobody else
    // holds the component, the view is destroyed right there, so the second control point measures
    // memory after the deletion.
    m_components.erase(std::remove(m_components.begin(), m_components.end(), component), m_components.end());
    component.reset();
    m_memory->AddControlPoint(QStringLiteral("After Delete Table Component."));
    const QString report = m_memory->GetReport();
    if (!report.isEmpty())
        qDebug().noquote() << report;
    return 0;
}

// Fits the table to its parent's current size, for example 800 by 600 for a parent of that size. A
// widget without a parent has nothing to follow and answers 1.
int CQuotesModule::Resize(ZQ_WPARAM p1)
{
    Component component = Find(p1);
    QWidget* widget = component ? component->GetWidget() : nullptr;
    if (!widget || !widget->parentWidget())
        return 1;
    widget->resize(widget->parentWidget()->size());
    return 0;
}

int CQuotesModule::TakeFocus(ZQ_WPARAM p1)
{
    Component component = Find(p1);
    QWidget* widget = component ? component->GetWidget() : nullptr;
    if (!widget)
        return 1;
    widget->setFocus(Qt::OtherFocusReason);
    return 0;
}

int CQuotesModule::Show(ZQ_WPARAM p1)
{
    Component component = Find(p1);
    QWidget* widget = component ? component->GetWidget() : nullptr;
    if (!widget)
        return 1;
    widget->setVisible(true);
    return 0;
}

int CQuotesModule::GetUName(zqwcNameCompUnicode* request)
{
    return Common::FillComponentName(request, tr("ta0005"), QStringLiteral(":/tablelogo.png"));
}

int CQuotesModule::DoCoreReciveEvent(const ZQEvent& event)
{
    // The manager sees each event before the module handles it, including codes the switch
    // ignores.
    if (m_highlightManager)
        m_highlightManager->ProcessEvent(&event);
    switch (event.code) {
    case ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT:
        return OnHighlight(event);
    case ZqDealingDelAccount:
        return OnLogout(event);
    case ZqDealingAddAccount:
        return OnLogin(event);
    default:
        return 0;
    }
}

int CQuotesModule::OnHighlight(const ZQEvent& event)
{
    if (m_components.empty())
        return 0;
    // The length is checked before copying, so a shorter record from a sender is refused. The copy
    // also frees the code from the alignment of the event's buffer.
    if (!event.data || event.length < int32_t(sizeof(coreHighlightInstrument)))
        return 1;
    coreHighlightInstrument payload;
    std::memcpy(static_cast<void*>(&payload), event.data, sizeof payload);
    // The module receives its own highlight events too. Skipping them stops a table's selection
    // from coming back to it as a command.
    if (payload.eventInterface == m_interface)
        return 0;
    const QString identifier
        = Common::FixedUtf16Text(payload.instrument, sizeof(payload.instrument) / sizeof(char16_t));
    const auto components = m_components;
    for (const Component& component : components)
        component->SetCurrentInstrument(identifier);
    return 0;
}

int CQuotesModule::OnLogout(const ZQEvent& event)
{
    if (!event.data || event.length < int32_t(sizeof(zqdDealAccount)) || !m_dealingListed)
        return 1;
    zqdDealAccount account;
    std::memcpy(static_cast<void*>(&account), event.data, sizeof account);
    // Removes each entry with this handle, which also ends any pointer that ActiveAccount gave out
    // for it.
    m_accounts.erase(std::remove_if(m_accounts.begin(), m_accounts.end(),
                         [&](const Account& item) { return item->GetHandle() == account.account; }),
        m_accounts.end());
    // Made again only by a re-initialisation (3588).
    ResetProvider(PropertyManagerType);
    return 0;
}

int CQuotesModule::OnLogin(const ZQEvent& event)
{
    if (!event.data || event.length < int32_t(sizeof(zqdDealAccount)) || !m_dealingListed)
        return 1;
    zqdDealAccount account;
    std::memcpy(static_cast<void*>(&account), event.data, sizeof account);
    // The event names no dealing interface, so the account is paired with the first one listed, or
    // with null when the list is empty.
    m_accounts.push_back(std::make_shared<accounts::Item>(
        account, m_dealingInterfaces.empty() ? nullptr : m_dealingInterfaces.front()));
    return 0;
}
