#include "net/job/jobstop.h"

#include "net/client/socketsubject.h"

namespace Communication {

bool JobStop::DoWork()
{
    if (SocketSubject* subject = GetSocketSubject())
        subject->Stop();
    return false;
}

} // namespace Communication
