/*
 * Passes the client to the base and keeps a typed, non-owning pointer.
 */
#include "net/job/clientjob.h"

#include "net/client/client.h"

namespace Communication {

ClientJob::ClientJob(Client* client, bool active)
    : SocketJob(client, active)
    , m_client(client)
{
}

} // namespace Communication
