#include "net/qtsocket/czqsockbase.h"

#include "common/text/fixedcopy.h"

#include <QDateTime>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimerEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Communication {

CZQSockBase::CZQSockBase()
    : m_events(this)
{
    init();
}

CZQSockBase::CZQSockBase(int port, const char* text1, const char* text2, const char* host)
    : m_events(this)
{
    init();
    setNewParam(port, text1, text2, host, true);
}

CZQSockBase::~CZQSockBase()
{
    disableSocket();
    delete m_socket;
}

void CZQSockBase::init()
{
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::hostFound, this, [this] { OnHostFound(); });
    connect(m_socket, &QTcpSocket::connected, this, [this] { connectEvent(); });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { disconnectEvent(); });
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { readEvent(); });
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this](qint64 n) { writeEvent(n); });
    connect(m_socket, &QTcpSocket::errorOccurred, this,
        [this](QAbstractSocket::SocketError e) { errorEvent(e); });
}

void CZQSockBase::setNewParam(
    int port, const char* text1, const char* text2, const char* host, bool doResolve)
{
    Common::CopyFixed(m_text1, sizeof(m_text1), text1 ? text1 : "", Common::FixedFill::Zeros);
    Common::CopyFixed(m_text2, sizeof(m_text2), text2 ? text2 : "", Common::FixedFill::Zeros);
    Common::CopyFixed(m_host, sizeof(m_host), host ? host : "", Common::FixedFill::Zeros);
    m_port = port;
    m_connected = false;
    dropBuffer();
    m_currentIp[0] = 0;
    m_enabled = true;
    if (doResolve)
        createDnsData();
}

void CZQSockBase::SetDataProxy(const char* proxyHost, int proxyPort, const char* user, const char* password)
{
    m_proxyMode = true;
    m_proxy.SetDataProxy(QString::fromLocal8Bit(proxyHost ? proxyHost : ""), proxyPort,
        QString::fromLocal8Bit(user ? user : ""), QString::fromLocal8Bit(password ? password : ""));
    if (!m_proxy.useProxy())
        m_proxyMode = false;
    createDnsData();
}

int CZQSockBase::createDnsData()
{
    resolve(m_proxyMode ? m_proxy.host() : QString::fromLocal8Bit(m_host));
    return int(m_addresses.size());
}

void CZQSockBase::resolve(const QString& name)
{
    m_addresses.clear();
    m_nextAddress = 0;
    if (name.isEmpty())
        return;
    QHostAddress dotted;
    if (dotted.setAddress(name) && dotted.protocol() == QAbstractSocket::IPv4Protocol) {
        m_addresses.append(dotted);
        return;
    }
    const QHostInfo info = QHostInfo::fromName(name);
    QList<QHostAddress> found;
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            found.append(a);
    }
    m_addresses = spreadOrder(found);
}

QList<QHostAddress> CZQSockBase::spreadOrder(const QList<QHostAddress>& addresses, bool rotate)
{
    QList<QList<QHostAddress>> groups;
    QList<quint32> networks;
    for (const QHostAddress& a : addresses) {
        const quint32 network = a.toIPv4Address() >> 8;
        const int at = int(networks.indexOf(network));
        if (at < 0) {
            networks.append(network);
            groups.append({ a });
        } else {
            groups[at].append(a);
        }
    }
    QRandomGenerator* random = QRandomGenerator::global();
    for (QList<QHostAddress>& group : groups) {
        QList<QHostAddress> shuffled;
        bool first = true;
        while (!group.isEmpty()) {
            int index = int(random->bounded(int(group.size())));
            // Keep the resolver's first address from leading too often.
            if (first && index == 0 && group.size() > 1)
                index = int(random->bounded(int(group.size())));
            first = false;
            shuffled.append(group.takeAt(index));
        }
        group = shuffled;
    }
    QList<QHostAddress> result;
    for (bool taken = true; taken;) {
        taken = false;
        for (QList<QHostAddress>& group : groups) {
            if (!group.isEmpty()) {
                result.append(group.takeFirst());
                taken = true;
            }
        }
    }
    if (rotate && result.size() > 1) {
        const int turns = int(random->bounded(int(result.size())));
        for (int i = 0; i < turns; ++i)
            result.append(result.takeFirst());
    }
    return result;
}

