/*
 * Feeds small XML configuration files to Local::ReadCfg and compares the filled TransportConfig
 * with the expected hosts, ports and game file name. A test writes its file with write(), or names
 * a path where none exists, and then calls readConfig() for one node name. Where the file must
 * stay as it was, its bytes are read back and compared with what was written. The tests share one
 * temporary folder and keep apart by using different paths in it. The Xerces platform is started
 * before the first test and ended after the last.
 */
#include "api/transportconfig.h"
#include "common/settings/csettingsio.h"
#include "core/transport/readcfg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>

using Common::CSettings;
using Common::CSettingsIO;

namespace {
// Takes no length, so the units must end with a zero: fromUtf16 reads up to it.
QString text16(const char16_t* units)
{
    return QString::fromUtf16(units);
}
} // namespace

// The server configuration reader: every address it hands on and the defaults it fills in.
// The files lie in the program's folder and are only read: a missing entry is its default,
// and no file is created or written. The second servers are the first ones.
class tst_TransportConfig : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and removes its contents with it. A new test needs a path
    // of its own here, or it may find a file that an earlier one left.
    QTemporaryDir m_dir;

    // Makes the parent folders first, because QFile::open does not create them; "complete/gm.cfg"
    // needs this. An existing file is replaced.
    QString write(const char* name, const QByteArray& text)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Zeroes the struct before the reader sees it, so a field that is left unfilled shows up as 0
    // or an empty string and not as random stack content.
    static TransportConfig readConfig(const QString& path, const char* node)
    {
        TransportConfig c;
        std::memset(&c, 0, sizeof(c));
        Local::ReadCfg(path, c, QLatin1String(node));
        return c;
    }

