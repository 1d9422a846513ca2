#pragma once

#include "common/settings/csettings.h"

#include <QString>

struct mwiOneTestConnections;

namespace Common {

// One server address of a settings element: the host in "Address" and either "Port" or the
// pair "PortData" and "PortDealer". Missing attributes are written with the defaults, so a
// fresh file shows what can be edited.
class Address
{
public:
    Address(CSettings node, const QString& defaultHost, int defaultPort);
    Address(CSettings node, const QString& defaultHost, int defaultPort, int defaultSecondPort);

    void Load(CSettings node, const QString& defaultHost, int defaultPort);
    void Load(CSettings node, const QString& defaultHost, int defaultPort, int defaultSecondPort);

    // The same reads, writing nothing back: missing attributes only read as the defaults.
    static Address Read(const CSettings& node, const QString& defaultHost, int defaultPort);
    static Address Read(
        const CSettings& node, const QString& defaultHost, int defaultPort, int defaultSecondPort);

    const QString& GetAddress() const { return m_host; }
    int GetPort() const { return m_port; }
    int GetSecondPort() const { return m_secondPort; }
    bool IsValid() const;
    bool IsValidWithSecondPort() const;

    // The host as local 8-bit text, cut to size - 1 bytes and terminated.
    int ToData(char* host, unsigned long size, int& port) const;
    int ToData(char* host, unsigned long size, int& port, int& secondPort) const;
    void ToData(mwiOneTestConnections& record) const;

private:
    Address() = default;

    QString m_host;
    int m_port = 0;
    int m_secondPort = 0;
};

} // namespace Common
