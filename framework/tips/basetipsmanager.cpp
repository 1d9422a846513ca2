#include "framework/tips/basetipsmanager.h"

#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/cmodule.h"
#include "framework/tips/tipswindowclient.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QWidget>

namespace MsgGui {

BaseTipsManager::BaseTipsManager(CModule* module, std::shared_ptr<Msg::TipsWindowClient> client)
    : m_module(module)
    , m_client(std::move(client))
{
}

bool BaseTipsManager::CanPoint(const MessageDesc& desc)
{
    if (!desc.pointed)
        return false;
    // QML items are matched by class name: the framework links no Qt Quick.
    return desc.classType == QWidgetClass ? desc.pointed->isWidgetType()
                                          : desc.pointed->inherits("QQuickItem");
}

void BaseTipsManager::ShowTips(QWidget*)
{
    if (!m_module || !m_client)
        return;
    auto levels = m_module->GetProvider<levels::LevelsManager>();
    if (!levels)
        return;
    for (const MessageDesc& desc : GetWindowDescList(levels->CurrentLevel())) {
        if (!CanPoint(desc))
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
    m_width = width;
    m_height = height;
}

void* BaseTipsManager::GetMsgStoreInterface()
{
    if (!m_store)
        m_store = CCoreModuleWrapper().CoreGetInterface(
            MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    return m_store;
}

} // namespace MsgGui
