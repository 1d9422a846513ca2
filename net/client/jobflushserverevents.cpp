#include "net/client/jobflushserverevents.h"

#include "net/client/serverfactory.h"

namespace Communication {

JobFlushServerEvents::JobFlushServerEvents(ServerFactory* factory)
    : Job(factory, true)
    , m_factory(factory)
{
}

bool JobFlushServerEvents::DoWork()
{
    m_factory->FlushEvents();
    return false;
}

} // namespace Communication
