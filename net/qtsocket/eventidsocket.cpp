#include "net/qtsocket/eventidsocket.h"

#include <QObject>

namespace Communication {

void eventIdSocket::AddTimer(int timerId, int eventId, int interval)
{
    if (!contains(eventId) && m_count < kMaxUsed)
        m_events[m_count++] = oneEventSocket(timerId, eventId, interval);
    for (int i = 0; i < m_count; ++i) {
        if (m_events[i].timerId == -1 && m_owner)
            m_events[i].timerId = m_owner->startTimer(m_events[i].interval);
    }
}

void eventIdSocket::deleteEvent(int eventId)
{
    for (int i = 0; i < m_count; ++i) {
        if (m_events[i].eventId != eventId)
            continue;
        if (m_events[i].timerId != -1 && m_owner)
            m_owner->killTimer(m_events[i].timerId);
        m_events[i] = m_events[m_count - 1];
        m_events[--m_count] = oneEventSocket();
        return;
    }
}

void eventIdSocket::deleteAll()
{
    for (int i = 0; i < m_count; ++i) {
        if (m_events[i].timerId != -1 && m_owner)
            m_owner->killTimer(m_events[i].timerId);
        m_events[i] = oneEventSocket();
    }
    m_count = 0;
}

int eventIdSocket::eventForTimer(int timerId) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_events[i].timerId == timerId)
            return m_events[i].eventId;
    }
    return -1;
}

bool eventIdSocket::contains(int eventId) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_events[i].eventId == eventId)
            return true;
    }
    return false;
}

} // namespace Communication
