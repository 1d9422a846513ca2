/*
 * Measures the whole seconds since the subject's last socket read and kills it when they exceed
 * the limit; with a limit of 240, 240 idle seconds still pass and 241 do not.
 */
#include "modules/gameserver/server/jobkeepalivecheck.h"

#include "net/client/socketsubject.h"

#include <ctime>

namespace Communication {

JobKeepAliveCheck::JobKeepAliveCheck(SocketSubject* subject, bool active)
    : SocketJob(subject, active)
{
}

bool JobKeepAliveCheck::DoWork()
{
    SocketSubject* subject = GetSocketSubject();
    if (!subject)
        return false;
    const auto idle = static_cast<unsigned long long>(std::time(nullptr) - subject->GetLastSocketReadTime());
    if (idle > m_limit)
        subject->Kill();
    return false;
}

} // namespace Communication
