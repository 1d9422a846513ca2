#pragma once

#include "api/zqtypes.h"

namespace IdsModule {

// The record a message parameter points to; null for 0.
template <class T> T* Param(ZQ_WPARAM p)
{
    return reinterpret_cast<T*>(p);
}

} // namespace IdsModule
