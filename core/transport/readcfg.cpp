#include "core/transport/readcfg.h"

#include "common/address/address.h"
#include "common/settings/csettingsio.h"
#include "core/api/transportconfig.h"

#include <cstring>

namespace Local {

namespace {
const QString kRealTimeHost = QStringLiteral("rt.quorvel.com");
const QString kHistoryHost = QStringLiteral("history.quorvel.com");
const QString kNewsHost = QStringLiteral("news.quorvel.com");
const QString kDealingHost = QStringLiteral("dealing.quorvel.com");
constexpr int kRealTimePort = 2020;
constexpr int kHistoryPort = 2020;
constexpr int kNewsPort = 2000;
constexpr int kDataPort = 1048;
constexpr int kDealerPort = 1049;

using Common::CSettings;
using Common::Private::CSettingsRecursiveFlag;

CSettings child(CSettings parent, const char* name)
{
    return parent.GetChild(QString::fromLatin1(name), CSettingsRecursiveFlag(false), CSettings::Create);
}

// A host as long as its field is cut to one byte less, so every host field stays terminated.
template <size_t N> void copyHost(char (&field)[N], const Common::Address& address)
{
    int port = 0;
    address.ToData(field, N, port);
}
} // namespace

void ReadCfg(const QString& path, TransportConfig& record, const QString& node)
{
    Common::CSettingsIO file(CSettings::Create, QStringLiteral("File"));
    file.Open(path, CSettings::Create);
    CSettings root = file;
    CSettings addresses = root.GetChild(node, CSettingsRecursiveFlag(false), CSettings::Create);

    const Common::Address realTime(
        child(child(addresses, "RealTime"), "First"), kRealTimeHost, kRealTimePort);
    const Common::Address history(child(child(addresses, "History"), "First"), kHistoryHost, kHistoryPort);
    TransportConfig::Address& quotes = record.quotes;
    copyHost(quotes.rtHostFirst, realTime);
    copyHost(quotes.rtHostSecond, realTime);
    quotes.rtPortFirst = quotes.rtPortSecond = realTime.GetPort();
    copyHost(quotes.histHostFirst, history);
    copyHost(quotes.histHostSecond, history);
    quotes.histPortFirst = quotes.histPortSecond = history.GetPort();

    const Common::Address news(child(child(root, "News Server"), "First"), kNewsHost, kNewsPort);
    copyHost(record.newsHostFirst, news);
    copyHost(record.newsHostSecond, news);
    record.newsPortFirst = record.newsPortSecond = news.GetPort();

    const Common::Address dealing(
        child(child(root, "MFReal"), "First"), kDealingHost, kDataPort, kDealerPort);
    copyHost(record.dataHostFirst, dealing);
    copyHost(record.dataHostSecond, dealing);
    record.dataPortFirst = record.dataPortSecond = dealing.GetPort();
    record.dealerPortFirst = record.dealerPortSecond = dealing.GetSecondPort();
    std::memcpy(record.dealerHostFirst, record.dataHostFirst, sizeof(record.dealerHostFirst));
    std::memcpy(record.dealerHostSecond, record.dataHostSecond, sizeof(record.dealerHostSecond));

    CSettings game = child(root, "GMFile");
    const QString fileName
        = game.GetAttribute(QStringLiteral("FileName"), QStringLiteral("GMData.qgf"), CSettings::Create);
    const int units = std::min<int>(fileName.size(), int(sizeof(record.gameFileName) / 2) - 1);
    std::memcpy(record.gameFileName, fileName.utf16(), size_t(units) * 2);
    record.gameFileName[units] = 0;
}

} // namespace Local
