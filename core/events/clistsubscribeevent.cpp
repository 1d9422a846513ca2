/*
 * Keeps one event object per name and answers the records with which modules look up, subscribe to
 * and query events. Requests to get or subscribe create a missing event, while the count and list
 * queries only search. Names are decoded the same way for storing and for searching, so equal
 * bytes find the same event.
 */
#include "core/events/clistsubscribeevent.h"

#include "api/corerecords.h"

#include <cstring>

namespace {
// Names arrive as local 8-bit text of at most 254 characters.
QString eventName(const char* name, size_t size)
{
    // strnlen stops at size, so a name without a terminator is cut there.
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

// Compares addresses only and never reads through handle, so a pointer that is no event can be
// tested too.
bool CListSubscribeEvent::isEvent(const void* handle) const
{
    for (BaseList* n = m_events.head(); n; n = n->next) {
        if (n->element == handle)
            return true;
    }
    return false;
}

// Whoever names an event first creates it, so subscribers and senders may come in either order and
// still share one object.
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
    // On entry count is the room in list, on return the number of entries written: room for 2 with
    // 3 subscribers fills the first two and returns 2.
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
