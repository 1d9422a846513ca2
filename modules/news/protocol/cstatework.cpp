/*
 * Writes the commands that start and stop the news stream, each as one line ended by CR LF.
 */
#include "modules/news/protocol/cstatework.h"

#include "modules/news/client/newsbaseclient.h"

namespace NewsfeedModule {

void CStateWork::Write(const QString& text)
{
    m_client.Write(text);
}

void CStateWork::SendStart()
{
    Write(QString::asprintf("%s\r\n", "STAR"));
}

void CStateWork::SendStop()
{
    Write(QString::asprintf("%s\r\n", "STOP"));
}

} // namespace NewsfeedModule
