#pragma once

#include "net/job/socketjob.h"

namespace GameServerModule {

// Writes a connection's posted text on every pass of the job manager.
class JobFlushPosted : public Communication::SocketJob
{
public:
    using SocketJob::SocketJob;
    bool DoWork() override;
};

} // namespace GameServerModule
