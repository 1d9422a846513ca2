#pragma once

#include "net/job/socketjob.h"

namespace Communication {

// Calls the subject's Start() on every pass while active, once its control time has passed.
class JobStart : public SocketJob
{
public:
    using SocketJob::SocketJob;
    bool DoWork() override;
};

} // namespace Communication
