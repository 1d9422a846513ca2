#include "net/thread/mutexlocker.h"

#include "net/thread/mutex.h"

namespace Communication {

MutexLocker::MutexLocker(Mutex& mutex)
    : m_mutex(&mutex)
{
    Lock();
}

MutexLocker::MutexLocker(Mutex* mutex)
    : m_mutex(mutex)
{
    Lock();
}

MutexLocker::~MutexLocker()
{
    Unlock();
}

// The locker remembers whether it holds the lock, so an explicit Unlock before the end of
// the scope does not unlock a second time.
void MutexLocker::Lock()
{
    if (m_mutex && !m_locked) {
        m_mutex->Lock();
        m_locked = true;
    }
}

void MutexLocker::Unlock()
{
    if (m_mutex && m_locked) {
        m_mutex->Unlock();
        m_locked = false;
    }
}

} // namespace Communication
