#pragma once

#include "net/job/job.h"

namespace Communication {

class ServerFactory;

// Writes the factory's counted events once their minute has passed, also when no further
// client comes to trigger it.
class JobFlushServerEvents : public Job
{
public:
    explicit JobFlushServerEvents(ServerFactory* factory);
    bool DoWork() override;

private:
    ServerFactory* m_factory;
};

} // namespace Communication
