#pragma once

#include "net/job/clientjob.h"

namespace Communication {

// Keep-alive: due at the control time.
class JobHelloControl : public ClientJob
{
public:
    using ClientJob::ClientJob;
    bool DoWork() override;
};

} // namespace Communication
