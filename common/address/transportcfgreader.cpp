#include "common/address/transportcfgreader.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Common {

namespace {

struct Entry
{
    const char* file; // nullptr: every file
    const char* set;  // nullptr: every address set; "": under the root
    const char* service;
    const char* slot;
    TransportCfgReader::Reader reader;
    const char* host;
    int port;
    int dealerPort; // not 0 for the two-port elements ("PortData", "PortDealer")
};

constexpr TransportCfgReader::Reader Core = TransportCfgReader::Core;
constexpr TransportCfgReader::Reader Link = TransportCfgReader::Link;
constexpr TransportCfgReader::Reader LinkProxyTest = TransportCfgReader::LinkProxyTest;
constexpr TransportCfgReader::Reader Dealing = TransportCfgReader::Dealing;

// Deployment values; every one can be overridden in the file. The rows of one file and set
// come together; the first reader of an element's rows is its owner.
const Entry kTable[] = {
    // The game-mode servers: only the core reads the servers of "gm.cfg".
    { "gm.cfg", nullptr, "RealTime", "First", Core, "rt.quorvel.com", 2020, 0 },
    { "gm.cfg", nullptr, "History", "First", Core, "history.quorvel.com", 2020, 0 },
    // The broker's quote and history servers belong to the link module.
    { nullptr, "Address ZqV1", "RealTime", "First", Link, "rt.quorvel.com", 443, 0 },
    { nullptr, "Address ZqV1", "RealTime", "First", LinkProxyTest, "rt.quorvel.com", 2020, 0 },
    { nullptr, "Address ZqV1", "RealTime", "Second", Link, "rt2.quorvel.com", 110, 0 },
    { nullptr, "Address ZqV1", "History", "First", Link, "history.quorvel.com", 443, 0 },
    { nullptr, "Address ZqV1", "History", "First", LinkProxyTest, "history.quorvel.com", 2022, 0 },
    { nullptr, "Address ZqV1", "History", "Second", Link, "history2.quorvel.com", 110, 0 },
    { nullptr, "Address OrselZqV1", "RealTime", "First", Link, "rt.orsel.quorvel.com", 2020, 0 },
    { nullptr, "Address OrselZqV1", "RealTime", "Second", Link, "rt2.orsel.quorvel.com", 2022, 0 },
    { nullptr, "Address OrselZqV1", "History", "First", Link, "history.orsel.quorvel.com", 2020, 0 },
    { nullptr, "Address OrselZqV1", "History", "Second", Link, "history2.orsel.quorvel.com", 2022, 0 },
    // Every other set (the competition servers) is the core's.
    { nullptr, nullptr, "RealTime", "First", Core, "rt.quorvel.com", 2020, 0 },
    { nullptr, nullptr, "History", "First", Core, "history.quorvel.com", 2020, 0 },
    // Shared by every set.
    { nullptr, "", "News Server", "First", Core, "news.quorvel.com", 2000, 0 },
    { nullptr, "", "MFReal", "First", Core, "dealing.quorvel.com", 1048, 1049 },
    // Only the dealing desk reads the second dealing server; the core copies the first.
    { nullptr, "", "MFReal", "Second", Dealing, "dealing2.quorvel.com", 110, 110 },
};

const QString kGameFile = QStringLiteral("GMFile");
const QString kGameFileName = QStringLiteral("FileName");
const QString kDefaultGameFile = QStringLiteral("GMData.qgf");
const QString kFirst = QStringLiteral("First");

bool matches(const char* pattern, const QString& value)
{
    return !pattern || value == QLatin1String(pattern);
}

bool matchesSet(const char* pattern, const QString& set)
{
    return pattern ? set == QLatin1String(pattern) : !set.isEmpty();
}

bool sameScope(const Entry& a, const Entry& b)
{
    const auto same = [](const char* x, const char* y) { return x == y || (x && y && !std::strcmp(x, y)); };
    return same(a.file, b.file) && same(a.set, b.set) && !std::strcmp(a.service, b.service);
}

// The rows of one element: those of the first file and set that know the service.
std::vector<const Entry*> rowsOf(
    const QString& fileName, const QString& set, const QString& service, const QString& slot)
{
    std::vector<const Entry*> rows;
    const Entry* scope = nullptr;
    for (const Entry& entry : kTable) {
        if (!scope && matches(entry.file, fileName) && matchesSet(entry.set, set)
            && service == QLatin1String(entry.service))
            scope = &entry;
        if (scope && sameScope(*scope, entry) && slot == QLatin1String(entry.slot))
            rows.push_back(&entry);
    }
    return rows;
}

CSettings child(const CSettings& parent, const QString& name)
{
    return parent.GetChild(name);
}

// The host cut to the field, terminated; the port is the result, as the record is packed.
template <size_t N> int copyHost(char (&field)[N], const Address& address)
{
    int port = 0;
    address.ToData(field, N, port);
    return port;
}
} // namespace

