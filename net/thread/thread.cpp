/*
 * Runs the owner's Do() on a QThread whose run() calls back into the owner, and lets other threads
 * join or end it.
 */
#include "net/thread/thread.h"

#include <QDeadlineTimer>
#include <QThread>
#include <climits>

namespace Communication {

class Thread::ThreadIMPL : public QThread
{
public:
    explicit ThreadIMPL(Thread& owner)
        : m_owner(owner)
    {
    }

protected:
    void run() override
    {
        // Nothing may leave the thread entry.
        try {
            m_owner.Do();
        } catch (...) {
            qWarning("Thread: the thread's work ended on an exception");
        }
    }

private:
    Thread& m_owner;
};

Thread::Thread()
    : m_impl(new ThreadIMPL(*this))
{
}

Thread::~Thread()
{
    // Derived destructors must join first: by now their members are gone, while Do() may still be
    // using them.
    if (m_impl->isRunning()) {
        m_impl->terminate();
        // terminate() can return before the thread has ended, and destroying a running QThread
        // aborts the program.
        m_impl->wait();
    }
}

void Thread::StartThread()
{
    m_impl->start(QThread::InheritPriority);
}

bool Thread::Wait(unsigned long ms)
{
    // With a 32-bit unsigned long, the cast below would make this a finite wait of about 49.7
    // days.
    if (ms == ULONG_MAX)
        return m_impl->wait(QDeadlineTimer(QDeadlineTimer::Forever));
    return m_impl->wait(QDeadlineTimer(static_cast<qint64>(ms)));
}

void Thread::StopThread()
{
    m_impl->terminate();
    QThread::yieldCurrentThread();
}

bool Thread::IsRunning() const
{
    return m_impl->isRunning();
}

void Thread::Sleep(unsigned long ms)
{
    QThread::msleep(ms);
}

} // namespace Communication
