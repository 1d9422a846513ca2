#include "net/qtsocket/cproxysocket.h"

#include "net/proxy/proxyconnectrequest.h"

#include <QByteArray>
#include <QList>
#include <QStringEncoder>

namespace Communication {

namespace {
// The proxy credentials travel in the Cyrillic Windows code page; without it in the local one.
QByteArray encodeCredential(const QString& text)
{
    QStringEncoder encoder("CP1251");
    if (!encoder.isValid())
        return text.toLocal8Bit();
    return encoder.encode(text);
}
} // namespace

CProxySocket::CProxySocket(const QString& host, int port, const QString& user, const QString& password)
{
    SetDataProxy(host, port, user, password);
}

void CProxySocket::SetDataProxy(const QString& host, int port, const QString& user, const QString& password)
{
    m_host = host;
    m_port = port;
    m_user = user;
    m_password = password;
    m_useAuthentication = !user.isEmpty();
    m_useProxy = !host.isEmpty();
}

std::string CProxySocket::CreateConnectStr(const QString& host, int port) const
{
    if (!m_useAuthentication)
        return ProxyConnectRequest(host.toStdString(), port, std::string(), std::string());
    return ProxyConnectRequest(host.toStdString(), port, encodeCredential(m_user).toStdString(),
        encodeCredential(m_password).toStdString());
}

bool CProxySocket::GetAnswerServer(const char* text, int length)
{
    if (!text || length <= 0)
        return false;
    const QByteArray head = QByteArray(text, qMin(length, 1024));
    const QList<QByteArray> words = head.simplified().split(' ');
    if (words.size() < 2)
        return false;
    bool ok = false;
    return words.at(1).toInt(&ok) == 200 && ok;
}

} // namespace Communication
