/*
 * Builds one status record for a link and sends it to the main window through the module's send
 * function, returning that function's answer.
 */
#include "modules/dealing/link/connectionstatus.h"

#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/link/dealingsession.h"

#include <algorithm>
#include <cstring>

namespace Ids {

ConnectionStatus::ConnectionStatus(
    void* mainWindow, const DealingSession& session, ConnectionStatusComponent component, TypeConnect link)
    : m_mainWindow(mainWindow)
    , m_session(session)
    , m_component(component)
    , m_link(link)
{
}

int ConnectionStatus::Update(const QString& address) const
{
    CModule* module = GetModule();
    const ZQ_SEND_MESSAGE send = module ? module->GetSendFunction() : nullptr;
    // Without a module or its send function the result is -1 too.
    if (!send || !m_mainWindow)
        return -1;
    mwiConnectionStatus record;
    // Zeroes fields not set below.
    std::memset(&record, 0, sizeof record);
    record.component = m_component;
    record.status = m_session.ServerIsConnect(m_link) ? 2 : 0;
    Common::SetFixedUtf16Text(static_cast<void*>(record.text), sizeof record.text / sizeof(char16_t), address,
        Common::FixedOverflow::Cut);
    // The record lives on this stack frame, so the receiver may use the pointer only during the
    // call.
    return send(m_mainWindow, MWI_SET_CONNECTION_STATUS, reinterpret_cast<ZQ_WPARAM>(&record), 0);
}

} // namespace Ids
