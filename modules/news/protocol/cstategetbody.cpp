/*
 * Runs one body request on top of the history request: the base sends it and watches for its end,
 * while this class clears the reader before the start and hands the finished body to the client.
 */
#include "modules/news/protocol/cstategetbody.h"

#include "modules/news/client/newsbaseclient.h"
#include "modules/news/protocol/cbodyjob.h"
#include "modules/news/protocol/creaditembody.h"
#include "modules/news/protocol/replyclass.h"

namespace NewsfeedModule {

void CStateGetBody::Start(CStateWork* predecessor)
{
    if (m_reader)
        m_reader->StartWork();
    CStateGetHist::Start(predecessor);
}

int CStateGetBody::DoWork(const Communication::Buffer& line)
{
    const int result = CStateGetHist::DoWork(line);
    // A body line's own result is dropped; the base's result counts for "BAD" and "." lines.
    return isBad(line) || isPoint(line) ? result : 0;
}

void CStateGetBody::Restart()
{
    CStateGetHist::Restart();
    m_stopFirst = true;
}

void CStateGetBody::OnPoint()
{
    // The base frees the job only after this call, so its id is still there to go with the body.
    auto* reader = dynamic_cast<CReadItemBody*>(m_reader);
    auto* job = dynamic_cast<CBodyJob*>(m_job.get());
    if (reader && job)
        m_client.SetBody(job->GetId(), reader->GetBody());
}

} // namespace NewsfeedModule
