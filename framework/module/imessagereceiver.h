#pragma once

#include "api/corerecords.h"

// An object that takes named event records.
class IMessageReceiver
{
public:
    virtual ~IMessageReceiver() = default;
    virtual void OnMessageReceived(const ZQEvent* event) = 0;
};
