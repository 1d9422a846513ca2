#include "modules/transport/delivery/deliveryobject.h"
#include "modules/transport/context/linkmodulestate.h"

#include "modules/transport/delivery/workevent.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {
QMutex g_instanceMutex;
DeliveryObject* g_instance = nullptr;

const QEvent::Type kBatch = QEvent::Type(QEvent::registerEventType());
} // namespace

DeliveryObject::DeliveryObject()
{
    QMutexLocker lock(&g_instanceMutex);
    g_instance = this;
}

DeliveryObject::~DeliveryObject()
{
    QMutexLocker lock(&g_instanceMutex);
    if (g_instance == this)
        g_instance = nullptr;
}

DeliveryObject* DeliveryObject::getInstance()
{
    QMutexLocker lock(&g_instanceMutex);
    return g_instance;
}

void DeliveryObject::spostEvent(WorkEvent* event)
{
    QMutexLocker lock(&g_instanceMutex);
    if (g_instance)
        g_instance->postEvent(event);
    else
        delete event;
}

void DeliveryObject::postEvent(WorkEvent* event)
{
    if (!event)
        return;
    QMutexLocker lock(&m_mutex);
    m_queue.emplace_back(event);
    scheduleLocked();
}

void DeliveryObject::scheduleLocked()
{
    if (m_scheduled || m_running || m_queue.empty())
        return;
    m_scheduled = true;
    QCoreApplication::postEvent(this, new QEvent(kBatch));
}

void DeliveryObject::removePostedEvents()
{
    std::deque<std::unique_ptr<WorkEvent>> dropped;
    {
        QMutexLocker lock(&m_mutex);
        dropped.swap(m_queue);
        m_scheduled = false;
    }
    QCoreApplication::removePostedEvents(this, kBatch);
}

void DeliveryObject::customEvent(QEvent* event)
{
    if (event->type() != kBatch)
        return;
    size_t count = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_scheduled = false;
        if (m_running)
            return;
        m_running = true;
        count = m_queue.size();
    }
    // The work queued when the batch began; what comes meanwhile goes into the next batch, so
    // that paints and input get their turn between batches. One item at a time leaves the
    // queue, so that work that opens an event loop of its own keeps the order.
    for (; count > 0; --count) {
        std::unique_ptr<WorkEvent> work;
        {
            QMutexLocker lock(&m_mutex);
            if (m_queue.empty())
                break;
            work = std::move(m_queue.front());
            m_queue.pop_front();
        }
        run(*work);
    }
    QMutexLocker lock(&m_mutex);
    m_running = false;
    scheduleLocked();
}

void DeliveryObject::run(WorkEvent& work) const
{
    if (!m_enabled.load() || !work.precondition())
        return;
    // Nothing thrown by the work may leave the event loop.
    try {
        work.doWork();
    } catch (const std::exception& e) {
        LinkModuleState::Log(1, 4, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        LinkModuleState::Log(1, 4, QStringLiteral("DeliveryObject::customEvent"));
    }
}
