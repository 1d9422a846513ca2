/*
 * Declares a named event with its list of subscribers, which SendMessage walks to hand a record to
 * each matching one through a function supplied by the caller.
 */
#pragma once

#include "core/events/csubscribeitems.h"
#include "core/lists/baseitemelementforlist.h"

#include <QString>
#include <functional>
#include <vector>

struct ZQEvent;

// One named event; its address is the handle modules hold.
class CSubscribeEvents : public baseItemElementForList
{
public:
    // Delivers one record to one subscriber's interface (3114).
    using Deliver = std::function<void(void* interfaceHandle, ZQEvent* record)>;

    explicit CSubscribeEvents(const QString& name)
        : m_name(name)
    {
    }

    const QString& name() const { return m_name; }
    int subscriberCount() const { return int(m_subscribers.size()); }
    // Refers to the live list: adding or removing a subscriber can invalidate iterators into it.
    const std::vector<CSubscribeItems>& subscribers() const { return m_subscribers; }

    void addSubscriber(int32_t mask, void* interfaceHandle, void* object);
    void deleteInterface(void* interfaceHandle, void* object);
    // Writes the event and receiver fields of the caller's record, so record must not be null.
    void SendMessage(ZQEvent* record, const Deliver& deliver);

private:
    QString m_name;
    // In order of subscription, which is also the order of delivery.
    std::vector<CSubscribeItems> m_subscribers;
};
