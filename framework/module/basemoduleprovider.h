#pragma once

#include "api/zqtypes.h"

// Base of every long-lived service object a module registers with its module object.
class BaseModuleProvider
{
public:
    virtual ~BaseModuleProvider() = default;
    // Answers the messages the module object routes to this kind of service.
    virtual int ProcessTheMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
};
