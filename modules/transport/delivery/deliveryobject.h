#pragma once

#include <QMutex>
#include <QObject>

#include <atomic>
#include <deque>
#include <memory>

class WorkEvent;

// The one receiver of the module's work events, living on the GUI thread. The worker threads'
// work waits in one queue, in the order it came, and reaches the GUI thread as one posted batch:
// work that comes while a batch waits or runs joins the queue without a post of its own. Work
// runs only while delivery is enabled; the rest is dropped when its turn comes.
class DeliveryObject : public QObject
{
    Q_OBJECT

public:
    DeliveryObject();
    ~DeliveryObject() override;

    static DeliveryObject* getInstance();
    // Queues on the instance, which owns the event from then on. Without an instance the event
    // is deleted.
    static void spostEvent(WorkEvent* event);
    void postEvent(WorkEvent* event);
    // Drops the queued work and the posted batch.
    void removePostedEvents();

    void setEnabled(bool enabled) { m_enabled.store(enabled); }
    bool isEnabled() const { return m_enabled.load(); }

protected:
    void customEvent(QEvent* event) override;

private:
    void run(WorkEvent& work) const;
    // Posts a batch unless one waits or runs; under m_mutex.
    void scheduleLocked();

    std::atomic<bool> m_enabled { false };
    QMutex m_mutex;
    std::deque<std::unique_ptr<WorkEvent>> m_queue;
    bool m_scheduled = false;
    bool m_running = false;
};
