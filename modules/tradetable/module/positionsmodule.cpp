#include "modules/tradetable/module/positionsmodule.h"

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/registrymessages.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "fonts/createmanager.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/componentname.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/proxies/idsmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/tradetable/module/item.h"
#include "modules/tradetable/module/propertyproviderfactory.h"
#include "modules/tradetable/requests/idealinganswer.h"
#include "modules/tradetable/view/table.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char kZone[] = "CTranslateTradeTable";
static_assert(sizeof(kZone) - 1 == sizeof(MODULE_INFO::translationZone), "the zone fills its field");

struct Text
{
    const char* key;
    const char* text;
};

// The card's texts, the component's name and the rest of the module's keys, in insertion order.
// "C0071Warn" and "Table0004" are the no-account box's, with the quotes table's English texts.
constexpr Text kTexts[] = {
    { "tr0001", "Fixed Price" },
    { "tr0002", "Requesting" },
    { "tr0003", "Make a trade" },
    { "tr0004", "Buy" },
    { "tr0005", "Sell" },
    { "tr0006", "Volume" },
    { "tr0007", "Add instrument" },
    { "tr0008", "Price has changed" },
    { "tr0009", "Double click to execute the trade" },
    { "tr0010", "Double click to commence execution of the trade " },
    { "tr0011", "Spread value" },
    { "B0000", "Trade Table" },
    { "B0001", "Buy" },
    { "B0002", "Sell" },
    { "B0003", "Add Table" },
    { "B0004", "Close" },
    { "B0005", "Lot" },
    { "B0006", "Summ" },
    { "B0007", "Account Number" },
    { "B0008", "Authoriztion required!" },
    { "B0009", "You need at least one trade account authorized to make trades." },
    { "B0010", "Add all instruments" },
    { "B0011", "Remove all instruments" },
    { "B0012", "Spread" },
    { "B0013", "Properties" },
    { "B0014", "Single click" },
    { "B0015", "Double click" },
    { "B0016", "Default parameters" },
    { "B0017", "Trade mode" },
    { "B0018", "Account" },
    { "B0019", "Instrument" },
    { "B0020", "Transaction" },
    { "B0021", "Price" },
    { "B0022", "Trade" },
    { "B0023", "OK" },
    { "B0024", "Cancel" },
    { "B0025", "Click and confirm" },
    { "C0071Warn", "Warning" },
    { "Table0004", "To access this information please login to the platform" },
};

template <class T> const T* payload(const ZQEvent& event)
{
    return static_cast<const T*>(event.data);
}
} // namespace

PositionsModule::PositionsModule() = default;

// Cards hold the storage's instruments: the tables go before the providers.
PositionsModule::~PositionsModule()
{
    DropTables();
}

// A table leaving calls ForgetTable: the list is emptied before any table goes.
void PositionsModule::DropTables()
{
    std::vector<std::shared_ptr<components::Table>> tables;
    tables.swap(m_tables);
}

PositionsModule* PositionsModule::Instance()
{
    return static_cast<PositionsModule*>(GetModule());
}

void PositionsModule::InitializeModuleInfo()
{
    SetModuleName(QStringLiteral("CPositionsModule"));
    MODULE_INFO& info = Info();
    Common::CopyFixed(info.name, "Ovmar.TradeTable module");
    Common::CopyFixed(info.description, "Trade Table module");
    info.minorVersion = 2;
    info.middleVersion = 4;
    info.majorVersion = 2;
    info.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
    info.buildNumber = 89;
    // The core copies the descriptor before Initialize.
    std::memcpy(info.translationZone, kZone, sizeof info.translationZone);
}

int PositionsModule::DoInitialize(bool first)
{
    SetProvider(PropertyManagerType,
        std::make_shared<levels::PropertyManager>(std::make_shared<TradeTable::PropertyProviderFactory>()));
    if (!first)
        return 0;
    SetProvider(LevelsManagerType,
        std::make_shared<levels::LevelsManager>(std::make_shared<TradeTable::PropertyProviderFactory>(), 1));
    std::memcpy(Info().translationZone, kZone, sizeof Info().translationZone);
    SetProvider(TranslateManagerType, std::make_shared<CTranslateManager>(QString::fromLatin1(kZone)));
    SetProvider(TranslateModelType, std::make_shared<Model::TranslateModel>());
    SetProvider(FontManagerType, font::CreateManager());
    SetProvider(FontModelType, std::make_shared<Model::FontModel>());
    SetProvider(InstrumentsStorageType,
        std::make_shared<Common::InstrumentsStorage>(
            [this](int index, const Common::InstrumentsStorage::Instrument& instrument) {
                AppendToTables(index, instrument);
            },
            [this](
                const Common::InstrumentsStorage::Instrument& instrument) { RemoveFromTables(instrument); }));
    return 0;
}

int PositionsModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    CCoreModuleWrapper core;
    m_interface = core.CoreAddInterface("Windowcomponent", "QUORVEL", "TradeTable", GetModuleHandle(), this);
    SetEventInterface(m_interface);
    core.CoreEventSubscribe(QString::fromLatin1(ZQ_DEALING_EVENT_NAME), m_interface, this);
    MakeTranslate();
    return 0;
}

