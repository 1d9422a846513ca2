#pragma once

#include <memory>

namespace Communication {

// Abstract thread object: Do() is the body run on the new thread.
class Thread
{
public:
    Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    virtual ~Thread();

    virtual void Do() = 0;

    void StartThread();
    // Answers true when the thread has finished; the largest value waits without limit.
    bool Wait(unsigned long ms);
    // Forcible end, for emergencies only; the library itself never calls it.
    void StopThread();
    bool IsRunning() const;

    static void Sleep(unsigned long ms);

private:
    class ThreadIMPL;
    std::unique_ptr<ThreadIMPL> m_impl;
};

} // namespace Communication