private slots:
    // Xerces has to be initialised before its parser is used, and each Initialize needs its
    // Terminate.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize("en_US"); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    // The file gives one First element per server, and both halves of each pair are checked: Port
    // 3001 has to arrive in rtPortFirst and in rtPortSecond.
    void completeFileFillsEveryField()
    {
        const QByteArray original
            = "<File>"
              "<Address_ZqV1><RealTime><First Address=\"rt.a\" Port=\"3001\"/></RealTime>"
              "<History><First Address=\"hi.a\" Port=\"3002\"/></History></Address_ZqV1>"
              "<News_Server><First Address=\"news.a\" Port=\"3003\"/></News_Server>"
              "<MFReal><First Address=\"deal.a\" PortData=\"3004\" PortDealer=\"3005\"/></MFReal>"
              "<GMFile FileName=\"Season.qgf\"/>"
              "</File>";
        const QString path = write("complete/gm.cfg", original);
        // The node is asked for with a space, while the element is Address_ZqV1 with an
        // underscore, since an XML name cannot hold a space. The reader has to bridge the two.
        const TransportConfig c = readConfig(path, "Address ZqV1");
        QCOMPARE(QByteArray(c.quotes.rtHostFirst), QByteArray("rt.a"));
        QCOMPARE(QByteArray(c.quotes.rtHostSecond), QByteArray("rt.a"));
        QCOMPARE(c.quotes.rtPortFirst, 3001);
        QCOMPARE(c.quotes.rtPortSecond, 3001);
        QCOMPARE(QByteArray(c.quotes.histHostFirst), QByteArray("hi.a"));
        QCOMPARE(QByteArray(c.quotes.histHostSecond), QByteArray("hi.a"));
        QCOMPARE(c.quotes.histPortFirst, 3002);
        QCOMPARE(c.quotes.histPortSecond, 3002);
        // No entry of the file supplies this field; it has to come out as 0.
        QCOMPARE(c.quotes.reserved, 0);
        QCOMPARE(QByteArray(c.newsHostFirst), QByteArray("news.a"));
        QCOMPARE(QByteArray(c.newsHostSecond), QByteArray("news.a"));
        QCOMPARE(c.newsPortFirst, 3003);
        QCOMPARE(c.newsPortSecond, 3003);
        // MFReal has a single Address for two services, so "deal.a" is expected four times. Just
        // the ports differ: PortData 3004 and PortDealer 3005.
        for (const char* host : { c.dataHostFirst, c.dataHostSecond, c.dealerHostFirst, c.dealerHostSecond })
            QCOMPARE(QByteArray(host), QByteArray("deal.a"));
        QCOMPARE(c.dataPortFirst, 3004);
        QCOMPARE(c.dataPortSecond, 3004);
        QCOMPARE(c.dealerPortFirst, 3005);
        QCOMPARE(c.dealerPortSecond, 3005);
        QCOMPARE(text16(c.gameFileName), QStringLiteral("Season.qgf"));
        // Nothing was missing, so the file is not rewritten.
        QCOMPARE(read(path), original);
    }

    void missingFileReadsTheDefaultsAndIsNotMade()
    {
        const QString path = m_dir.path() + QStringLiteral("/new/etc/gm.cfg");
        const TransportConfig c = readConfig(path, "Address ZqV1");
        QVERIFY(!QFile::exists(path));
        // Looks at the topmost folder of the path, so a reader that merely prepared the way to the
        // file would fail too.
        QVERIFY(!QFileInfo::exists(m_dir.path() + QStringLiteral("/new")));
        QCOMPARE(c.quotes.rtPortFirst, 2020);
        QCOMPARE(c.quotes.histPortSecond, 2020);
        QCOMPARE(c.newsPortFirst, 2000);
        QCOMPARE(c.dataPortFirst, 1048);
        QCOMPARE(c.dealerPortSecond, 1049);
        // The default hosts are checked for being non-empty; their text is not fixed by this test.
        QVERIFY(std::strlen(c.quotes.rtHostFirst) > 0);
        QVERIFY(std::strlen(c.newsHostSecond) > 0);
        QCOMPARE(text16(c.gameFileName), QStringLiteral("GMData.qgf"));
    }

    // The broker's quote and history servers are the link module's: read with its defaults,
    // first and second.
    void transportFileReadsTheLinkDefaults()
    {
        // The file is missing here too and the node is the same, but this path gives ports 443 and
        // 110 for quotes and history where gm.cfg gave 2020. First and second servers differ in
        // this case. News and dealing keep their usual 2000 and 1049.
        const QString path = m_dir.path() + QStringLiteral("/broker/etc/transport.cfg");
        const TransportConfig c = readConfig(path, "Address ZqV1");
        QCOMPARE(QByteArray(c.quotes.rtHostFirst), QByteArray("rt.quorvel.com"));
        QCOMPARE(c.quotes.rtPortFirst, 443);
        QCOMPARE(QByteArray(c.quotes.rtHostSecond), QByteArray("rt2.quorvel.com"));
        QCOMPARE(c.quotes.rtPortSecond, 110);
        QCOMPARE(c.quotes.histPortFirst, 443);
        QCOMPARE(c.quotes.histPortSecond, 110);
        QCOMPARE(c.newsPortSecond, 2000);
        QCOMPARE(c.dealerPortFirst, 1049);
        QVERIFY(!QFile::exists(path));
    }

    // Defaults are filled in entry by entry, not for the file as a whole: RealTime keeps 4000 for
    // both servers, while the absent History falls back to 2020.
    void partialNodeKeepsWhatItHas()
    {
        const QByteArray original
            = "<File><Address_ZqV1><RealTime><First Address=\"only.rt\" Port=\"4000\"/></RealTime>"
              "</Address_ZqV1></File>";
        const QString path = write("partial/gm.cfg", original);
        const TransportConfig c = readConfig(path, "Address ZqV1");
        QCOMPARE(QByteArray(c.quotes.rtHostSecond), QByteArray("only.rt"));
        QCOMPARE(c.quotes.rtPortSecond, 4000);
        QCOMPARE(c.quotes.histPortFirst, 2020);
        // The history host must come from its own default and not be borrowed from the RealTime
        // entry beside it.
        QVERIFY(QByteArray(c.quotes.histHostFirst) != QByteArray("only.rt"));
        QCOMPARE(c.newsPortSecond, 2000);
        QCOMPARE(read(path), original);
    }

    // The file has no competition node, so its quotes take the default 2020 and must not pick up
    // the other node's port 1.
    void competitionNodeReadsBesideTheOther()
    {
        const QByteArray original
            = "<File><Address_ZqV1><RealTime><First Address=\"broker\" Port=\"1\"/></RealTime></Address_ZqV1>"
              "<News_Server><First Address=\"shared.news\" Port=\"77\"/></News_Server></File>";
        const QString path = write("comp.cfg", original);
        const TransportConfig c = readConfig(path, "Competition ZqV1");
        QVERIFY(QByteArray(c.quotes.rtHostFirst) != QByteArray("broker"));
        QCOMPARE(c.quotes.rtPortFirst, 2020);
        // The news, dealing and game-file entries are shared by both nodes.
        QCOMPARE(QByteArray(c.newsHostFirst), QByteArray("shared.news"));
        QCOMPARE(readConfig(path, "Address ZqV1").quotes.rtPortFirst, 1);
        QCOMPARE(read(path), original);
    }

    // A host of 400 characters is cut to 254 plus its terminator. QByteArray reads the field up to
    // the first zero, so a missing terminator would change the compared length. The port after the
    // cut host is still read as 5.
    void longHostsStayTerminated()
    {
        const QByteArray host(400, 'n');
        const QString path = write("long.cfg",
            "<File><News_Server><First Address=\"" + host + "\" Port=\"5\"/></News_Server></File>");
        const TransportConfig c = readConfig(path, "Address ZqV1");
        QCOMPARE(QByteArray(c.newsHostFirst), QByteArray(254, 'n'));
        QCOMPARE(QByteArray(c.newsHostSecond), QByteArray(254, 'n'));
        QCOMPARE(c.newsPortFirst, 5);
    }
};

// A core application without a GUI is enough for these tests.
QTEST_GUILESS_MAIN(tst_TransportConfig)
#include "tst_transportconfig.moc"
