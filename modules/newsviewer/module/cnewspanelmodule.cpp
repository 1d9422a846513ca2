/*
 * Routes host messages and core events to the open news panels and the tracked news series. Window
 * component messages create, delete and address panels, core data messages go to the indicator
 * that owns the object they name, and indicator events add or remove map entries. A panel and its
 * indicator are joined by instrument name, whichever comes first: a new indicator is handed to the
 * panels already showing that name, and a panel told to show an instrument looks its indicator up.
 * Panels are tracked by QPointer and indicators shared, and a full teardown deletes the panels
 * before it releases the indicators.
 */
#include "modules/newsviewer/module/cnewspanelmodule.h"

#include "api/chartmessages.h"
#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/logtypes.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/componentname.h"
#include "gui/models/standardmodels.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/news/api/newsdatapoint.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "modules/newsviewer/indicators/newsfinanceindicator.h"
#include "modules/newsviewer/module/newspanelpropertyproviderfactory.h"
#include "modules/newsviewer/panel/newspanel.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// NewsPanel::OnItemNewsClicked spells out the same text when it emits on the handle got under this
// name, so the two must change together.
constexpr const char* kSelectNewsEvent = "Quorvel Select News";
// Panels emit their own choice with code 3002, so a user's click is not taken for a selection made
// on the graph.
constexpr int kNewsSelectedOnGraph = 3001;

// The key of a tracked indicator: the price series' instrument name. The packed record may lie
// at any address, so the field is read through its bytes.
QString KeyOf(const coreNameInstrument& instrument)
{
    return Common::FixedUtf16Text(
        reinterpret_cast<const char*>(&instrument) + offsetof(coreNameInstrument, name), 255);
}

} // namespace

CNewsPanelModule::CNewsPanelModule()
    : m_messages(BuildMessages())
{
}

// Panels and indicators point at each other and at the module's providers: both go first.
CNewsPanelModule::~CNewsPanelModule()
{
    // This must happen in the body, while the members still exist: a dying panel's destroyed
    // signal runs ForgetPanels on m_panels.
    DropPanels();
    ForgetIndicators();
}

// An indicator let go may leave its items without users: the core deletes them and the news
// module announces that at once, back into this module. The map is emptied before that.
void CNewsPanelModule::ForgetIndicators()
{
    std::map<QString, std::shared_ptr<Components::NewsFinanceIndicator>> gone;
    // After the swap a call that comes back finds an empty map, so nothing is erased twice.
    // Indicators that no panel shares are destroyed when the local map leaves scope.
    gone.swap(m_indicators);
}

CNewsPanelModule* CNewsPanelModule::Instance()
{
    // The cast is unchecked, so GetModule has to return this module or null.
    return static_cast<CNewsPanelModule*>(GetModule());
}

ModuleServices CNewsPanelModule::Services()
{
    ModuleServices services
        = Model::StandardServices(std::make_shared<NewsPanel::NewsPanelPropertyProviderFactory>());
    // The callbacks handed to the instruments storage do nothing: the module uses the storage for
    // the lookups in GetInstrumentByIdentifier.
    services.more.push_back(
        Common::InstrumentsStorage::AsService([](int, const Common::InstrumentsStorage::Instrument&) {},
            [](const Common::InstrumentsStorage::Instrument&) {}));
    return services;
}

int CNewsPanelModule::DoInitialize(bool first)
{
    if (!first)
        return 0;
    // Qt::UniqueConnection refuses a second connection to the same manager, which would run
    // OnLevelChanged twice for one change.
    if (auto levels = GetProvider<levels::LevelsManager>())
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this, &CNewsPanelModule::OnLevelChanged,
            Qt::UniqueConnection);
    return 0;
}

int CNewsPanelModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    void* handle
        = m_core.CoreAddInterface("Windowcomponent", "QUORVEL", "NewsPanel", GetModuleHandle(), this);
    // With a send function the core's handle becomes the event interface; without one the module's
    // own pointer takes its place.
    SetEventInterface(GetSendFunction() ? handle : static_cast<void*>(this));
    return 0;
}

