#pragma once

#include <atomic>
#include <memory>

namespace Communication {

// A recursive mutex: the thread that holds it may lock it again and must unlock as often.
class Mutex
{
public:
    Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;
    virtual ~Mutex();

    void Lock();
    void Unlock();
    // True while another thread is blocked in Lock(), so that a loop taking the mutex again
    // and again can let it through.
    bool HasWaiters() const { return m_waiting.load(std::memory_order_relaxed) > 0; }

private:
    class MutexIMPL;
    std::unique_ptr<MutexIMPL> m_impl;
    std::atomic<int> m_waiting { 0 };
};

} // namespace Communication
