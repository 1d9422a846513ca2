#pragma once

#include "framework/tips/basewindowclient.h"

struct ZQEvent;

namespace Msg {

// The module's side of the message store's message list window.
class MessageListWindowClient
{
public:
    explicit MessageListWindowClient(CModule* module);

    bool SubscribeEvents() { return true; }
    void ProcessEvent(const ZQEvent*) { }
    int RiseEvent(int code);
    // The list window (its widget); null when the store opened none.
    void* ShowWindow(void* owner);
    int HideWindow();
    int MoveWindow();

private:
    BaseWindowClient m_base;
};

} // namespace Msg
