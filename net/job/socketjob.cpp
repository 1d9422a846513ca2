#include "net/job/socketjob.h"

#include "net/client/socketsubject.h"

namespace Communication {

SocketJob::SocketJob(SocketSubject* subject, bool active)
    : Job(subject, active)
    , m_socketSubject(subject)
{
}

} // namespace Communication
