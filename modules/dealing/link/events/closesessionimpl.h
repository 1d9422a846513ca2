#pragma once

#include <QEvent>
#include <QString>

namespace events {

// The dealing window closes its session for the reason, then switches game mode with the two
// texts.
class CloseSessionImpl : public QEvent
{
public:
    static constexpr int EventType = 64030;

    CloseSessionImpl(int reason, const QString& first, const QString& second)
        : QEvent(static_cast<QEvent::Type>(EventType))
        , m_reason(reason)
        , m_first(first)
        , m_second(second)
    {
    }
    int GetReason() const { return m_reason; }
    const QString& GetFirst() const { return m_first; }
    const QString& GetSecond() const { return m_second; }

private:
    int m_reason;
    QString m_first;
    QString m_second;
};

} // namespace events
