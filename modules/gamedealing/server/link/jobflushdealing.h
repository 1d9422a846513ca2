#pragma once

#include "net/job/socketjob.h"

namespace Communication {

// Writes a dealing link's posted bytes on every pass of the job manager.
class JobFlushDealing : public SocketJob
{
public:
    using SocketJob::SocketJob;
    bool DoWork() override;
};

} // namespace Communication
