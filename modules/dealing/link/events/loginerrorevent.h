#pragma once

#include <QEvent>

namespace events {

// The dealing window stops its session for the reason.
class LoginErrorEvent : public QEvent
{
public:
    static constexpr int EventType = 64025;

    explicit LoginErrorEvent(int reason)
        : QEvent(static_cast<QEvent::Type>(EventType))
        , m_reason(reason)
    {
    }
    int GetReason() const { return m_reason; }

private:
    int m_reason;
};

} // namespace events
