#pragma once

#include "api/zqtypes.h"

class CModule;

namespace Msg {

// What the window clients share: the module, the message store's interface and the one named
// event a client raises.
class BaseWindowClient
{
public:
    explicit BaseWindowClient(CModule* module);

    CModule* GetModule() const { return m_module; }
    void* GetMsgStoreInterface();
    bool SubscribeEvents(const char* name);
    void* CoreEventGet(const char* name) const;
    void* GetEventHandler(const char* name);
    // 0 when the core took the event, 1 otherwise.
    int CoreEmitEvent(void* handle, int code, const char* name, void* data, int length) const;
    int RaiseEvent(int code, const char* name, void* data = nullptr, int length = 0);
    // The pointer the store writes through p2; null without a store.
    void* ShowWindow(const void* record, unsigned message);
    // The store's answer; 1 without a store.
    int HideWindow(unsigned message) { return Send(message, 0, 0); }
    int MoveWindow(unsigned message) { return Send(message, 0, 0); }

private:
    int Send(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

    CModule* m_module;
    void* m_event = nullptr;
    void* m_store = nullptr;
};

} // namespace Msg
