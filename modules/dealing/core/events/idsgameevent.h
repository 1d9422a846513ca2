#pragma once

#include <QEvent>

namespace events {

// Wakes the window's game-mode statistics session up.
class IdsGameEvent : public QEvent
{
public:
    static constexpr int EventType = 64029;

    IdsGameEvent()
        : QEvent(static_cast<QEvent::Type>(EventType))
    {
    }
};

} // namespace events