int CNewsPanelModule::OnStartModule()
{
    if (auto storage = GetProvider<Common::InstrumentsStorage>())
        storage->Start();
    m_core.CoreEventSubscribe(QString::fromLatin1(kSelectNewsEvent));
    // The panels emit with this handle. Until it is set, NewsPanel::OnItemNewsClicked drops the
    // click.
    m_selectNewsEvent = m_core.CoreEventGet(QString::fromLatin1(kSelectNewsEvent));
    m_core.CoreEventSubscribe(QString::fromLatin1(ZQ_NEWS_INDICATOR_EVENT));
    return 0;
}

// Built on first use and owned by the module; later calls return the same wrapper.
GraphModuleWrapper* CNewsPanelModule::GetGraphModule()
{
    if (!m_graph)
        m_graph = std::make_unique<GraphModuleWrapper>();
    return m_graph.get();
}

int CNewsPanelModule::CurrentLevel() const
{
    auto levels = GetProvider<levels::LevelsManager>();
    // Without a levels manager the level counts as 1, so the panels choose the notice nf0002,
    // which they use up to level 3.
    return levels ? levels->CurrentLevel() : 1;
}

std::shared_ptr<Common::CommonInstrument> CNewsPanelModule::GetInstrumentByIdentifier(const QString& id) const
{
    auto storage = GetProvider<Common::InstrumentsStorage>();
    return storage ? storage->GetInstrumentByIdentifier(id) : nullptr;
}

Components::NewsPanel* CNewsPanelModule::FindViewer(const Components::NewsPanel* panel) const
{
    return FindPanel(reinterpret_cast<ZQ_WPARAM>(panel));
}

// The number from the message is compared with the addresses of live panels and is not
// dereferenced before it matches. Zero or the address of a deleted panel gives null, which the
// message handlers answer with 1.
Components::NewsPanel* CNewsPanelModule::FindPanel(ZQ_WPARAM p1) const
{
    if (!p1)
        return nullptr;
    for (const auto& panel : m_panels) {
        if (panel && reinterpret_cast<ZQ_WPARAM>(panel.data()) == p1)
            return panel.data();
    }
    return nullptr;
}

// Returns a copy of the live pointers, so a caller may delete panels while walking it even though
// each deletion shrinks m_panels. The copied pointers do not turn null by themselves, so the
// result is for immediate use.
std::vector<Components::NewsPanel*> CNewsPanelModule::Panels() const
{
    std::vector<Components::NewsPanel*> panels;
    for (const auto& panel : m_panels) {
        if (panel)
            panels.push_back(panel.data());
    }
    return panels;
}

// The second instrument plays no part in the lookup; ZqWindowComponentShowGraphNews passes the
// same one twice.
std::shared_ptr<Components::NewsFinanceIndicator> CNewsPanelModule::FindIndicator(
    const coreNameInstrument& instrument, const coreNameInstrument&) const
{
    auto it = m_indicators.find(KeyOf(instrument));
    return it == m_indicators.end() ? nullptr : it->second;
}

// Data messages name an object and not an instrument, so the map's key is no help: each indicator
// is asked in turn whether the object is its own, and the first that says yes is returned.
std::shared_ptr<Components::NewsFinanceIndicator> CNewsPanelModule::FindIndicator(const void* object) const
{
    for (const auto& entry : m_indicators) {
        if (entry.second->ContaintsIndicator(object))
            return entry.second;
    }
    return nullptr;
}

void CNewsPanelModule::AddNewsIndicator(const coreInfoCreateIndicator& info)
{
    const QString key = KeyOf(info.baseName);
    // One indicator is kept for a name: a second announcement of the same name changes nothing
    // until DeleteNewsIndicator has removed the first.
    if (m_indicators.count(key))
        return;
    auto indicator = std::make_shared<Components::NewsFinanceIndicator>(info);
    ShowLogInfo(LogTypeInfo, LogLevel1,
        QStringLiteral("CNewsPanelModule::AddNewsIndicator: news series 0x%1 of %2")
            .arg(quintptr(info.indicatorItem), 0, 16)
            .arg(key));
    // The entry is stored before the panels attach, so a data message that arrives during
    // AddViewer can already be routed to the indicator.
    m_indicators[key] = indicator;
    for (Components::NewsPanel* panel : Panels()) {
        if (panel->GetInstrumentName() == key)
            panel->SetNewsFinanceIndicator(indicator);
    }
}

