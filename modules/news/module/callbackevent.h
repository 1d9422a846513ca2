#pragma once

#include <QEvent>

namespace NewsfeedModule {

class CNewsfeedModule;

// A call of a module member with two arguments, run later on the GUI thread.
class CallbackEvent : public QEvent
{
public:
    using Member = int (CNewsfeedModule::*)(int, int);
    static constexpr QEvent::Type EventType = QEvent::Type(1667);

    CallbackEvent(Member member, int first, int second)
        : QEvent(EventType)
        , m_member(member)
        , m_first(first)
        , m_second(second)
    {
    }
    // Calls the member on the module of this library; nothing without one.
    int Execute() const;

private:
    Member m_member;
    int m_first;
    int m_second;
};

} // namespace NewsfeedModule
