/*
 * Keeps the dealing windows in one list and answers the window component's messages from it. A
 * message arrives at ReceiveMessageWrap, the table built in the constructor picks the handler, and
 * the handler turns the raw parameters into pointers. Window addresses that come from outside are
 * looked up in the list before they are used, so a stale one is refused or ignored. The list stays
 * in creation order, which decides the active window and which window answers first when several
 * could. Sessions are reached through their windows and are not stored here.
 */
#include "modules/dealing/module/componentmanager.h"

#include "api/coremessages.h"
#include "api/dealingrecords.h"
#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/module/cmodule.h"
#include "framework/module/componentname.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/dealingwindowcomponent.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/frontend/sidepanel/forminformation.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/messageparams.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// The study actions the shell reports (3581), by their event value: the names the session tells
// the server.
const char* const kStudyActions[] = { "ShowNewsOnC1", "ShowNewsOnC2", "ShowNewsOnC3", "ShowNewsOnC4",
    "ShowNewsOnC5", "ShowNewsOnC6", "ShowNewsOnC7", "ShowNewsOnC8", "ShowNewsOnC9", "ShowNewsOnC10",
    "ShowNewsOnC11", "DrawLineG", "ShowCandle", "DrawLineF", "NewShowInd1", "NewShowInd2", "NewShowInd3",
    "NewShowInd4", "NewShowInd5", "NewShowInd6", "NewShowInd7", "NewShowInd8", "AddComponent" };

} // namespace

// The rows built here are bound to this object's address, so the manager has to stay where it was
// constructed for as long as messages can arrive.
ComponentManager::ComponentManager()
    : m_messages(BuildMessages())
{
}

ComponentManager::~ComponentManager()
{
    clear();
}

// Any message without a row (5005 resize and 5009 focus among them) answers 0: a window follows
// its frame through the frame's layout.
MessageTable ComponentManager::BuildMessages()
{
    using T = MessageTable;
    MessageTable table("ComponentManager");
    table.Add(std::vector<MessageTable::Row> {
        T::On(CORE_LOAD_REQUEST, this, &ComponentManager::CoreLoadRequest),
        T::On(CORE_SAVE_REQUEST, this, &ComponentManager::CoreSaveRequest),
        T::On(MWI_AUTO_LEVEL_SWITCH, this, &ComponentManager::MwiAutoLevelSwitchMessage),
        T::On(ZQTR_CHANGE_QUOTE, this, &ComponentManager::ZqtrChangeQuote),
        T::On(ZQ_WINDOW_COMPONENT_CREATE, this, &ComponentManager::ZqWindowComponentCreate),
        T::On(ZQ_WINDOW_COMPONENT_DELETE, this, &ComponentManager::ZqWindowComponentDelete),
        T::On(ZQ_WINDOW_COMPONENT_SHOW, this, &ComponentManager::ZqWindowComponentShow),
        T::On(ZQ_WINDOW_COMPONENT_ENABLE_HIDE_CAPTION, this,
            &ComponentManager::ZqWindowComponentEnableHideCaption),
        T::On(ZQ_WINDOW_COMPONENT_GET_UNAME, this, &ComponentManager::ZqWindowComponentGetUName),
        T::On(STORE_AUTOSALES_BANNER, this, &ComponentManager::StoreAutosalesBanner),
        T::On(PROP_PROPERTY_CHANGE_DATA, this, &ComponentManager::PropertyChangeData),
    });
    return table;
}

// Without a module or its send function nothing is registered and m_interface stays null. Passing
// `this` makes the manager the component's object, so it must outlive the registration.
void ComponentManager::CreateInterface(void* moduleHandle)
{
    if (!GetModule() || !GetModule()->GetSendFunction())
        return;
    m_interface = CCoreModuleWrapper().CoreAddInterface(
        kDealingWindowType, kDealingWindowProvider, kDealingWindowName, moduleHandle, this);
}

// The object parameter is ignored because the rows already carry the manager they belong to.
int ComponentManager::ReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

// Load and save differ only in the flag. The window is checked against the registry before it is
// touched, and 1 is returned if it is unknown or if the node or module is missing. The XML wrapper
// lives only for this call, so a window must not keep its address.
int ComponentManager::Serialize(CWidgetIdsStandart* window, const coreSzNode* node, bool load)
{
    if (!window || !node || !IsExist(window) || !m_module)
        return 1;
    CXMLWorkData data(m_module->GetCoreHandle(), node->serializer, node->node, m_module->GetSendFunction());
    window->Serialize(&data, load);
    return 0;
}

