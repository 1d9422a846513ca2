#pragma once

#include "core/events/csubscribeevents.h"
#include "core/lists/celist.h"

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

private:
    CSubscribeEvents* getOrCreate(const char* name);

    CEList m_events;
};
