#pragma once

// Price callbacks that a module subscribes at the dealing module's interface.

#include <any>
#include <functional>

constexpr unsigned CORE_CALLBACK_SUBSCRIBE = 3231;   // p1 coreSubscribeEvent*
constexpr unsigned CORE_CALLBACK_UNSUBSCRIBE = 3232; // p1 coreSubscribeEvent*, no callback

// Lives in the sender's call only, so it holds C++ objects rather than packed bytes.
struct coreSubscribeEvent
{
    std::any argument;
    std::function<int(std::any)> callback; // empty for an unsubscription
};
