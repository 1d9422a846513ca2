#pragma once

#include "framework/highlight/messagestorerecords.h"

class CModule;

namespace Msg {

// Asks the message store to download and show a message it knows by number.
class MessageProviderClient
{
public:
    explicit MessageProviderClient(const CModule* module);

    // True when the store took the request; false without a store or a send function.
    bool Load(int id, MessageType type) const;
    // Has the store forget that the request's numbers were fetched; true when it did.
    bool DelInfoAboutMessages(MsgInfoToDelete* request) const;

private:
    void* Store() const;

    const CModule* m_module;
    mutable void* m_store = nullptr;
};

} // namespace Msg