void CNewsPanelModule::DeleteNewsIndicator(const coreInfoCreateIndicator& info)
{
    const QString key = KeyOf(info.baseName);
    // The panels let go before the map does: the last holder unsubscribes from both items, and
    // it goes after the entry (see ForgetIndicators).
    DetachPanels(key);
    std::shared_ptr<Components::NewsFinanceIndicator> gone;
    auto it = m_indicators.find(key);
    if (it != m_indicators.end()) {
        gone = std::move(it->second);
        m_indicators.erase(it);
    }
}

// The empty pointer makes each matching panel leave its indicator, give up its shared hold and
// clear its titles. Panels of other instruments are untouched.
void CNewsPanelModule::DetachPanels(const QString& key)
{
    for (Components::NewsPanel* panel : Panels()) {
        if (panel->GetInstrumentName() == key)
            panel->SetNewsFinanceIndicator({});
    }
}

void CNewsPanelModule::ENewsSelectedOnGraph(const ZQEvent& event)
{
    if (!event.data || event.length <= 0)
        return;
    // A length of 3 means three whole title records, so 3 times the record size is copied. Copying
    // also gives the panels aligned titles wherever the event's data lies.
    std::vector<NewsfeedModule::CNewsDataPointTitle> titles(static_cast<size_t>(event.length));
    std::memcpy(static_cast<void*>(titles.data()), event.data, titles.size() * sizeof titles[0]);
    for (Components::NewsPanel* panel : Panels())
        panel->SelectCurrentNewsByTitles(titles);
}

// Only the map is emptied here: a panel holds its indicator through its own shared pointer, so a
// series on display stays alive until the panel lets go.
void CNewsPanelModule::OnLevelChanged(int, int newLevel)
{
    if (newLevel <= 1)
        ForgetIndicators();
}

int CNewsPanelModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

// 3066, 3081, 5006, 5007, 5008, 5010 and every other id without a row answer 0.
MessageTable CNewsPanelModule::BuildMessages()
{
    using P1 = ZQ_WPARAM;
    using P2 = ZQ_LPARAM;
    // The lambdas drop the arguments their handler has no use for, while MessageTable::On binds a
    // member function directly, also one that takes a typed record. Saving and loading a desktop
    // are answered with 1 and touch no state.
    return {
        { CORE_UPDATE_DPA, [this](P1 p1, P2) { return CoreUpdateDpa(p1); } },
        { CORE_SAVE_DESKTOP, [](P1, P2) { return 1; } },
        { CORE_LOAD_DESKTOP, [](P1, P2) { return 1; } },
        { CORE_REBUILD_DPA, [this](P1 p1, P2 p2) { return CoreRebuildDpa(p1, p2); } },
        { CORE_RENAME_DPA, [this](P1 p1, P2) { return CoreRenameDpa(p1); } },
        MessageTable::On(CORE_MWINDOW_SESSION_CLOSE, this, &CNewsPanelModule::CoreMWindowSessionClose),
        MessageTable::On(MWI_LEVEL_CHANGED, this, &CNewsPanelModule::MWILevelChanged),
        MessageTable::On(ZQ_WINDOW_COMPONENT_CREATE, this, &CNewsPanelModule::ZqWindowComponentCreate),
        { ZQ_WINDOW_COMPONENT_DELETE, [this](P1 p1, P2) { return ZqWindowComponentDelete(p1); } },
        { ZQ_WINDOW_COMPONENT_RESIZE, [this](P1 p1, P2) { return ZqWindowComponentResize(p1); } },
        { ZQ_WINDOW_COMPONENT_TAKE_FOCUS, [this](P1 p1, P2) { return ZqWindowComponentTakeFocus(p1); } },
        { ZQ_WINDOW_COMPONENT_SHOW, [this](P1 p1, P2) { return ZqWindowComponentShow(p1); } },
        MessageTable::On(ZQ_WINDOW_COMPONENT_GET_UNAME, this, &CNewsPanelModule::ZqWindowComponentGetUName),
        MessageTable::On(
            ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS, this, &CNewsPanelModule::ZqWindowComponentShowGraphNews),
        MessageTable::On(ZQ_WINDOW_COMPONENT_RENAME_DPA, this, &CNewsPanelModule::ZqWindowComponentRenameDpa),
    };
}