int CZQSockBase::fillDnsStruct(char* text, int size)
{
    if (m_addresses.isEmpty() && createDnsData() == 0)
        return 0;
    QHostAddress address;
    if (m_addresses.size() == 1) {
        address = m_addresses.first();
        m_lastAddress = true;
    } else {
        if (m_nextAddress >= m_addresses.size())
            m_nextAddress = 0;
        address = m_addresses.at(m_nextAddress++);
        m_lastAddress = m_nextAddress >= m_addresses.size();
        if (m_lastAddress)
            m_nextAddress = 0;
    }
    Common::CopyFixedLatin1(address.toString(), text, size);
    return 1;
}

void CZQSockBase::schedule(int eventId, int interval)
{
    if (m_enabled)
        m_events.AddTimer(-1, eventId, interval);
}

void CZQSockBase::enableSocketNow()
{
    m_enabled = true;
    m_events.deleteEvent(EventConnectTimeout);
    m_events.deleteEvent(EventOpen);
    schedule(EventOpen, kOpenNowMs);
}

void CZQSockBase::enableSocket()
{
    m_enabled = true;
    m_events.deleteEvent(EventConnectTimeout);
    m_events.deleteEvent(EventOpen);
    schedule(EventOpen, kRetryMs);
}

void CZQSockBase::disableSocket()
{
    m_enabled = false;
    m_events.deleteAll();
    const bool wasConnected = m_connected;
    if (m_connected) {
        m_connected = false;
        dropBuffer();
        m_state = StateClosed;
    }
    if (m_socket) {
        m_socket->blockSignals(true);
        m_socket->abort();
        m_socket->blockSignals(false);
    }
    m_state = StateIdle;
    if (wasConnected)
        emit sgDisconnectEvent();
}

int CZQSockBase::openSocket()
{
    if (!m_enabled)
        return 0;
    if (m_connected || m_state == StateConnecting) {
        if (m_connected)
            schedule(EventOpen, kRetryMs);
        return 0;
    }
    if (fillDnsStruct(m_currentIp, sizeof(m_currentIp)) == 0) {
        emit sgDnsError();
        schedule(EventOpen, kRetryMs);
        return 1;
    }
    schedule(EventConnectTimeout, kConnectTimeoutMs);
    m_state = StateConnecting;
    emit sqStartConnect(m_currentIp);
    m_socket->abort();
    m_socket->connectToHost(QHostAddress(QString::fromLatin1(m_currentIp)),
        quint16(m_proxyMode ? m_proxy.port() : m_port), QIODevice::ReadWrite);
    return 0;
}

void CZQSockBase::timerEvent(QTimerEvent* event)
{
    const int eventId = m_events.eventForTimer(event->timerId());
    if (eventId == -1) {
        killTimer(event->timerId());
        return;
    }
    if (eventId == EventOpen) {
        if (m_state != StateConnecting) {
            m_events.deleteEvent(EventConnectTimeout);
            m_events.deleteEvent(EventOpen);
            openSocket();
        }
    } else if (eventId == EventConnectTimeout) {
        disconnectEvent();
        emit sgErrorEvent(-1);
    }
}

void CZQSockBase::connectEvent()
{
    m_events.deleteEvent(EventConnectTimeout);
    m_events.deleteEvent(EventOpen);
    if (!m_proxyMode) {
        m_connected = true;
        m_state = StateConnected;
        emit sgConnectEvent();
        return;
    }
    emit sgProxyConnect();
    const std::string request = m_proxy.CreateConnectStr(QString::fromLocal8Bit(m_host), m_port);
    sendBufInSocket(request.data(), int(request.size()));
}

void CZQSockBase::disconnectEvent()
{
    if (m_connected) {
        m_connected = false;
        dropBuffer();
        m_state = StateClosed;
    } else if (m_state == StateConnecting) {
        m_state = StateClosed;
    }
    m_socket->blockSignals(true);
    m_socket->abort();
    m_socket->blockSignals(false);
    m_events.deleteEvent(EventConnectTimeout);
    m_events.deleteEvent(EventOpen);
    schedule(EventOpen, kRetryMs);
    emit sgDisconnectEvent();
}

void CZQSockBase::readEvent()
{
    getDataFromSocket();
    emit sgReadEvent();
}

void CZQSockBase::writeEvent(qint64 written)
{
    emit sgWriteEvent(int(written));
}

void CZQSockBase::errorEvent(QAbstractSocket::SocketError)
{
    disconnectEvent();
    emit sgErrorEvent(0);
}

void CZQSockBase::OnHostFound()
{
    emit sgOnHostFound();
}

void CZQSockBase::closeSocet()
{
    if (m_connected) {
        m_connected = false;
        dropBuffer();
        m_state = StateClosed;
    }
    m_socket->blockSignals(true);
    m_socket->abort();
    m_socket->blockSignals(false);
}

