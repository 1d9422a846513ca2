#pragma once

#include "modules/transport/jobs/zqbasejob.h"

// Subscribes, drops or refreshes one instrument on the quote server.
class oneUnitCommand : public zqBaseJob
{
public:
    oneUnitCommand(const coreNameInstrument& key, TypeOpJob operation);

    const coreNameInstrument& key() const { return m_key; }

private:
    coreNameInstrument m_key;
};
