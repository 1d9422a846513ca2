#include "modules/news/protocol/chandshake.h"

#include "framework/log/loghelper.h"
#include "modules/news/protocol/cstatework.h"

namespace NewsfeedModule {

int CHandShake::DoWork(const Communication::Buffer& line)
{
    if (isGoodAnswer(line)) {
        if (m_work)
            m_work->InternalStateFinish(this);
        return 0;
    }
    LogHelper::ShowLogInfo(
        LogTypeError, LogLevel0, QStringLiteral("NewsfeedModule::CHandShake::DoWork error handshake"));
    return 1;
}

} // namespace NewsfeedModule
