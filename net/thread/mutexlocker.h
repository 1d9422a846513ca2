#pragma once

namespace Communication {

class Mutex;

// Scoped lock over a Mutex; a null mutex makes every operation a no-op.
class MutexLocker
{
public:
    explicit MutexLocker(Mutex& mutex);
    explicit MutexLocker(Mutex* mutex);
    MutexLocker(const MutexLocker&) = delete;
    MutexLocker& operator=(const MutexLocker&) = delete;
    virtual ~MutexLocker();

    void Lock();
    void Unlock();

private:
    Mutex* m_mutex;
    bool m_locked = false;
};

} // namespace Communication