void PositionsModule::MakeTranslate()
{
    auto translation = GetProvider<CTranslateManager>();
    if (!translation)
        return;
    for (const Text& text : kTexts)
        translation->InsertTranslate(text.key, text.text);
}

int PositionsModule::CoreStartModule(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CModule::CoreStartModule(p1, p2);
    if (auto storage = GetProvider<Common::InstrumentsStorage>())
        storage->Start();
    CCoreModuleWrapper core;
    m_priceSource = core.CoreGetInterface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    if (m_priceSource && GetSendFunction()) {
        CORE_OBJECT_SYSTEM self { m_interface, this };
        GetSendFunction()(
            m_priceSource, ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT, reinterpret_cast<ZQ_WPARAM>(&self), 0);
    }
    m_dealings = core.GetInterfaces("DEALING");
    m_dealingsFound = !m_dealings.empty();
    ReadAccounts();
    return 0;
}

void PositionsModule::ReadAccounts()
{
    for (const IdsModuleWrapper::WorkingAccount& account : IdsModuleWrapper::GetWorkingAccounts(m_dealings))
        m_accounts.push_back(std::make_shared<accounts::Item>(account.record, account.dealing));
}

int PositionsModule::OnStopModule()
{
    DropTables();
    return 0;
}

std::shared_ptr<accounts::Item> PositionsModule::ActiveAccount() const
{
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

void PositionsModule::AppendToTables(int index, const std::shared_ptr<Common::CommonInstrument>& instrument)
{
    for (const auto& table : std::vector<std::shared_ptr<components::Table>>(m_tables))
        table->AppendToModelList(index, instrument.get());
}

void PositionsModule::RemoveFromTables(const std::shared_ptr<Common::CommonInstrument>& instrument)
{
    for (const auto& table : std::vector<std::shared_ptr<components::Table>>(m_tables))
        table->RemoveFromModelList(instrument.get());
}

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

components::Table* PositionsModule::FindTable(ZQ_WPARAM p1) const
{
    for (const auto& table : m_tables) {
        if (reinterpret_cast<ZQ_WPARAM>(table.get()) == p1)
            return table.get();
    }
    return nullptr;
}

void PositionsModule::ApplyActiveQuoteMode()
{
    auto active = ActiveAccount();
    for (const auto& table : m_tables) {
        if (active)
            table->SetQuoteMode(active->GetQuoteMode());
        table->UpdateDealState();
    }
}

int PositionsModule::DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    auto storage = GetProvider<Common::InstrumentsStorage>();
    if (storage) {
        // The cards point at the storage's instruments, which 3081 drops.
        if (message == CORE_MAIN_WINDOW_IS_CLOSING) {
            for (const auto& instrument : storage->GetInstruments())
                RemoveFromTables(instrument);
        }
        storage->DoReceiveMessage(object, message, p1, p2);
    }
    switch (message) {
    case CORE_MAIN_WINDOW_IS_LOADING:
        m_mainWindow = CMainWindowModuleWrapper().GetWindow();
        return 0;
    case ZQ_WINDOW_COMPONENT_CREATE:
        return ZqWindowComponentCreate(reinterpret_cast<zqwcCreateComponent*>(p1));
    case ZQ_WINDOW_COMPONENT_DELETE:
        return ZqWindowComponentDelete(p1);
    case ZQ_WINDOW_COMPONENT_RESIZE:
        return ZqWindowComponentResize(p1);
    case ZQ_WINDOW_COMPONENT_TAKE_FOCUS:
        return ZqWindowComponentTakeFocus(p1);
    case ZQ_WINDOW_COMPONENT_SHOW:
        return ZqWindowComponentShow(p1);
    case ZQ_WINDOW_COMPONENT_GET_UNAME:
        return ZqWindowComponentGetUName(reinterpret_cast<zqwcNameCompUnicode*>(p1));
    default:
        // 3020 and 3021 among them: the trade table keeps nothing in the desktop.
        return 0;
    }
}

int PositionsModule::ZqWindowComponentCreate(zqwcCreateComponent* record)
{
    if (!record || !record->parentWindow)
        return 1;
    auto* created = new components::Table(record->parentWindow, record->frameWindow);
    // The host may delete the table first: then it only leaves the list.
    auto alive = std::make_shared<bool>(true);
    std::shared_ptr<components::Table> table(created, [alive](components::Table* t) {
        if (*alive) {
            *alive = false;
            delete t;
        }
    });
    QObject::connect(created, &QObject::destroyed, [this, created, alive] {
        *alive = false;
        ForgetTable(created);
    });
    if (auto storage = GetProvider<Common::InstrumentsStorage>()) {
        for (const auto& instrument : storage->GetInstruments())
            table->AppendToModelList(instrument.get());
    }
    if (auto active = ActiveAccount())
        table->SetQuoteMode(active->GetQuoteMode());
    m_tables.push_back(table);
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
    std::memcpy(&notice, data, sizeof notice);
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
    answer->ProcessNotice();
    if (!account)
        return 0;
    answer->ProcessNotice(account);
    for (const auto& table : std::vector<std::shared_ptr<components::Table>>(m_tables))
        answer->ProcessNotice(table);
    return 0;
}
