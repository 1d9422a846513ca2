/*
 * Ties one core data item to the viewer. A derived class sets the handle and the array and calls
 * Subscribe; Update then sends changes on to its virtual handlers by kind, and the destructor
 * gives the subscription back.
 */
#include "modules/newsviewer/indicators/abstractindicator.h"

#include "api/dataitemmessages.h"
#include "api/datapointrecords.h"
#include "modules/newsviewer/context/newsviewercontext.h"

#include <cstring>

namespace Components {

AbstractIndicator::AbstractIndicator()
{
    std::memset(static_cast<void*>(&m_exData), 0, sizeof m_exData);
}

AbstractIndicator::~AbstractIndicator()
{
    NewsViewerContext* module = NewsViewerContext::Instance();
    // Only a subscription that succeeded is undone, so an object that never subscribed asks
    // nothing of the core here.
    if (m_subscribed && module)
        module->GetCoreModuleWrapper()->CoreDelWindowComponent(this, m_handle);
}

bool AbstractIndicator::Update(const coreCoreUpdateDpaData& data)
{
    switch (data.update.kind) {
    case 0:
        return UpdateLast(data);
    case 1:
        return UpdateAll(data);
    case 2:
        return UpdateProperties(data);
    default:
        return false;
    }
}

bool AbstractIndicator::Subscribe()
{
    NewsViewerContext* module = NewsViewerContext::Instance();
    if (!m_handle || !module)
        return false;
    m_subscribed = module->GetCoreModuleWrapper()->CoreAddWindowComponent(this, m_handle);
    return m_subscribed;
}

bool AbstractIndicator::FetchExName()
{
    NewsViewerContext* module = NewsViewerContext::Instance();
    if (!m_array || !module || !module->GetSendFunction())
        return false;
    // The core gets a pointer to m_exData, so the name must be in place before the send; a result
    // of 0 counts as success.
    std::memcpy(m_exData.name, m_array->name.name, sizeof m_exData.name);
    return module->GetSendFunction()(module->GetCoreHandle(), CORE_GET_EXNAME_DPA,
               reinterpret_cast<ZQ_WPARAM>(m_handle), reinterpret_cast<ZQ_LPARAM>(&m_exData))
        == 0;
}

} // namespace Components
