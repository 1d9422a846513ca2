#pragma once

#include "core/events/csubscribeevents.h"
#include "core/lists/celist.h"
#include "framework/module/messagetable.h"

#include <functional>

struct coreGetEvents;
struct coreSubscribeEvents;
struct coreEventsInfo;

// The core's named events, in order of creation; they live until the core goes.
class CListSubscribeEvent
{
public:
    CSubscribeEvents* findEvent(const char* name) const;
    bool isEvent(const void* handle) const;
    void getEvent(coreGetEvents& record);
    void addSubscribe(coreSubscribeEvents& record);
    void getCountSubsriber(coreEventsInfo* record) const;
    void getSubscriberForEvent(coreEventsInfo* record) const;

    // Hands an emitted event to one subscriber interface.
    using Deliver = std::function<void(void* subscriberInterface, ZQEvent* record)>;
    // The event messages (subscribe, unsubscribe, get, emit, the subscribers' count and list)
    // answered on this list; an emitted event goes to its subscribers through `deliver`.
    MessageTable Messages(Deliver deliver);

private:
    CSubscribeEvents* getOrCreate(const char* name);

    CEList m_events;
};
