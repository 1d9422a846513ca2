/*
 * Ties the highlight store to the life of one module and to named events. Init subscribes and
 * loads the store, ProcessEvent turns account events into a change of user and game mode events
 * into switching groups on or off, and the destructor saves. The event interface and module
 * pointer given when subscribing are the pair by which ProcessEvent recognises its own events.
 */
#include "framework/highlight/basehighlightmanager.h"

#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/gamemoderecords.h"
#include "framework/highlight/highlightproperties.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace zq_common {

namespace {

// "DealingEvent": an account's data to be read again; data: the account record.
constexpr int kAccountReload = 16037;

// The dealing desk's account name at the name field of its account record.
QString AccountName(const ZQEvent& event)
{
    constexpr size_t offset = offsetof(zqdDealAccount, name);
    // The cast keeps the comparison signed, so a negative length is refused along with a record
    // that ends before the name.
    if (!event.data || event.length <= int32_t(offset))
        return QString();
    const char* name = static_cast<const char*>(event.data) + offset;
    // Bounded by both the bytes received and the field size, since the name may lack a terminator:
    // a record ending 4 bytes into the name yields at most 4 characters.
    const size_t room = std::min(size_t(event.length) - offset, sizeof(zqdDealAccount::name));
    return QString::fromLatin1(name, qsizetype(strnlen(name, room)));
}

} // namespace

// m_properties is declared before m_module and so is built first; it takes the parameter because
// the member is not set yet.
BaseHighlightManager::BaseHighlightManager(CModule* module)
    : m_properties(std::make_unique<HighlightProperties>(module))
    , m_module(module)
{
}

BaseHighlightManager::~BaseHighlightManager()
{
    m_properties->Save();
}

void BaseHighlightManager::Init()
{
    SubscribeEvents();
    m_properties->Load();
}

bool BaseHighlightManager::SubscribeEvents()
{
    // Stops at the first name that fails, leaving the later ones unsubscribed.
    return SubscribeEvent(ZQ_DEALING_EVENT_NAME) && SubscribeEvent(ZQ_GAME_MODE_EVENT)
        && SubscribeEvent(ZQ_COMPETITION_MODE_EVENT);
}

bool BaseHighlightManager::SubscribeEvent(const char* name)
{
    if (!m_module || !m_module->GetSendFunction())
        return false;
    return CCoreModuleWrapper().CoreEventSubscribe(
        QString::fromLatin1(name), m_module->GetEventInterface(), static_cast<void*>(m_module));
}

int BaseHighlightManager::ProcessEvent(const ZQEvent* event)
{
    // A null event or a missing module also counts as not addressed here.
    if (!event || !m_module || event->receiverInterface != m_module->GetEventInterface())
        return 1;
    if (event->receiverObject != static_cast<void*>(m_module))
        return 0;
    switch (event->code) {
    case ZqDealingAddAccount:
    case kAccountReload:
        m_properties->OnChangeUser(AccountName(*event));
        break;
    case ZqDealingDelAccount:
        // The empty user matches no table in the store, so no group is highlighted until the next
        // login.
        m_properties->OnChangeUser(QString());
        break;
    case ZQ_GAME_MODE_OFF:
        m_properties->SetGroupsEnabled(true);
        m_gameMode = false;
        break;
    case ZQ_GAME_MODE_ON:
        m_properties->SetGroupsEnabled(false);
        m_gameMode = true;
        break;
    default:
        break;
    }
    return 0;
}

bool BaseHighlightManager::IsGroupHighlight(const QString& name) const
{
    return m_properties->IsGroupHighlight(name);
}

} // namespace zq_common
