#include "framework/tips/messagelistwindowclient.h"

#include "framework/highlight/messagestorerecords.h"

namespace Msg {

MessageListWindowClient::MessageListWindowClient(CModule* module)
    : m_base(module)
{
}

int MessageListWindowClient::RiseEvent(int code)
{
    return m_base.RaiseEvent(code, MSG_WINDOW_EVENT);
}

void* MessageListWindowClient::ShowWindow(void* owner)
{
    return m_base.ShowWindow(owner, MSG_STORE_SHOW_MESSAGE_LIST_WINDOW);
}

int MessageListWindowClient::HideWindow()
{
    return m_base.HideWindow(MSG_STORE_HIDE_MESSAGE_LIST_WINDOWS);
}

int MessageListWindowClient::MoveWindow()
{
    return m_base.MoveWindow(MSG_STORE_UPDATE_MESSAGE_LIST_WINDOW_POSITIONS);
}

} // namespace Msg
