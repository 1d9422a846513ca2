/*
 * Holds the subscribers of one event and passes a record to those whose mask fits, in the order
 * they subscribed.
 */
#include "core/events/csubscribeevents.h"

#include "api/corerecords.h"

void CSubscribeEvents::addSubscriber(int32_t mask, void* interfaceHandle, void* object)
{
    // A pair of interface and object is stored once; subscribing again changes nothing, and the
    // first mask stays.
    for (const CSubscribeItems& s : m_subscribers) {
        if (s.interfaceHandle == interfaceHandle && s.object == object)
            return;
    }
    m_subscribers.push_back({ mask, interfaceHandle, object });
}

void CSubscribeEvents::deleteInterface(void* interfaceHandle, void* object)
{
    for (auto it = m_subscribers.begin(); it != m_subscribers.end(); ++it) {
        if (it->interfaceHandle == interfaceHandle && it->object == object) {
            // Erasing invalidates the iterator, and no second match can exist, so the search ends
            // here.
            m_subscribers.erase(it);
            return;
        }
    }
}

void CSubscribeEvents::SendMessage(ZQEvent* record, const Deliver& deliver)
{
    record->event = this;
    // The delivery walks a snapshot, so a receiver that subscribes or unsubscribes
    // changes the next delivery, never the one in progress.
    const std::vector<CSubscribeItems> receivers = m_subscribers;
    for (const CSubscribeItems& s : receivers) {
        // Every bit of the mask must be set in kind: mask 6 takes kind 7 (7 & 6 = 6) but skips
        // kind 4 (4 & 6 = 4). Mask 0 takes everything, as -1 does.
        if (s.mask != -1 && (s.mask & record->kind) != s.mask)
            continue;
        // One record serves all receivers, so these two fields hold good only during the current
        // call.
        record->receiverInterface = s.interfaceHandle;
        record->receiverObject = s.object;
        deliver(s.interfaceHandle, record);
    }
}
