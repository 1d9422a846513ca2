/*
 * Wraps Qt's recursive mutex and counts the threads blocked on it.
 */
#include "net/thread/mutex.h"

#include <QRecursiveMutex>

namespace Communication {

class Mutex::MutexIMPL
{
public:
    QRecursiveMutex mutex;
};

Mutex::Mutex()
    : m_impl(new MutexIMPL)
{
}

Mutex::~Mutex() = default;

void Mutex::Lock()
{
    // The holder's own relock succeeds here, so it never counts as a waiter.
    if (m_impl->mutex.tryLock())
        return;
    ++m_waiting;
    m_impl->mutex.lock();
    --m_waiting;
}

void Mutex::Unlock()
{
    m_impl->mutex.unlock();
}

} // namespace Communication