int CNewsPanelModule::DoCoreReciveEvent(const ZQEvent& event)
{
    // The record is packed: its fields are read into values first.
    const int code = event.code;
    const void* data = event.data;
    // This code is tested before the check for null data because ENewsSelectedOnGraph makes its
    // own check of data and length.
    if (code == kNewsSelectedOnGraph) {
        ENewsSelectedOnGraph(event);
        return 0;
    }
    if (!data || (code != ZQ_NEWS_INDICATOR_ADDED && code != ZQ_NEWS_INDICATOR_DELETED))
        return 0;
    // The record is copied out first, so its fields can be read whatever the address of the
    // event's data. A deleted event removes the series whatever its action says; an added event
    // removes it on action 1, adds it on action 0 and does nothing on another value.
    auto info = std::make_unique<coreInfoCreateIndicator>();
    std::memcpy(static_cast<void*>(info.get()), data, sizeof *info);
    // The news module announces a deletion with 3215 just before the item goes: the indicator
    // lets go of it then, so nothing reads the freed series.
    if (code == ZQ_NEWS_INDICATOR_DELETED || info->action == 1)
        DeleteNewsIndicator(*info);
    else if (info->action == 0)
        AddNewsIndicator(*info);
    return 0;
}

// Here p1 is the address of a record, and the subscriber object inside it selects the indicator.
// The answer is 1 when the record is null or the object belongs to no tracked indicator, and 0
// once the update was passed on.
int CNewsPanelModule::CoreUpdateDpa(ZQ_WPARAM p1)
{
    const auto* data = reinterpret_cast<const coreCoreUpdateDpaData*>(p1);
    if (!data)
        return 1;
    void* object = data->subscriberObject;
    // The shared pointer keeps the indicator alive through the call, even if the update leads to
    // its removal from the map.
    auto indicator = FindIndicator(object);
    if (!indicator)
        return 1;
    indicator->UpdateDpa(object, *data);
    return 0;
}

// Unlike in CoreUpdateDpa, p1 is the object itself and the record comes in p2.
int CNewsPanelModule::CoreRebuildDpa(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    void* object = reinterpret_cast<void*>(p1);
    auto indicator = FindIndicator(object);
    const auto* rebuild = reinterpret_cast<const coreRebuildDpa*>(p2);
    if (!indicator || !rebuild)
        return 1;
    indicator->RebuildDpa(object, *rebuild);
    return 0;
}

int CNewsPanelModule::CoreRenameDpa(ZQ_WPARAM p1)
{
    void* object = reinterpret_cast<void*>(p1);
    auto indicator = FindIndicator(object);
    if (!indicator)
        return 1;
    indicator->RenameDpa(object);
    return 0;
}

// Takes the same two steps as the destructor, in the same order, but the module lives on and can
// accept new panels and series afterwards.
int CNewsPanelModule::CoreMWindowSessionClose()
{
    DropPanels();
    ForgetIndicators();
    return 0;
}

// Has each panel choose its notice again from CurrentLevel. Releasing the series at a low level is
// the work of OnLevelChanged, which the levels manager's signal calls.
int CNewsPanelModule::MWILevelChanged()
{
    for (Components::NewsPanel* panel : Panels())
        panel->OnLevelChanged();
    return 0;
}

// Qt clears the QPointers to an object before it emits destroyed, so when that signal leads here
// the dying panel's entry is already null and is removed with no need to know which panel it was.
void CNewsPanelModule::ForgetPanels()
{
    m_panels.erase(std::remove_if(m_panels.begin(), m_panels.end(),
                       [](const QPointer<Components::NewsPanel>& panel) { return panel.isNull(); }),
        m_panels.end());
}

// Each panel is deleted once: a panel that goes leaves the list through its destroyed signal.
void CNewsPanelModule::DropPanels()
{
    // The loop walks the copy from Panels, because each delete runs ForgetPanels and changes
    // m_panels underway.
    for (Components::NewsPanel* panel : Panels())
        delete panel;
    m_panels.clear();
}

