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
    m_impl->mutex.lock();
}

void Mutex::Unlock()
{
    m_impl->mutex.unlock();
}

} // namespace Communication
