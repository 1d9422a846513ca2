#pragma once

#include "net/job/clientjob.h"

namespace Communication {

// The history list of a quote or history link: StartHistory() on every pass while active.
class JobCheckJobHistList : public ClientJob
{
public:
    using ClientJob::ClientJob;
    bool DoWork() override;
};

} // namespace Communication
