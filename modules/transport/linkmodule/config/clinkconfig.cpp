#include "modules/transport/linkmodule/config/clinkconfig.h"

#include "common/address/address.h"
#include "common/settings/csettingsio.h"

#include <cstring>

namespace transport {

namespace {
using Common::CSettings;
using Common::Private::CSettingsRecursiveFlag;

// Deployment values; every one can be overridden in "transport.cfg".
const char* const kStandardSet = "Address ZqV1";
const char* const kOrselSet = "Address OrselZqV1";
const QString kQuoteHost = QStringLiteral("rt.quorvel.com");
const QString kQuoteHostSecond = QStringLiteral("rt2.quorvel.com");
const QString kHistoryHost = QStringLiteral("history.quorvel.com");
const QString kHistoryHostSecond = QStringLiteral("history2.quorvel.com");
const QString kOrselQuoteHost = QStringLiteral("rt.orsel.quorvel.com");
const QString kOrselQuoteHostSecond = QStringLiteral("rt2.orsel.quorvel.com");
const QString kOrselHistoryHost = QStringLiteral("history.orsel.quorvel.com");
const QString kOrselHistoryHostSecond = QStringLiteral("history2.orsel.quorvel.com");
constexpr int kStandardPortFirst = 443;
constexpr int kStandardPortSecond = 110;
constexpr int kOrselPortFirst = 2020;
constexpr int kOrselPortSecond = 2022;
const QString kProxyTestQuoteHost = QStringLiteral("rt.quorvel.com");
const QString kProxyTestHistoryHost = QStringLiteral("history.quorvel.com");
constexpr int kProxyTestQuotePort = 2020;
constexpr int kProxyTestHistoryPort = 2022;
const QString kDefaultLogin = QStringLiteral("solvane");
const QString kCompetitionLogin = QStringLiteral("wk");
const QString kDefaultPassword = QStringLiteral("586");
const QString kDerivationPrefix = QStringLiteral("ZqOrselPrefix2014");
const QString kDerivationSuffix = QStringLiteral("OrselServerSuffix19");
constexpr int kCredentialBytes = 254;

CSettings child(CSettings parent, const QString& name)
{
    return parent.GetChild(name, CSettingsRecursiveFlag(false), CSettings::Create);
}

template <size_t N> void copyHost(char (&field)[N], int& port, const Common::Address& address)
{
    std::memset(field, 0, N);
    address.ToData(field, N, port);
}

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
    const bool orsel = set == Orsel;
    const int first = orsel ? kOrselPortFirst : kStandardPortFirst;
    const int second = orsel ? kOrselPortSecond : kStandardPortSecond;
    Common::CSettingsIO file(CSettings::Create, QStringLiteral("File"));
    file.Open(m_path, CSettings::Create);
    CSettings root = file;
    CSettings node = child(root, QString::fromLatin1(orsel ? kOrselSet : kStandardSet));
    CSettings realTime = child(node, QStringLiteral("RealTime"));
    CSettings history = child(node, QStringLiteral("History"));
    copyHost(address.rtHostFirst, address.rtPortFirst,
        Common::Address(
            child(realTime, QStringLiteral("First")), orsel ? kOrselQuoteHost : kQuoteHost, first));
    copyHost(address.histHostFirst, address.histPortFirst,
        Common::Address(
            child(history, QStringLiteral("First")), orsel ? kOrselHistoryHost : kHistoryHost, first));
    copyHost(address.rtHostSecond, address.rtPortSecond,
        Common::Address(child(realTime, QStringLiteral("Second")),
            orsel ? kOrselQuoteHostSecond : kQuoteHostSecond, second));
    copyHost(address.histHostSecond, address.histPortSecond,
        Common::Address(child(history, QStringLiteral("Second")),
            orsel ? kOrselHistoryHostSecond : kHistoryHostSecond, second));
}

CLinkConfig::Credentials CLinkConfig::loadLogin(bool competition) const
{
    Common::CSettingsIO file(CSettings::Create, QStringLiteral("File"));
    file.Open(m_path, CSettings::Create);
    const CSettings root = file;
    const CSettings login = root.GetChild(QStringLiteral("Login"));
    Credentials result;
    result.login = credential(
        login.GetAttribute<QString>(QStringLiteral("Name"), competition ? kCompetitionLogin : kDefaultLogin));
    result.password = credential(login.GetAttribute<QString>(QStringLiteral("Password"), kDefaultPassword));
    return result;
}

bool CLinkConfig::loadEducation() const
{
    Common::CSettingsIO file(CSettings::Create, QStringLiteral("File"));
    file.Open(m_path, CSettings::Create);
    const CSettings root = file;
    return root.GetChild(QStringLiteral("EDUCATION")).GetAttribute<bool>(QStringLiteral("Enable"), false);
}

void CLinkConfig::loadDerivation(QByteArray& prefix, QByteArray& suffix) const
{
    Common::CSettingsIO file(CSettings::Create, QStringLiteral("File"));
    file.Open(m_path, CSettings::Create);
    const CSettings root = file;
    const CSettings node = root.GetChild(QStringLiteral("OrselLogin"));
    prefix = node.GetAttribute<QString>(QStringLiteral("Prefix"), kDerivationPrefix).toLatin1();
    suffix = node.GetAttribute<QString>(QStringLiteral("Suffix"), kDerivationSuffix).toLatin1();
}

void CLinkConfig::loadProxyTestServers(Server& quotes, Server& history) const
{
    Common::CSettingsIO file(CSettings::Create, QStringLiteral("File"));
    file.Open(m_path, CSettings::Create);
    CSettings root = file;
    CSettings node = child(root, QString::fromLatin1(kStandardSet));
    const Common::Address rt(child(child(node, QStringLiteral("RealTime")), QStringLiteral("First")),
        kProxyTestQuoteHost, kProxyTestQuotePort);
    const Common::Address hist(child(child(node, QStringLiteral("History")), QStringLiteral("First")),
        kProxyTestHistoryHost, kProxyTestHistoryPort);
    quotes = { rt.GetAddress(), rt.GetPort() };
    history = { hist.GetAddress(), hist.GetPort() };
}

} // namespace transport
