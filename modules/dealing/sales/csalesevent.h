#pragma once

#include <QEvent>

namespace events {

// A fired prompt on its way to the GUI thread: the message, its kind, and the scenario and
// firing it came from.
class CSalesEvent : public QEvent
{
public:
    static constexpr QEvent::Type SalesEventType = QEvent::Type(1020);

    CSalesEvent(int messageId, int messageType, int scenario, unsigned serial)
        : QEvent(SalesEventType)
        , m_messageId(messageId)
        , m_messageType(messageType)
        , m_scenario(scenario)
        , m_serial(serial)
    {
    }

    int GetMessageId() const { return m_messageId; }
    int GetMessageType() const { return m_messageType; }
    int GetScenario() const { return m_scenario; }
    unsigned GetSerial() const { return m_serial; }

private:
    int m_messageId;
    int m_messageType;
    int m_scenario;
    unsigned m_serial;
};

} // namespace events
