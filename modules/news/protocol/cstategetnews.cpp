/*
 * Asks the server for live news and lets the reader parse each line as it arrives. Items come back
 * through AddNews and go to the client with a last argument of false, where the history work
 * passes true.
 */
#include "modules/news/protocol/cstategetnews.h"

#include "modules/news/client/newsbaseclient.h"
#include "modules/news/protocol/cstate.h"

namespace NewsfeedModule {

void CStateGetNews::Start(CStateWork* predecessor)
{
    CStateWork::Start(predecessor);
    SendStart();
}

int CStateGetNews::DoWork(const Communication::Buffer& line)
{
    // No line ends this phase: unlike the history work, it does not call FinishState.
    return m_reader ? m_reader->DoWork(line) : 0;
}

void CStateGetNews::AddNews(int id, long long time, const QString& title, bool important, bool hasBody)
{
    m_client.AddNews(id, time, title, important, hasBody, false);
}

void CStateGetNews::Restart()
{
    if (m_reader)
        m_reader->InitWork();
}

void CStateGetNews::setState(CState* reader)
{
    m_reader = reader;
    reader->SetWork(this);
}

} // namespace NewsfeedModule
