#include "modules/gamedealing/server/requests/cquerywork.h"

#include "modules/gamedealing/server/requests/clistquery.h"

namespace QueryThread {

void CQueryWork::Terminate()
{
    m_stop = true;
    wait();
}

void CQueryWork::run()
{
    while (!m_stop)
        m_list.RunFirst(10);
}

} // namespace QueryThread
