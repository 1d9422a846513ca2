#pragma once

#include <cstdint>

// One subscriber of a named event.
struct CSubscribeItems
{
    int32_t mask; // -1 accepts every record
    void* interfaceHandle;
    void* object;
};
