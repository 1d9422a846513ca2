// The core and the link module read the broker's servers from one "transport.cfg": whichever
// reads first, both see the same servers, and the link module's proxy test keeps its own.

#include "api/transportconfig.h"
#include "core/transport/readcfg.h"
#include "modules/transport/linkmodule/config/clinkconfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>

namespace {
// Flattens an address into "host:port" strings in a fixed order, quotes first and second, then
// history first and second, so that both readers can be compared with one expected list.
QStringList servers(const TransportConfig::Address& a)
{
    const auto one = [](const char* host, int port) {
        return QString::fromLatin1(host) + QLatin1Char(':') + QString::number(port);
    };
    return { one(a.rtHostFirst, a.rtPortFirst), one(a.rtHostSecond, a.rtPortSecond),
        one(a.histHostFirst, a.histPortFirst), one(a.histHostSecond, a.histPortSecond) };
}

QStringList linkServers(const QString& path)
{
    TransportConfig::Address address;
    transport::CLinkConfig(path).loadAddress(transport::CLinkConfig::Standard, address);
    return servers(address);
}

QStringList coreServers(const QString& path)
{
    // Zeroed first, so the compared fields can't hold leftover stack bytes if the reader leaves
    // one unset.
    TransportConfig record;
    std::memset(&record, 0, sizeof(record));
    Local::ReadCfg(path, record, QStringLiteral("Address ZqV1"));
    return servers(record.quotes);
}

// Yields two entries, one for quotes and one for history, since this reader has no second servers.
QStringList proxyTestServers(const QString& path)
{
    transport::CLinkConfig::Server quotes;
    transport::CLinkConfig::Server history;
    transport::CLinkConfig(path).loadProxyTestServers(quotes, history);
    return { quotes.host + QLatin1Char(':') + QString::number(quotes.port),
        history.host + QLatin1Char(':') + QString::number(history.port) };
}
} // namespace

class tst_TransportCfgReaders : public QObject
{
    Q_OBJECT

private slots:
    // Xerces must be initialized before any parsing and terminated after the last, so the pair
    // encloses all rows instead of running for each.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize("en_US"); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void sameServers_data();
    void sameServers();
};

void tst_TransportCfgReaders::sameServers_data()
{
    // The name of a fixture directory; an empty one means that no file is put in place.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("proxyTest");
    // With no file each reader falls back on built-in servers. The hosts agree but the ports
    // differ: 443 for the first servers in the common list, 2020 and 2022 in the proxy test.
    QTest::newRow("no file") << QString()
                             << QStringList { "rt.quorvel.com:443", "rt2.quorvel.com:110",
                                    "history.quorvel.com:443", "history2.quorvel.com:110" }
                             << QStringList { "rt.quorvel.com:2020", "history.quorvel.com:2022" };
    QTest::newRow("full") << QStringLiteral("full")
                          << QStringList { "rt-one.example:7001", "rt-two.example:7002",
                                 "hist-one.example:7101", "hist-two.example:7102" }
                          << QStringList { "rt-one.example:7001", "hist-one.example:7101" };
    // Defaults are filled in field by field: the first history server has the fixture's host, but
    // its port is 443 for the common readers and 2022 for the proxy test.
    QTest::newRow("first only") << QStringLiteral("firstonly")
                                << QStringList { "rt-one.example:7001", "rt2.quorvel.com:110",
                                       "hist-one.example:443", "history2.quorvel.com:110" }
                                << QStringList { "rt-one.example:7001", "hist-one.example:2022" };
    QTest::newRow("partial") << QStringLiteral("partial")
                             << QStringList { "only-rt.example:7401", "rt2.quorvel.com:110",
                                    "history.quorvel.com:443", "history2.quorvel.com:110" }
                             << QStringList { "only-rt.example:7401", "history.quorvel.com:2022" };
    // A file that is present but names no servers gives the same result as no file.
    QTest::newRow("no servers") << QStringLiteral("education")
                                << QStringList { "rt.quorvel.com:443", "rt2.quorvel.com:110",
                                       "history.quorvel.com:443", "history2.quorvel.com:110" }
                                << QStringList { "rt.quorvel.com:2020", "history.quorvel.com:2022" };
}

void tst_TransportCfgReaders::sameServers()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, proxyTest);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("etc/transport.cfg"));
    if (!fixture.isEmpty()) {
        // QFile::copy doesn't create directories, so "etc" is made first. Without a fixture it
        // stays absent too.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("etc"))));
        QVERIFY(QFile::copy(
            QStringLiteral(ZQ_TEST_DATA_DIR "/fixtures/transportcfg/") + fixture + "/transport.cfg", path));
    }

    // Gives an empty array when the file can't be opened, so a missing file and an empty one look
    // alike here; the QFile::exists checks tell them apart.
    const auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();

    // The core reads first, as it does when game mode ends; every reader only reads.
    QCOMPARE(coreServers(path), expected);
    QCOMPARE(QFile::exists(path), !fixture.isEmpty());
    QCOMPARE(linkServers(path), expected);
    QCOMPARE(proxyTestServers(path), proxyTest);
    // The second round shows that no reader changed what the others see.
    QCOMPARE(coreServers(path), expected);
    QCOMPARE(linkServers(path), expected);
    QCOMPARE(QFile::exists(path), !fixture.isEmpty());
    QCOMPARE(bytes(), before);
}

// The readers need no window system, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_TransportCfgReaders)
#include "tst_transportcfgreaders.moc"
