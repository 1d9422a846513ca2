/*
 * Carries window requests and events from a client to the message store and the core. Requests go
 * through Send, which finds the store on first use and calls the module's send function; events go
 * through RaiseEvent, which looks up the event handle and then emits. Both lookups are cached once
 * they succeed.
 */
#include "framework/tips/basewindowclient.h"

#include "framework/highlight/messagestorerecords.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"

namespace Msg {

BaseWindowClient::BaseWindowClient(CModule* module)
    : m_module(module)
{
}

void* BaseWindowClient::GetMsgStoreInterface()
{
    // Send calls the send function unchecked, relying on this test: without a module or function
    // the store stays null.
    if (!m_store && m_module && m_module->GetSendFunction())
        m_store = CCoreModuleWrapper().CoreGetInterface(
            MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    return m_store;
}

bool BaseWindowClient::SubscribeEvents(const char* name)
{
    if (!m_module)
        return false;
    return CCoreModuleWrapper().CoreEventSubscribe(
        QString::fromLatin1(name), m_module->GetEventInterface(), m_module);
}

void* BaseWindowClient::CoreEventGet(const char* name) const
{
    return CCoreModuleWrapper().CoreEventGet(QString::fromLatin1(name));
}

void* BaseWindowClient::GetEventHandler(const char* name)
{
    // The handle is kept whatever name comes later, so one object serves one event name.
    if (!m_event)
        m_event = CoreEventGet(name);
    return m_event;
}

int BaseWindowClient::CoreEmitEvent(void* handle, int code, const char* name, void* data, int length) const
{
    if (!handle || !m_module)
        return 1;
    return CCoreModuleWrapper().CoreEmitEvent(
               handle, code, name, data, length, m_module->GetEventInterface(), m_module)
        ? 0
        : 1;
}

int BaseWindowClient::RaiseEvent(int code, const char* name, void* data, int length)
{
    return CoreEmitEvent(GetEventHandler(name), code, name, data, length);
}

int BaseWindowClient::Send(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    void* store = GetMsgStoreInterface();
    if (!store)
        return 1;
    return m_module->GetSendFunction()(store, message, p1, p2);
}

void* BaseWindowClient::ShowWindow(const void* record, unsigned message)
{
    // Stays null if Send stops early or the store writes nothing.
    void* result = nullptr;
    Send(message, reinterpret_cast<ZQ_WPARAM>(record), reinterpret_cast<ZQ_LPARAM>(&result));
    return result;
}

} // namespace Msg
