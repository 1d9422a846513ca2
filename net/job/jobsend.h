#pragma once

#include "net/job/socketjob.h"

namespace Communication {

// Flushes the subject's output buffer; finished once it is empty or the link failed.
class JobSend : public SocketJob
{
public:
    using SocketJob::SocketJob;
    bool DoWork() override;
};

} // namespace Communication
