#pragma once

#include "net/job/socketjob.h"

namespace Communication {

// Calls the subject's Stop() on every pass while active.
class JobStop : public SocketJob
{
public:
    using SocketJob::SocketJob;
    bool DoWork() override;
};

} // namespace Communication
