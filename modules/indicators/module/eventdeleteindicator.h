#pragma once

#include "api/corerecords.h"

#include <QEvent>

namespace events {

// Posted by a property form: drop the indicator of this (interface, item) pair.
class EventDeleteindicator : public QEvent
{
public:
    static constexpr int EventType = 2000;

    EventDeleteindicator(int type, const CORE_OBJECT_SYSTEM& system);

    const CORE_OBJECT_SYSTEM& GetSystem() const { return m_system; }

private:
    CORE_OBJECT_SYSTEM m_system;
};

} // namespace events
