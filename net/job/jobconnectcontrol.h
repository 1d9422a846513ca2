#pragma once

#include "net/job/clientjob.h"

namespace Communication {

// Watchdog: the connection did not come up before the control time.
class JobConnectControl : public ClientJob
{
public:
    using ClientJob::ClientJob;
    bool DoWork() override;
};

} // namespace Communication
