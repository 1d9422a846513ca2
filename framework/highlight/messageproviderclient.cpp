/*
 * Sends the message store its requests through the module's send function, passing the address of
 * a record as the first parameter. Both requests need a module, a send function and a store, and
 * count an answer of 0 as success.
 */
#include "framework/highlight/messageproviderclient.h"

#include "framework/module/cmodule.h"

namespace Msg {

MessageProviderClient::MessageProviderClient(const CModule* module)
    : m_module(module)
{
}

// Only a store that was found is kept; after a null result the next call looks again. Const, hence
// the mutable m_store.
void* MessageProviderClient::Store() const
{
    // Looked up on first use: the store may register after this module.
    if (!m_store && m_module)
        m_store = m_module->GetInterface(QString::fromLatin1(MSG_STORE_INTERFACE_TYPE),
            QString::fromLatin1(MSG_STORE_INTERFACE_NAME), QString::fromLatin1(MSG_STORE_INTERFACE_PROVIDER));
    return m_store;
}

bool MessageProviderClient::Load(int id, MessageType type) const
{
    if (!m_module || !m_module->GetSendFunction())
        return false;
    void* store = Store();
    if (!store)
        return false;
    MsgMessageToLoad request;
    request.type = type;
    request.id = id;
    request.skipPolicy = false;
    request.reload = false;
    // The request is a local, so its address is good only until this function returns.
    return m_module->GetSendFunction()(store, MSG_PROVIDER_LOAD_MSG, reinterpret_cast<ZQ_WPARAM>(&request), 0)
        == 0;
}

bool MessageProviderClient::DelInfoAboutMessages(MsgInfoToDelete* request) const
{
    if (!m_module || !m_module->GetSendFunction())
        return false;
    void* store = Store();
    if (!store)
        return false;
    return m_module->GetSendFunction()(
               store, MSG_PROVIDER_DEL_INFO_ABOUT_MSG, reinterpret_cast<ZQ_WPARAM>(request), 0)
        == 0;
}

} // namespace Msg
