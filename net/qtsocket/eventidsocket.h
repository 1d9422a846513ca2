#pragma once

// The timer table of the event-driven socket: each record ties a Qt timer to one event id.

class QObject;

namespace Communication {

class oneEventSocket
{
public:
    oneEventSocket() = default;
    oneEventSocket(int timerId, int eventId, int interval)
        : timerId(timerId)
        , eventId(eventId)
        , interval(interval)
    {
    }
    void changeParam(int timer, int event, int ms)
    {
        timerId = timer;
        eventId = event;
        interval = ms;
    }

    int timerId = -1; // -1 while no Qt timer runs
    int eventId = -1; // -1 when free
    int interval = -1;
};

class eventIdSocket
{
public:
    static constexpr int kCapacity = 100;
    static constexpr int kMaxUsed = 99;

    explicit eventIdSocket(QObject* owner)
        : m_owner(owner)
    {
    }
    ~eventIdSocket() { deleteAll(); }

    // Adds the event unless it is already listed, then starts every record's missing Qt timer.
    void AddTimer(int timerId, int eventId, int interval);
    void deleteEvent(int eventId);
    void deleteAll();
    // The event id of a Qt timer, -1 when the table does not know it.
    int eventForTimer(int timerId) const;
    bool contains(int eventId) const;
    int count() const { return m_count; }

private:
    QObject* m_owner;
    oneEventSocket m_events[kCapacity];
    int m_count = 0;
};

} // namespace Communication
