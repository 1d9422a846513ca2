/*
 * Sends a step's text through the client and sorts reply lines into good and bad.
 */
#include "modules/news/protocol/cstate.h"

#include "modules/news/client/newsbaseclient.h"
#include "modules/news/protocol/replyclass.h"

namespace NewsfeedModule {

void CState::Write(const QString& text)
{
    m_client.Write(text);
}

// A line that begins with neither word, such as a news line, is neither good nor bad.
bool CState::isGoodAnswer(const Communication::Buffer& line)
{
    return !isBad(line) && isOk(line);
}

bool CState::isBadAnswer(const Communication::Buffer& line)
{
    return isBad(line);
}

} // namespace NewsfeedModule