int CZQSockBase::sendBufInSocket(const char* data, int length)
{
    if (!data || length <= 0)
        return -1;
    int sent = 0;
    for (int attempt = 0; attempt < 10 && sent < length; ++attempt) {
        const qint64 n = m_socket->write(data + sent, length - sent);
        if (n < 0)
            return -1;
        sent += int(n);
    }
    return sent == length ? 0 : -1;
}

void CZQSockBase::getDataFromSocket()
{
    const QByteArray bytes = m_socket->readAll();
    m_buffer.append(bytes);
    if (!m_proxyMode || m_connected)
        return;
    // The status line may come in pieces; judge it once it is complete.
    if (!m_buffer.contains('\n') && m_buffer.size() < 1024)
        return;
    if (CProxySocket::GetAnswerServer(m_buffer.constData(), int(m_buffer.size()))) {
        m_buffer.clear();
        m_connected = true;
        m_state = StateConnected;
        emit sgConnectEvent();
    } else {
        errorEvent(QAbstractSocket::ProxyConnectionRefusedError);
    }
}

void CZQSockBase::getDataFromSocket(char* buffer, int& length)
{
    if (!buffer || length <= 0) {
        length = 0;
        return;
    }
    const qint64 n = m_socket->read(buffer, length);
    length = n < 0 ? 0 : int(n);
}

QByteArray CZQSockBase::readLine()
{
    getDataFromSocket();
    const int end = int(m_buffer.indexOf('\n'));
    if (end < 0)
        return QByteArray();
    const QByteArray line = m_buffer.left(end);
    relocBuffer(end + 1);
    return line;
}

int CZQSockBase::linesReadBuf()
{
    getDataFromSocket();
    return int(m_buffer.indexOf('\n'));
}

int CZQSockBase::testLenCommand(const char* text, int offset, int& next)
{
    const int length = int(m_buffer.size()) - offset;
    if (text && length > 0) {
        const void* found = std::memchr(text, '\n', size_t(length));
        if (found) {
            next = int(static_cast<const char*>(found) - text) + 1;
            return 0;
        }
    }
    relocBuffer(offset);
    return 1;
}

void CZQSockBase::relocBuffer(int n)
{
    if (n <= 0)
        return;
    m_buffer.remove(0, n);
    if (m_buffer.isEmpty())
        m_buffer = QByteArray();
}

void CZQSockBase::moveForvardBufer(int n)
{
    if (n > 0)
        m_buffer.resize(m_buffer.size() + n);
}

void CZQSockBase::releaseBuffer()
{
    m_buffer = QByteArray();
}

int CZQSockBase::GetTextInfoFromBuffer(char** text, int& length) const
{
    if (!text || m_buffer.isEmpty())
        return 0;
    char* copy = static_cast<char*>(std::malloc(size_t(m_buffer.size()) + 1));
    if (!copy)
        return 1;
    std::memcpy(copy, m_buffer.constData(), size_t(m_buffer.size()));
    copy[m_buffer.size()] = 0;
    *text = copy;
    length = int(m_buffer.size());
    return 0;
}

QString CZQSockBase::GetDestionAddress() const
{
    return m_proxyMode ? m_proxy.host() : QString::fromLocal8Bit(m_host);
}

int CZQSockBase::GetDestionPort() const
{
    return m_proxyMode ? m_proxy.port() : m_port;
}

void CZQSockBase::GetIpList(QStringList& list) const
{
    list.clear();
    for (const QHostAddress& a : m_addresses)
        list.append(a.toString());
}

void CZQSockBase::GetListIpAddress(QStringList& list) const
{
    list.clear();
    if (m_connected)
        GetIpList(list);
}

QAbstractSocket::SocketState CZQSockBase::getQtstate() const
{
    return m_socket->state();
}

qint64 CZQSockBase::getLenSocketData() const
{
    return m_socket->bytesAvailable();
}

void CZQSockBase::getStateToStr(char* text, int size) const
{
    if (!text || size <= 0)
        return;
    std::snprintf(text, size_t(size), "Con - %s, Ip - %s, Port - %d", m_connected ? "Yes" : "No", m_currentIp,
        GetDestionPort());
}

int CZQSockBase::StartTestProxyConnect()
{
    if (!m_proxyMode || fillDnsStruct(m_currentIp, sizeof(m_currentIp)) == 0)
        return 1;
    m_socket->connectToHost(QHostAddress(QString::fromLatin1(m_currentIp)), quint16(m_proxy.port()));
    m_socket->waitForConnected(10000);
    return 0;
}

void CZQSockBase::send_notice()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now >= m_noticeTime)
        m_noticeTime = now + 10;
}

} // namespace Communication
