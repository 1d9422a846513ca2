#pragma once

#include "net/job/clientjob.h"

namespace Communication {

// Watchdog: no data arrived before the control time.
class JobDataControl : public ClientJob
{
public:
    using ClientJob::ClientJob;
    bool DoWork() override;
};

} // namespace Communication
