#include "core/events/clistsubscribeevent.h"

#include "api/corerecords.h"
#include "api/eventmessages.h"

#include <cstring>

namespace {
// Names arrive as local 8-bit text of at most 254 characters.
QString eventName(const char* name, size_t size)
{
    return QString::fromLocal8Bit(name, int(strnlen(name, size)));
}
} // namespace

CSubscribeEvents* CListSubscribeEvent::findEvent(const char* name) const
{
    const QString wanted = eventName(name, 255);
    for (BaseList* n = m_events.head(); n; n = n->next) {
        auto* e = static_cast<CSubscribeEvents*>(n->element);
        if (e->name() == wanted)
            return e;
    }
    return nullptr;
}

bool CListSubscribeEvent::isEvent(const void* handle) const
{
    for (BaseList* n = m_events.head(); n; n = n->next) {
        if (n->element == handle)
            return true;
    }
    return false;
}

CSubscribeEvents* CListSubscribeEvent::getOrCreate(const char* name)
{
    CSubscribeEvents* e = findEvent(name);
    if (!e) {
        e = new CSubscribeEvents(eventName(name, 255));
        m_events.addOne(e);
    }
    return e;
}

void CListSubscribeEvent::getEvent(coreGetEvents& record)
{
    record.event = getOrCreate(record.name);
}

void CListSubscribeEvent::addSubscribe(coreSubscribeEvents& record)
{
    CSubscribeEvents* e = getOrCreate(record.name);
    record.event = e;
    e->addSubscriber(record.mask, record.subscriberInterface, record.subscriberObject);
}

void CListSubscribeEvent::getCountSubsriber(coreEventsInfo* record) const
{
    record->count = 0;
    if (CSubscribeEvents* e = findEvent(record->name))
        record->count = e->subscriberCount();
}

void CListSubscribeEvent::getSubscriberForEvent(coreEventsInfo* record) const
{
    CSubscribeEvents* e = findEvent(record->name);
    if (!e || record->count == 0 || !record->list)
        return;
    const int capacity = record->count;
    record->count = 0;
    for (const CSubscribeItems& s : e->subscribers()) {
        if (record->count >= capacity)
            break;
        record->list[record->count].m_if = s.interfaceHandle;
        record->list[record->count].m_object = s.object;
        ++record->count;
    }
}

MessageTable CListSubscribeEvent::Messages(Deliver deliver)
{
    using P1 = ZQ_WPARAM;
    using P2 = ZQ_LPARAM;
    return {
        { CORE_EVENT_SUBSCRIBE,
            [this](P1 p1, P2) {
                if (auto* r = reinterpret_cast<coreSubscribeEvents*>(p1))
                    addSubscribe(*r);
                return 0;
            } },
        { CORE_EVENT_UNSUBSCRIBE,
            [this](P1 p1, P2 p2) {
                auto* who = reinterpret_cast<CORE_OBJECT_SYSTEM*>(p2);
                void* event = reinterpret_cast<void*>(p1);
                if (event && who && isEvent(event))
                    static_cast<CSubscribeEvents*>(event)->deleteInterface(who->m_if, who->m_object);
                return 0;
            } },
        { CORE_EVENT_GET,
            [this](P1 p1, P2) {
                if (auto* r = reinterpret_cast<coreGetEvents*>(p1))
                    getEvent(*r);
                return 0;
            } },
        { CORE_EMIT_EVENT,
            [this, deliver](P1 p1, P2 p2) {
                void* event = reinterpret_cast<void*>(p1);
                auto* r = reinterpret_cast<ZQEvent*>(p2);
                if (!event || !r || !isEvent(event))
                    return 0;
                static_cast<CSubscribeEvents*>(event)->SendMessage(r, deliver);
                return 0;
            } },
        { CORE_GET_COUNT_EVENT_SUBSCRIBERS,
            [this](P1 p1, P2) {
                if (auto* r = reinterpret_cast<coreEventsInfo*>(p1))
                    getCountSubsriber(r);
                return 0;
            } },
        { CORE_GET_LIST_EVENT_SUBSCRIBERS,
            [this](P1 p1, P2) {
                if (auto* r = reinterpret_cast<coreEventsInfo*>(p1))
                    getSubscriberForEvent(r);
                return 0;
            } },
    };
}
