#pragma once

#include <QEvent>
#include <QPoint>

namespace events {

// The dealing window opens its popup menu at the point (window coordinates).
class QCustomEventPopup : public QEvent
{
public:
    static constexpr int EventType = 64017;

    explicit QCustomEventPopup(const QPoint& point)
        : QEvent(static_cast<QEvent::Type>(EventType))
        , m_point(point)
    {
    }
    QPoint GetPoint() const { return m_point; }

private:
    QPoint m_point;
};

} // namespace events
