#include "net/job/jobsend.h"

#include "net/client/socketsubject.h"

namespace Communication {

bool JobSend::DoWork()
{
    SocketSubject* subject = GetSocketSubject();
    return !subject || subject->FlushOutput();
}

} // namespace Communication
