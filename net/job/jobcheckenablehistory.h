#pragma once

#include "net/job/clientjob.h"

namespace Communication {

// Calls the client's StartHistory() on every pass while active.
class JobCheckEnableHistory : public ClientJob
{
public:
    using ClientJob::ClientJob;
    bool DoWork() override;
};

} // namespace Communication
