/*
 * Numbers the messages for subscribing to named events, getting and emitting them, and counting or
 * listing their subscribers.
 */
#pragma once

// Messages of the core's named events.

constexpr unsigned CORE_EVENT_SUBSCRIBE = 3110;
constexpr unsigned CORE_EVENT_UNSUBSCRIBE = 3111;
constexpr unsigned CORE_EVENT_GET = 3112;
constexpr unsigned CORE_EMIT_EVENT = 3113;
constexpr unsigned CORE_RECIVE_EVENT = 3114;
constexpr unsigned CORE_GET_COUNT_EVENT_SUBSCRIBERS = 3212;
constexpr unsigned CORE_GET_LIST_EVENT_SUBSCRIBERS = 3213;
