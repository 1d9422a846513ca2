#pragma once

#include <cstdint>

class CModule;

// The message store's kinds of stored messages.
enum MessageType : int32_t { MessageTypeNone = -1 };

constexpr unsigned MSG_PROVIDER_LOAD_MSG = 7522; // p1 MsgMessageToLoad*

#pragma pack(push, 1)
struct MsgMessageToLoad
{
    MessageType type;
    int32_t id;
    uint8_t reserved[2];
};
static_assert(sizeof(MsgMessageToLoad) == 10, "MsgMessageToLoad layout");
#pragma pack(pop)

namespace Msg {

// A module's client of the message store: it asks the store to show one of its stored messages.
class MessageProviderClient
{
public:
    explicit MessageProviderClient(const CModule* module)
        : m_module(module)
    {
    }

    // True when the store answered 0; false without a store or a send callback.
    bool Load(int id, MessageType type) const;

private:
    const CModule* m_module;
    mutable void* m_store = nullptr;
};

} // namespace Msg
