#pragma once

#include "net/job/job.h"

namespace Communication {

class SocketSubject;

// A job bound to a socket subject.
class SocketJob : public Job
{
public:
    SocketJob(SocketSubject* subject, bool active);

    SocketSubject* GetSocketSubject() const { return m_socketSubject; }

private:
    SocketSubject* m_socketSubject;
};

} // namespace Communication
