#include "modules/news/protocol/coptionsstate.h"

#include "framework/log/loghelper.h"
#include "modules/news/protocol/cstatework.h"

namespace NewsfeedModule {

void COptionsState::StartWork()
{
    m_step = 0;
    SendOptionsLanguage();
}

void COptionsState::InitWork()
{
    m_step = 0;
}

void COptionsState::ChangeCharset()
{
    if (m_language == QLatin1String("cn_simp") || m_language == QLatin1String("cn_trad"))
        m_charset = QStringLiteral("utf-8");
    else if (m_language == QLatin1String("pt") || m_language == QLatin1String("eng_pt"))
        m_charset = QStringLiteral("win-1252");
    else
        m_charset = QStringLiteral("win-1251");
}

void COptionsState::SendOptionsLanguage()
{
    Write(QString::asprintf("%s %s=%s\r\n", "OPT", "language", m_language.toLatin1().constData()));
}

void COptionsState::SendOptionsCharset()
{
    Write(QString::asprintf("%s %s=%s\r\n", "OPT", "charset", m_charset.toLatin1().constData()));
}

void COptionsState::SendOptionsKeepAlive()
{
    Write(QString::asprintf("%s %s=%d\r\n", "OPT", "keepalive", KeepAlive));
}

int COptionsState::DoWork(const Communication::Buffer& line)
{
    if (!isGoodAnswer(line)) {
        LogHelper::ShowLogInfo(
            LogTypeError, LogLevel0, QStringLiteral("NewsfeedModule::COptionsState::DoWork error option"));
        return 1;
    }
    if (m_step == 0) {
        SendOptionsCharset();
        m_step = 1;
    } else if (m_step == 1) {
        SendOptionsKeepAlive();
        m_step = 2;
    } else if (m_work) {
        m_work->InternalStateFinish(this);
    }
    return 0;
}

} // namespace NewsfeedModule
