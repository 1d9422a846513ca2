#pragma once

#include "net/job/socketjob.h"

#include <atomic>

namespace Communication {

// Kills its connection once nothing was read from it for longer than the limit.
class JobKeepAliveCheck : public SocketJob
{
public:
    JobKeepAliveCheck(SocketSubject* subject, bool active);

    void SetLimit(unsigned seconds) { m_limit = seconds; }
    unsigned GetLimit() const { return m_limit; }
    bool DoWork() override;

    static constexpr unsigned DefaultLimit = 240;

private:
    std::atomic<unsigned> m_limit { DefaultLimit };
};

} // namespace Communication
