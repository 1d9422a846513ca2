#pragma once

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

private:
    class MutexIMPL;
    std::unique_ptr<MutexIMPL> m_impl;
};

} // namespace Communication
