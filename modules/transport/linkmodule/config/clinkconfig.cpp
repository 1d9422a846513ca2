#include "modules/transport/linkmodule/config/clinkconfig.h"

#include "common/address/transportcfgreader.h"

namespace transport {

namespace {
using Common::CSettings;
using Common::TransportCfgReader;

const char* const kStandardSet = "Address ZqV1";
const char* const kOrselSet = "Address OrselZqV1";
// Deployment values; every one can be overridden in "transport.cfg".
const QString kDefaultLogin = QStringLiteral("solvane");
const QString kCompetitionLogin = QStringLiteral("wk");
const QString kDefaultPassword = QStringLiteral("586");
const QString kDerivationPrefix = QStringLiteral("ZqOrselPrefix2014");
const QString kDerivationSuffix = QStringLiteral("OrselServerSuffix19");
constexpr int kCredentialBytes = 254;

QByteArray credential(const QString& text)
{
    return text.toLocal8Bit().left(kCredentialBytes);
}
} // namespace

CLinkConfig::CLinkConfig(const QString& path)
    : m_path(path)
{
}

void CLinkConfig::loadAddress(AddressSet set, TransportConfig::Address& address) const
{
    TransportCfgReader(m_path, TransportCfgReader::Link)
        .ReadQuotes(QString::fromLatin1(set == Orsel ? kOrselSet : kStandardSet), address);
}

CLinkConfig::Credentials CLinkConfig::loadLogin(bool competition) const
{
    const TransportCfgReader file(m_path, TransportCfgReader::Link);
    const CSettings root = file.Root();
    const CSettings login = root.GetChild(QStringLiteral("Login"));
    Credentials result;
    result.login = credential(
        login.GetAttribute<QString>(QStringLiteral("Name"), competition ? kCompetitionLogin : kDefaultLogin));
    result.password = credential(login.GetAttribute<QString>(QStringLiteral("Password"), kDefaultPassword));
    return result;
}

bool CLinkConfig::loadEducation() const
{
    const TransportCfgReader file(m_path, TransportCfgReader::Link);
    const CSettings root = file.Root();
    return root.GetChild(QStringLiteral("EDUCATION")).GetAttribute<bool>(QStringLiteral("Enable"), false);
}

void CLinkConfig::loadDerivation(QByteArray& prefix, QByteArray& suffix) const
{
    const TransportCfgReader file(m_path, TransportCfgReader::Link);
    const CSettings root = file.Root();
    const CSettings node = root.GetChild(QStringLiteral("OrselLogin"));
    prefix = node.GetAttribute<QString>(QStringLiteral("Prefix"), kDerivationPrefix).toLatin1();
    suffix = node.GetAttribute<QString>(QStringLiteral("Suffix"), kDerivationSuffix).toLatin1();
}

void CLinkConfig::loadProxyTestServers(Server& quotes, Server& history) const
{
    TransportCfgReader file(m_path, TransportCfgReader::LinkProxyTest);
    const QString set = QString::fromLatin1(kStandardSet);
    const Common::Address rt = file.Server(set, QStringLiteral("RealTime"), QStringLiteral("First"));
    const Common::Address hist = file.Server(set, QStringLiteral("History"), QStringLiteral("First"));
    quotes = { rt.GetAddress(), rt.GetPort() };
    history = { hist.GetAddress(), hist.GetPort() };
}

} // namespace transport
