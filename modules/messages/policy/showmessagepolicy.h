#pragma once

#include "framework/highlight/messagestorerecords.h"

namespace Msg {

// Which kinds of message the user chose not to receive.
class ShowMessagePolicy
{
public:
    virtual ~ShowMessagePolicy() = default;
    virtual void Clear() = 0;
    virtual void SetShowMessageByType(MessageType type, bool ignore) = 0;
    virtual bool IsIgnoreMessageByType(MessageType type) const = 0;
    virtual bool CanIgnoreMessageByType(MessageType type) const = 0;
};

} // namespace Msg
