#pragma once

#include "api/dataitemrecords.h"
#include "modules/transport/delivery/csendmessge.h"

// Whether an instrument's quotes flow, for one subscriber: 3059.
class CChangeCoreConnect : public CSendMessge
{
public:
    CChangeCoreConnect(const CORE_OBJECT_SYSTEM& target, const coreStateConnect& state);

    void doWork() override;
    const coreStateConnect& state() const { return m_state; }

private:
    coreStateConnect m_state;
};