int ComponentManager::CoreLoadRequest(ZQ_WPARAM window, ZQ_LPARAM node)
{
    return Serialize(
        IdsModule::Param<CWidgetIdsStandart>(window), IdsModule::Param<const coreSzNode>(node), true);
}

int ComponentManager::CoreSaveRequest(ZQ_WPARAM window, ZQ_LPARAM node)
{
    return Serialize(
        IdsModule::Param<CWidgetIdsStandart>(window), IdsModule::Param<const coreSzNode>(node), false);
}

// The new window goes back to the caller through record->component, while the registry keeps the
// pointer that owns it.
int ComponentManager::ZqWindowComponentCreate(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* record = IdsModule::Param<zqwcCreateComponent>(p1);
    if (!record)
        return 1;
    try {
        auto window = std::make_unique<CWidgetIdsStandart>(record->parentWindow, m_module);
        window->setVisible(true);
        // The unique_ptr still owns the window while the list grows: if push_back throws, the
        // window is freed and the caller gets 1. Only after the list holds the pointer is it
        // released.
        m_windows.push_back(window.get());
        record->component = window.release();
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

int ComponentManager::ZqWindowComponentDelete(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* window = IdsModule::Param<CWidgetIdsStandart>(p1);
    const auto found = std::find(m_windows.begin(), m_windows.end(), window);
    if (!window || found == m_windows.end())
        return 0;
    // The entry leaves the list before the delete, so code that runs during destruction no longer
    // finds the window, and a call to Forget then changes nothing. A second delete message for the
    // same address also ends harmlessly with 0.
    m_windows.erase(found);
    delete window;
    return 0;
}

int ComponentManager::ZqWindowComponentShow(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* window = IdsModule::Param<CWidgetIdsStandart>(p1);
    if (IsExist(window))
        window->setVisible(true);
    return 0;
}

// The caption may not be hidden.
int ComponentManager::ZqWindowComponentEnableHideCaption(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (p1) {
        const int32_t no = 0;
        std::memcpy(IdsModule::Param<void>(p1), &no, sizeof no);
    }
    return 0;
}

// The property pages of a window are applied nowhere: only the record and its window are
// checked.
int ComponentManager::PropertyChangeData(ZQ_WPARAM p1, ZQ_LPARAM)
{
    const auto* change = IdsModule::Param<const PROPERTY_CHANGE>(p1);
    if (!change || !change->page || !change->object)
        return 1;
    return IsExist(static_cast<const CWidgetIdsStandart*>(change->object)) ? 0 : 1;
}

// The first window whose session holds the instrument takes the quote, and the search stops there.
// The answer is 0 whether or not a window was found.
int ComponentManager::ZqtrChangeQuote(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    auto* item = IdsModule::Param<instruments::Item>(p1);
    const auto* quote = IdsModule::Param<const zqtrUpdateQuote>(p2);
    if (!m_module || !m_module->IsEventsEnabled() || !item || !quote)
        return 0;
    for (CWidgetIdsStandart* window : m_windows)
        if (window->GetIdsObject() && window->GetIdsObject()->GetInstruments().IsExistObject(item)) {
            // The item gets its quote first, so the window already sees the new price when it is
            // told.
            item->SetQuote(quote);
            window->ChangeQuote(item);
            break;
        }
    return 0;
}

void ComponentManager::ShowExternalLink(unsigned short id) const
{
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
        [](const CWidgetIdsStandart* window) { return window->IsLogIn(); });
    if (found != m_windows.end())
        (*found)->StartShowExternalLinkProcess(id);
}

int ComponentManager::GetCountWorkingIds() const
{
    return int(std::count_if(m_windows.begin(), m_windows.end(),
        [](const CWidgetIdsStandart* window) { return window->IsLogIn(); }));
}

// The count is read as the capacity of entries and then overwritten with the number filled. With
// count 2 and three logged-in windows, the first two are written and count stays 2; with no
// entries array it becomes 0.
void ComponentManager::GetListWorkingIds(zqdListDealAccount* list) const
{
    if (!list)
        return;
    const int capacity = list->count;
    list->count = 0;
    for (const CWidgetIdsStandart* window : m_windows)
        if (window->IsLogIn() && list->count < capacity && list->entries)
            window->FillZqDealingData(&list->entries[list->count++]);
}

// Compares addresses only and never dereferences the argument, so it may be asked about a window
// that is already gone.
bool ComponentManager::IsExist(const CWidgetIdsStandart* window) const
{
    return window && std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

bool ComponentManager::IsExistIdsObject(const void* session) const
{
    return FindIdsObject(session) != nullptr;
}

// The argument is only compared as an address; the pointer returned comes from a live window, so
// callers should go on with that one.
CIdsObject* ComponentManager::FindIdsObject(const void* session) const
{
    if (!session)
        return nullptr;
    for (CWidgetIdsStandart* window : m_windows)
        if (static_cast<const void*>(window->GetIdsObject()) == session)
            return window->GetIdsObject();
    return nullptr;
}

CWidgetIdsStandart* ComponentManager::FindWindow(const CIdsObject* session) const
{
    // The null test matters here: a window may have no session, and a null argument would
    // otherwise match it.
    for (CWidgetIdsStandart* window : m_windows)
        if (session && window->GetIdsObject() == session)
            return window;
    return nullptr;
}

// The oldest surviving window is the active one. With windows A, B and C, deleting A makes B
// active, while C remains the last added.
CWidgetIdsStandart* ComponentManager::GetActiveIdsWidget() const
{
    return m_windows.empty() ? nullptr : m_windows.front();
}

// Null means either that there is no window or that the first one has no session yet.
CIdsObject* ComponentManager::GetActiveIdsObject() const
{
    return m_windows.empty() ? nullptr : m_windows.front()->GetIdsObject();
}

CWidgetIdsStandart* ComponentManager::GetLastAddedIdsWidget() const
{
    return m_windows.empty() ? nullptr : m_windows.back();
}

bool ComponentManager::IsComponentQuote(const instruments::Item* item) const
{
    return std::any_of(m_windows.begin(), m_windows.end(), [item](const CWidgetIdsStandart* window) {
        return window->GetIdsObject() && window->GetIdsObject()->GetInstruments().IsExistObject(item);
    });
}

void ComponentManager::CheckLevelChange(const mwiCheckItemLevel* record) const
{
    for (CWidgetIdsStandart* window : m_windows)
        if (!window->CheckLevelChange(record))
            return;
}

void ComponentManager::StartDelaySwitchLevel(void* handle, mwiCheckItemLevel* record) const
{
    for (CWidgetIdsStandart* window : m_windows)
        window->DelayCheckLevelChange(handle, record);
}

// Only the first window's session is told, whatever other windows exist.
int ComponentManager::MwiAutoLevelSwitchMessage(ZQ_WPARAM p1, ZQ_LPARAM)
{
    const auto value = static_cast<long long>(p1);
    CIdsObject* session = m_windows.empty() ? nullptr : m_windows.front()->GetIdsObject();
    // The value is compared as a signed number, so a negative one cannot index the table. The 23
    // names take values 0 to 22: 11 gives "DrawLineG", 22 gives "AddComponent", and 23 is answered
    // with 1.
    if (!session || value < 0 || value >= static_cast<long long>(std::size(kStudyActions)))
        return 1;
    session->NotifyAboutStudyAction(QString::fromLatin1(kStudyActions[value]));
    return 0;
}

// The loop walks the live list, so a window must not create or delete windows from inside this
// call.
void ComponentManager::StartGameMode()
{
    for (CWidgetIdsStandart* window : m_windows)
        window->StartGameMode();
}

void ComponentManager::StopGameMode()
{
    for (CWidgetIdsStandart* window : m_windows)
        window->StopGameMode();
}

// Drops the pointer without deleting it, since the caller's side destroys the window. An unknown
// address leaves the list as it was.
void ComponentManager::Forget(const CWidgetIdsStandart* window)
{
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), window), m_windows.end());
}

void ComponentManager::clear()
{
    std::vector<CWidgetIdsStandart*> windows;
    // The list is emptied before the first delete. A destructor that calls back, for instance into
    // Forget, then works on an empty m_windows and cannot invalidate the loop below.
    windows.swap(m_windows);
    for (CWidgetIdsStandart* window : windows)
        delete window;
}

int ComponentManager::ZqWindowComponentGetUName(ZQ_WPARAM p1, ZQ_LPARAM)
{
    const QString name = GetModule() ? GetModule()->tr("EX0396") : QString();
    return Common::FillComponentName(
        IdsModule::Param<zqwcNameCompUnicode>(p1), name, QStringLiteral(":/idmpict.png"));
}

// Only the first window shows the banner; 1 is returned when there is no record, no window or no
// form to put it on.
int ComponentManager::StoreAutosalesBanner(ZQ_WPARAM p1, ZQ_LPARAM)
{
    const auto* banner = IdsModule::Param<const MsgStoreBanner>(p1);
    if (!banner || m_windows.empty() || !m_windows.front()->GetFormInformation())
        return 1;
    m_windows.front()->GetFormInformation()->SetImage(Common::FixedUtf16Text(banner->path));
    return 0;
}
