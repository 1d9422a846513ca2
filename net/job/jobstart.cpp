#include "net/job/jobstart.h"

#include "net/client/socketsubject.h"

namespace Communication {

bool JobStart::DoWork()
{
    if (!IsControlTimePassed())
        return false;
    if (SocketSubject* subject = GetSocketSubject())
        subject->Start();
    return false;
}

} // namespace Communication
