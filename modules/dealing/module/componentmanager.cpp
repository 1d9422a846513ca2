#include "modules/dealing/module/componentmanager.h"

#include "api/coremessages.h"
#include "api/dealingrecords.h"
#include "api/propertymessages.h"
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
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

void ComponentManager::CreateInterface(void* moduleHandle)
{
    if (!GetModule() || !GetModule()->GetSendFunction())
        return;
    m_interface = CCoreModuleWrapper().CoreAddInterface(
        kDealingWindowType, kDealingWindowProvider, kDealingWindowName, moduleHandle, this);
}

int ComponentManager::Serialize(CWidgetIdsStandart* window, const coreSzNode* node, bool load)
{
    if (!window || !node || !IsExist(window) || !m_module)
        return 1;
    CXMLWorkData data(m_module->GetCoreHandle(), node->serializer, node->node, m_module->GetSendFunction());
    window->Serialize(&data, load);
    return 0;
}

ComponentManager::~ComponentManager()
{
    clear();
}

int ComponentManager::ReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    switch (message) {
    case MWI_AUTO_LEVEL_SWITCH:
        return MwiAutoLevelSwitch(int(p1));
    case CORE_LOAD_REQUEST:
        return Serialize(
            reinterpret_cast<CWidgetIdsStandart*>(p1), reinterpret_cast<const coreSzNode*>(p2), true);
    case CORE_SAVE_REQUEST:
        return Serialize(
            reinterpret_cast<CWidgetIdsStandart*>(p1), reinterpret_cast<const coreSzNode*>(p2), false);
    // Property changes come with the information panel.
    case PROP_PROPERTY_CHANGE_DATA:
        return 1;
    case STORE_AUTOSALES_BANNER:
        return StoreAutosalesBanner(reinterpret_cast<const void*>(p1));
    case ZQTR_CHANGE_QUOTE:
        return ZqtrChangeQuote(
            reinterpret_cast<instruments::Item*>(p1), reinterpret_cast<const zqtrUpdateQuote*>(p2));
    case ZQ_WINDOW_COMPONENT_CREATE:
        return ZqWindowComponentCreate(reinterpret_cast<void*>(p1));
    case ZQ_WINDOW_COMPONENT_DELETE:
        return ZqWindowComponentDelete(reinterpret_cast<CWidgetIdsStandart*>(p1));
    case ZQ_WINDOW_COMPONENT_SHOW: {
        auto* window = reinterpret_cast<CWidgetIdsStandart*>(p1);
        if (IsExist(window))
            window->setVisible(true);
        return 0;
    }
    case ZQ_WINDOW_COMPONENT_ENABLE_HIDE_CAPTION:
        if (p1) {
            const int32_t no = 0;
            std::memcpy(reinterpret_cast<void*>(p1), &no, sizeof no);
        }
        return 0;
    case ZQ_WINDOW_COMPONENT_GET_UNAME:
        return ZqWindowComponentGetUName(reinterpret_cast<zqwcNameCompUnicode*>(p1));
    default:
        return 0;
    }
}

int ComponentManager::ZqWindowComponentCreate(void* p1)
{
    auto* record = static_cast<zqwcCreateComponent*>(p1);
    if (!record)
        return 1;
    try {
        auto window = std::make_unique<CWidgetIdsStandart>(record->parentWindow, m_module);
        window->setVisible(true);
        m_windows.push_back(window.get());
        record->component = window.release();
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

int ComponentManager::ZqWindowComponentDelete(CWidgetIdsStandart* window)
{
    const auto found = std::find(m_windows.begin(), m_windows.end(), window);
    if (!window || found == m_windows.end())
        return 0;
    m_windows.erase(found);
    delete window;
    return 0;
}

int ComponentManager::ZqtrChangeQuote(instruments::Item* item, const zqtrUpdateQuote* quote)
{
    if (!m_module || !m_module->IsEventsEnabled() || !item || !quote)
        return 0;
    for (CWidgetIdsStandart* window : m_windows)
        if (window->GetIdsObject() && window->GetIdsObject()->GetInstruments().IsExistObject(item)) {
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

bool ComponentManager::IsExist(const CWidgetIdsStandart* window) const
{
    return window && std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

bool ComponentManager::IsExistIdsObject(const void* session) const
{
    return FindIdsObject(session) != nullptr;
}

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
    for (CWidgetIdsStandart* window : m_windows)
        if (session && window->GetIdsObject() == session)
            return window;
    return nullptr;
}

CWidgetIdsStandart* ComponentManager::GetActiveIdsWidget() const
{
    return m_windows.empty() ? nullptr : m_windows.front();
}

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

// The study actions the shell reports, by their event value.
int ComponentManager::MwiAutoLevelSwitch(int value) const
{
    static const char* const kActions[] = { "ShowNewsOnC1", "ShowNewsOnC2", "ShowNewsOnC3", "ShowNewsOnC4",
        "ShowNewsOnC5", "ShowNewsOnC6", "ShowNewsOnC7", "ShowNewsOnC8", "ShowNewsOnC9", "ShowNewsOnC10",
        "ShowNewsOnC11", "DrawLineG", "ShowCandle", "DrawLineF", "NewShowInd1", "NewShowInd2", "NewShowInd3",
        "NewShowInd4", "NewShowInd5", "NewShowInd6", "NewShowInd7", "NewShowInd8", "AddComponent" };
    CIdsObject* session = m_windows.empty() ? nullptr : m_windows.front()->GetIdsObject();
    if (!session)
        return 1;
    if (value >= 0 && value < int(std::size(kActions)))
        session->NotifyAboutStudyAction(QString::fromLatin1(kActions[value]));
    return 0;
}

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

void ComponentManager::Forget(const CWidgetIdsStandart* window)
{
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), window), m_windows.end());
}

void ComponentManager::clear()
{
    std::vector<CWidgetIdsStandart*> windows;
    windows.swap(m_windows);
    for (CWidgetIdsStandart* window : windows)
        delete window;
}

int ComponentManager::ZqWindowComponentGetUName(zqwcNameCompUnicode* record) const
{
    const QString name = GetModule() ? GetModule()->tr("EX0396") : QString();
    return Common::FillComponentName(record, name, QStringLiteral(":/idmpict.png"));
}

int ComponentManager::StoreAutosalesBanner(const void* record) const
{
    if (!record || m_windows.empty() || !m_windows.front()->GetFormInformation())
        return 1;
    const auto* banner = static_cast<const MsgStoreBanner*>(record);
    m_windows.front()->GetFormInformation()->SetImage(Common::FixedUtf16Text(banner->path));
    return 0;
}
