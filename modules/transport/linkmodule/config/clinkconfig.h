#pragma once

// What the link module reads from "transport.cfg": the server address sets, the quote server
// login, the education switch, the Orsel login derivation and the proxy test's servers. The
// servers and their defaults come from the common reader of the file; this module never
// writes a value into it. Credentials are never logged.

#include "api/transportconfig.h"

#include <QByteArray>
#include <QString>

namespace transport {

class CLinkConfig
{
public:
    enum AddressSet { Standard, Orsel };

    struct Server
    {
        QString host;
        int port = 0;
    };

    struct Credentials
    {
        QByteArray login;
        QByteArray password;
    };

    explicit CLinkConfig(const QString& path);

    // Reads "RealTime"/"First", "History"/"First", "RealTime"/"Second", "History"/"Second" of
    // the set into the address record; missing entries read as the defaults.
    void loadAddress(AddressSet set, TransportConfig::Address& address) const;
    // Login "Name" and "Password"; the competition login is the default name in competition mode.
    Credentials loadLogin(bool competition) const;
    bool loadEducation() const;
    // The fixed texts around an Orsel login in its password derivation.
    void loadDerivation(QByteArray& prefix, QByteArray& suffix) const;
    // The first quote and history servers as the proxy test reads them.
    void loadProxyTestServers(Server& quotes, Server& history) const;

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace transport
