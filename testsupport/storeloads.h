#pragma once

// The message store's download requests (7522) among a core's logged messages.

#include "framework/highlight/messagestorerecords.h"
#include "testsupport/messagelog.h"

#include <vector>

namespace ZqTest {

struct StoreLoad
{
    void* store;
    int type;
    int id;
};

// In the order they were sent; the log keeps their records once told to:
// copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad)).
inline std::vector<StoreLoad> StoreLoads(const std::vector<MessageLog::Message>& messages)
{
    std::vector<StoreLoad> loads;
    for (const MessageLog::Message& m : messages) {
        if (m.message != MSG_PROVIDER_LOAD_MSG || m.record.isEmpty())
            continue;
        const auto request = m.as<MsgMessageToLoad>();
        loads.push_back({ m.object, request.type, request.id });
    }
    return loads;
}

} // namespace ZqTest
