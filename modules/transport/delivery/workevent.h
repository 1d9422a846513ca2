#pragma once

#include <QEvent>
#include <memory>

// Work done on the GUI thread for a worker thread: built with copies of its data on the worker,
// posted to the delivery object, run and deleted there.
class WorkEvent : public QEvent
{
public:
    static constexpr QEvent::Type Type = static_cast<QEvent::Type>(1000);

    WorkEvent()
        : QEvent(Type)
    {
    }
    virtual void doWork() = 0;
    virtual bool precondition() const { return true; }
};

// A work event that owns one object and deletes it with itself.
template <class T> class WorkEventWithMessage : public WorkEvent
{
public:
    explicit WorkEventWithMessage(T* message)
        : m_message(message)
    {
    }
    T* message() const { return m_message.get(); }

private:
    std::unique_ptr<T> m_message;
};
