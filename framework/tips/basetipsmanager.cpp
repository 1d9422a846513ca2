/*
 * Shows the tips that a derived class lists for the user's current level and passes hide and count
 * requests on to the shared window client. Without a client, hiding reports 1 and the count is 0;
 * showing also needs a module and its levels provider, and does nothing otherwise.
 */
#include "framework/tips/basetipsmanager.h"

#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/cmodule.h"
#include "framework/tips/objectwindow.h"
#include "framework/tips/tipswindowclient.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QWidget>

namespace MsgGui {

BaseTipsManager::BaseTipsManager(CModule* module, std::shared_ptr<Msg::TipsWindowClient> client)
    : m_module(module)
    , m_client(std::move(client))
{
}

void BaseTipsManager::ShowTips(QWidget* widget)
{
    if (!m_module || !m_client)
        return;
    auto levels = m_module->GetProvider<levels::LevelsManager>();
    if (!levels)
        return;
    for (const MessageDesc& desc : GetWindowDescList(levels->CurrentLevel())) {
        // A tip whose object window cannot be created is skipped, and the remaining ones are still
        // shown.
        if (!CreateObjectWindow(desc.pointed, desc.classType, widget, desc.parent))
            continue;
        m_client->ShowWindow(desc.text, desc.number, m_width, m_height, desc.pointed, desc.classType,
            desc.parent, desc.pointer, desc.shift);
    }
}

int BaseTipsManager::HideTips()
{
    return m_client ? m_client->HideWindowsEvent() : 1;
}

int BaseTipsManager::GetOpenTipsCount() const
{
    return m_client ? m_client->GetOpenTipsWindowCount() : 0;
}

void BaseTipsManager::SetSize(int width, int height)
{
    // Used by the next ShowTips; this call does not resize windows already open.
    m_width = width;
    m_height = height;
}

void* BaseTipsManager::GetMsgStoreInterface()
{
    // Only a found interface is kept, so a failed lookup is tried again on the next call.
    if (!m_store)
        m_store = CCoreModuleWrapper().CoreGetInterface(
            MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    return m_store;
}

} // namespace MsgGui
