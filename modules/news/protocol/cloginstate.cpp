#include "modules/news/protocol/cloginstate.h"

#include "framework/log/loghelper.h"
#include "modules/news/client/newsbaseclient.h"
#include "modules/news/protocol/cstatework.h"

namespace NewsfeedModule {

void CLoginState::StartWork()
{
    m_login = m_client.GetLogin();
    m_password = m_client.GetPassword();
    Write(QString::asprintf(
        "%s %s %s\r\n", "USER", m_login.toLocal8Bit().constData(), m_password.toLocal8Bit().constData()));
}

void CLoginState::InitWork()
{
    m_login.clear();
    m_password.clear();
}

int CLoginState::DoWork(const Communication::Buffer& line)
{
    if (isGoodAnswer(line)) {
        if (m_work)
            m_work->InternalStateFinish(this);
        return 0;
    }
    LogHelper::ShowLogInfo(LogTypeError, LogLevel0,
        QStringLiteral("NewsfeedModule::CLoginState::DoWork error login or password"));
    return 1;
}

} // namespace NewsfeedModule
