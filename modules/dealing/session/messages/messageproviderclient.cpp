#include "modules/dealing/session/messages/messageproviderclient.h"

#include "framework/module/cmodule.h"

namespace Msg {

bool MessageProviderClient::Load(int id, MessageType type) const
{
    if (!m_module || !m_module->GetSendFunction())
        return false;
    // Looked up on first use: the store may register after this module starts.
    if (!m_store)
        m_store = m_module->GetInterface(QStringLiteral("MessageStoreComponent"),
            QStringLiteral("MessageStore"), QStringLiteral("QUORVEL"));
    if (!m_store)
        return false;
    MsgMessageToLoad record {};
    record.type = type;
    record.id = id;
    return m_module->GetSendFunction()(
               m_store, MSG_PROVIDER_LOAD_MSG, reinterpret_cast<ZQ_WPARAM>(&record), 0)
        == 0;
}

} // namespace Msg
