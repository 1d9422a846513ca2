#pragma once

// What a module sends the message store to have it download a broker message by number.

#include <cstdint>

// The message store's interface triple.
constexpr const char* MSG_STORE_INTERFACE_TYPE = "MessageStoreComponent";
constexpr const char* MSG_STORE_INTERFACE_PROVIDER = "QUORVEL";
constexpr const char* MSG_STORE_INTERFACE_NAME = "MessageStore";

// p1: a MsgMessageToLoad; p2: 0. Answers 0 when the store takes the request.
constexpr unsigned MSG_PROVIDER_LOAD_MSG = 7522;

// The message store's kinds of message; -1 stands for none.
using MessageType = int32_t;
constexpr MessageType MessageTypeNone = -1;

#pragma pack(push, 1)

struct MsgMessageToLoad
{
    MessageType type;
    int32_t id;
    bool skipPolicy; // download even if the user ignores this kind
    bool reload;     // download even if already fetched
};
static_assert(sizeof(MsgMessageToLoad) == 10, "MsgMessageToLoad layout");

#pragma pack(pop)
