#pragma once

#include <QEvent>

namespace events {

// 64025: the dealing window stops its session for the reason.
class LoginErrorEvent : public QEvent
{
public:
    explicit LoginErrorEvent(int reason)
        : QEvent(static_cast<QEvent::Type>(64025))
        , m_reason(reason)
    {
    }
    int GetReason() const { return m_reason; }

private:
    int m_reason;
};

} // namespace events
