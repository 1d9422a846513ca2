#pragma once

#include "api/mainwindowrecords.h"

#include <QEvent>

namespace Transport {

// A copy of one loading-indicator record for the module's status-bar receiver.
class UpdateStatusBarEvent : public QEvent
{
public:
    static constexpr QEvent::Type Type = static_cast<QEvent::Type>(1999);

    explicit UpdateStatusBarEvent(const mwiUpdateStatusBar& record)
        : QEvent(Type)
        , m_record(record)
    {
    }
    const mwiUpdateStatusBar& record() const { return m_record; }

private:
    mwiUpdateStatusBar m_record;
};

} // namespace Transport