TransportCfgReader::TransportCfgReader(const QString& path, Reader reader)
    : m_file(CSettings::ReturnDummy, QStringLiteral("File"))
    , m_fileName(QFileInfo(path).fileName())
    , m_reader(reader)
{
    // Read only: the file may lie in the program's own folder, which the program never writes.
    m_file.Open(path, CSettings::ReturnDummy);
}

TransportCfgReader::~TransportCfgReader() = default;

Address TransportCfgReader::Server(const QString& set, const QString& service, const QString& slot)
{
    const std::vector<const Entry*> rows = rowsOf(m_fileName, set, service, slot);
    if (rows.empty() && slot != kFirst)
        return Server(set, service, kFirst);
    const Entry* row = rows.empty() ? nullptr : rows.front();
    for (const Entry* candidate : rows) {
        if (candidate->reader == m_reader)
            row = candidate;
    }

    CSettings node = m_file;
    if (!set.isEmpty())
        node = child(node, set);
    node = child(child(node, service), slot);
    if (!row)
        return Address::Read(node, QString(), 0);
    const QString host = QLatin1String(row->host);
    if (row->dealerPort)
        return Address::Read(node, host, row->port, row->dealerPort);
    return Address::Read(node, host, row->port);
}

void TransportCfgReader::ReadQuotes(const QString& set, TransportConfig::Address& record)
{
    std::memset(&record, 0, sizeof(record));
    const QString realTime = QStringLiteral("RealTime");
    const QString history = QStringLiteral("History");
    const QString second = QStringLiteral("Second");
    record.rtPortFirst = copyHost(record.rtHostFirst, Server(set, realTime, kFirst));
    record.histPortFirst = copyHost(record.histHostFirst, Server(set, history, kFirst));
    record.rtPortSecond = copyHost(record.rtHostSecond, Server(set, realTime, second));
    record.histPortSecond = copyHost(record.histHostSecond, Server(set, history, second));
}

void TransportCfgReader::Read(const QString& set, TransportConfig& record)
{
    ReadQuotes(set, record.quotes);
    const QString second = QStringLiteral("Second");
    const QString news = QStringLiteral("News Server");
    record.newsPortFirst = copyHost(record.newsHostFirst, Server(QString(), news, kFirst));
    record.newsPortSecond = copyHost(record.newsHostSecond, Server(QString(), news, second));

    // One host serves the data and the dealer connection; the second is the first again.
    const Address dealingFirst = Server(QString(), QStringLiteral("MFReal"), kFirst);
    const Address& dealingSecond = dealingFirst;
    record.dataPortFirst = copyHost(record.dataHostFirst, dealingFirst);
    record.dataPortSecond = copyHost(record.dataHostSecond, dealingSecond);
    record.dealerPortFirst = dealingFirst.GetSecondPort();
    record.dealerPortSecond = dealingSecond.GetSecondPort();
    std::memcpy(record.dealerHostFirst, record.dataHostFirst, sizeof(record.dealerHostFirst));
    std::memcpy(record.dealerHostSecond, record.dataHostSecond, sizeof(record.dealerHostSecond));

    const QString fileName = GameFileName();
    const int units = std::min<int>(fileName.size(), int(sizeof(record.gameFileName) / 2) - 1);
    std::memcpy(record.gameFileName, fileName.utf16(), size_t(units) * 2);
    record.gameFileName[units] = 0;
}

QString TransportCfgReader::GameFileName()
{
    return CSettings(m_file).GetChild(kGameFile).GetAttribute<QString>(kGameFileName, kDefaultGameFile);
}

} // namespace Common
