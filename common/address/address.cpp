#include "common/address/address.h"

#include "api/mainwindowmessages.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace Common {

namespace {
const QString kHost = QStringLiteral("Address");
const QString kPort = QStringLiteral("Port");
const QString kPortData = QStringLiteral("PortData");
const QString kPortDealer = QStringLiteral("PortDealer");

// A missing port is written with its default; text that is not a number reads as 0.
int readPort(CSettings& node, const QString& name, int defaultPort)
{
    int port = 0;
    node.GetAttribute<int>(name, port, defaultPort, CSettings::Create);
    return port;
}

void copyHost(const QString& text, char* host, unsigned long size)
{
    if (!host || size == 0)
        return;
    const QByteArray bytes = text.toLocal8Bit();
    const size_t n = std::min<size_t>(size_t(bytes.size()), size - 1);
    std::memcpy(host, bytes.constData(), n);
    host[n] = 0;
}
} // namespace

Address::Address(CSettings node, const QString& defaultHost, int defaultPort)
{
    Load(node, defaultHost, defaultPort);
}

Address::Address(CSettings node, const QString& defaultHost, int defaultPort, int defaultSecondPort)
{
    Load(node, defaultHost, defaultPort, defaultSecondPort);
}

void Address::Load(CSettings node, const QString& defaultHost, int defaultPort)
{
    m_host = node.GetAttribute(kHost, defaultHost, CSettings::Create);
    m_port = readPort(node, kPort, defaultPort);
    m_secondPort = 0;
}

void Address::Load(CSettings node, const QString& defaultHost, int defaultPort, int defaultSecondPort)
{
    m_host = node.GetAttribute(kHost, defaultHost, CSettings::Create);
    m_port = readPort(node, kPortData, defaultPort);
    m_secondPort = readPort(node, kPortDealer, defaultSecondPort);
}

Address Address::Read(const CSettings& node, const QString& defaultHost, int defaultPort)
{
    Address address;
    address.m_host = node.GetAttribute<QString>(kHost, defaultHost);
    address.m_port = node.GetAttribute<int>(kPort, defaultPort);
    return address;
}

Address Address::Read(
    const CSettings& node, const QString& defaultHost, int defaultPort, int defaultSecondPort)
{
    Address address;
    address.m_host = node.GetAttribute<QString>(kHost, defaultHost);
    address.m_port = node.GetAttribute<int>(kPortData, defaultPort);
    address.m_secondPort = node.GetAttribute<int>(kPortDealer, defaultSecondPort);
    return address;
}

bool Address::IsValid() const
{
    return !m_host.isEmpty() && m_port >= 1;
}

bool Address::IsValidWithSecondPort() const
{
    return IsValid() && m_secondPort >= 1;
}

int Address::ToData(char* host, unsigned long size, int& port) const
{
    copyHost(m_host, host, size);
    port = m_port;
    return m_port;
}

int Address::ToData(char* host, unsigned long size, int& port, int& secondPort) const
{
    copyHost(m_host, host, size);
    port = m_port;
    secondPort = m_secondPort;
    return m_secondPort;
}

void Address::ToData(mwiOneTestConnections& record) const
{
    copyHost(m_host, record.host, sizeof(record.host));
    record.port = m_port;
}

} // namespace Common