int CNewsPanelModule::ZqWindowComponentCreate(zqwcCreateComponent* record)
{
    if (!record)
        return 1;
    auto* panel = new Components::NewsPanel(record->parentWindow);
    // With the module as the connection's context, Qt drops the connection when the module is
    // destroyed, so the lambda cannot run on a dead module.
    connect(panel, &QObject::destroyed, this, [this] { ForgetPanels(); });
    m_panels.emplace_back(panel);
    // The host receives the panel's pointer here; the other window component messages name the
    // panel by it in p1, where FindPanel looks it up.
    record->component = panel;
    panel->setVisible(true);
    return 0;
}

int CNewsPanelModule::ZqWindowComponentDelete(ZQ_WPARAM p1)
{
    Components::NewsPanel* panel = FindPanel(p1);
    if (!panel)
        return 1;
    delete panel;
    ForgetPanels();
    // The series outlive the last panel while the graph module still needs news. They are released
    // when no panel is left and NeedShowNews is false too.
    if (m_panels.empty() && !GetGraphModule()->NeedShowNews())
        ForgetIndicators();
    return 0;
}

int CNewsPanelModule::ZqWindowComponentResize(ZQ_WPARAM p1)
{
    Components::NewsPanel* panel = FindPanel(p1);
    if (!panel || !panel->parentWidget())
        return 1;
    // The panel takes its parent's whole size; a panel without a parent has nothing to follow and
    // the answer is 1.
    panel->resize(panel->parentWidget()->size());
    return 0;
}

int CNewsPanelModule::ZqWindowComponentTakeFocus(ZQ_WPARAM p1)
{
    Components::NewsPanel* panel = FindPanel(p1);
    if (!panel)
        return 1;
    panel->setFocus(Qt::OtherFocusReason);
    return 0;
}

int CNewsPanelModule::ZqWindowComponentShow(ZQ_WPARAM p1)
{
    Components::NewsPanel* panel = FindPanel(p1);
    if (!panel)
        return 1;
    panel->setVisible(true);
    return 0;
}

int CNewsPanelModule::ZqWindowComponentGetUName(zqwcNameCompUnicode* record)
{
    if (!record)
        return 1;
    FillUnicodeNameComponent(*record);
    return 0;
}

void CNewsPanelModule::FillUnicodeNameComponent(zqwcNameCompUnicode& record) const
{
    Common::FillComponentName(&record, QStringLiteral("NewsPanel"),
        QStringLiteral(":/NewsFinanceModuleIcon.png"), Common::FixedOverflow::Fill);
}

// Points a panel at the instrument of a chart. The record's instrument is copied first, and a null
// record or an unknown panel leaves everything as it was.
int CNewsPanelModule::ZqWindowComponentShowGraphNews(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    Components::NewsPanel* panel = FindPanel(p1);
    const auto* record = reinterpret_cast<const zqwcShowNews*>(p2);
    if (!panel || !record)
        return 1;
    panel->setFocus(Qt::OtherFocusReason);
    auto instrument = std::make_unique<coreNameInstrument>();
    std::memcpy(static_cast<void*>(instrument.get()), &record->firstInstrument, sizeof *instrument);
    // An untracked series gives null: the panel drops its old titles and waits. The name set next
    // lets AddNewsIndicator find the panel when the series is announced.
    panel->SetNewsFinanceIndicator(FindIndicator(*instrument, *instrument));
    panel->SetInstrumentName(KeyOf(*instrument));
    // The header is built from the instrument name, so it is refreshed after the name is set.
    panel->UpdateTitleViewer();
    return 0;
}

// Here p1 is an object that selects the indicator and p2 the instrument passed on to it, whereas
// CoreRenameDpa passes on the object alone.
int CNewsPanelModule::ZqWindowComponentRenameDpa(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    const auto* instrument = reinterpret_cast<const coreNameInstrument*>(p2);
    auto indicator = FindIndicator(reinterpret_cast<void*>(p1));
    if (!instrument || !indicator)
        return 1;
    indicator->RenameIndicators(*instrument);
    return 0;
}
