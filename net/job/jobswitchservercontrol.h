#pragma once

#include "net/job/clientjob.h"

namespace Communication {

// Return to the first server once the control time has passed.
class JobSwitchServerControl : public ClientJob
{
public:
    using ClientJob::ClientJob;
    bool DoWork() override;
};

} // namespace Communication
