#pragma once

#include "api/corerecords.h"
#include "modules/transport/delivery/workevent.h"

// Sends one message without payload to one subscriber on the GUI thread.
class CSendMessge : public WorkEvent
{
public:
    CSendMessge(unsigned message, const CORE_OBJECT_SYSTEM& target);

    void doWork() override;
    unsigned message() const { return m_message; }
    const CORE_OBJECT_SYSTEM& target() const { return m_target; }

protected:
    // Messages to the module's own interface go to its own entry at once, the rest through the
    // core's send function.
    void doWorkEvent(ZQ_LPARAM p2);

private:
    unsigned m_message;
    CORE_OBJECT_SYSTEM m_target;
};
