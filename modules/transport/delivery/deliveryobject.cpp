#include "modules/transport/delivery/deliveryobject.h"
#include "modules/transport/context/linkmodulestate.h"

#include "modules/transport/delivery/workevent.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_instanceMutex;
DeliveryObject* g_instance = nullptr;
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
    if (event)
        QCoreApplication::postEvent(this, event);
}

void DeliveryObject::removePostedEvents()
{
    QCoreApplication::removePostedEvents(this, WorkEvent::Type);
}

void DeliveryObject::customEvent(QEvent* event)
{
    if (!m_enabled.load() || event->type() != WorkEvent::Type)
        return;
    WorkEvent* work = static_cast<WorkEvent*>(event);
    if (!work->precondition())
        return;
    // Nothing thrown by the work may leave the event loop.
    try {
        work->doWork();
    } catch (const std::exception& e) {
        LinkModuleState::Log(1, 4, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        LinkModuleState::Log(1, 4, QStringLiteral("DeliveryObject::customEvent"));
    }
}
