#pragma once

#include "api/linestudyrecords.h"

#include <QEvent>

namespace events {

// A deletion request posted to the module's delete receiver.
class EventDeleteLs : public QEvent
{
public:
    EventDeleteLs(int type, const coreDelLsFromModule& record)
        : QEvent(QEvent::Type(type))
        , m_record(record)
    {
    }
    coreDelLsFromModule& record() { return m_record; }

private:
    coreDelLsFromModule m_record;
};

} // namespace events
