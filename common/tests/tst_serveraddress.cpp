/*
 * Checks how an Address is built from a settings element: which attributes it reads, which
 * defaults it falls back on, and what it writes back. Most tests are table driven, with a _data
 * slot supplying rows that the slot of the same name fetches by column name. Only the two-port
 * test goes through real files, because it must compare bytes on disk before and after; the others
 * parse a literal string. Xerces has to be initialised before the first settings object and
 * terminated after the last.
 */
#include "api/mainwindowmessages.h"
#include "common/address/address.h"
#include "common/settings/csettingsio.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>

using Common::Address;
using Common::CSettings;
using Common::CSettingsIO;
using Common::Private::CSettingsRecursiveFlag;

// Server addresses read from settings elements, with the missing attributes written back.
class tst_ServerAddress : public QObject
{
    Q_OBJECT

private:
    // Shared by all rows of a run and removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;

    // Truncates any earlier file, since each row of twoPortForm reuses the same name. The QFile
    // closes on return, so the bytes are on disk before the path is used.
    QString write(const char* name, const QByteArray& text)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + QLatin1String(name);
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

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize("en_US"); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void twoPortForm_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("host only gains both ports")
            << QByteArray("<S Address=\"deal.example\"/>") << "deal.example" << 1048 << 1049 << true;
        // An absent Address takes the host passed to the constructor, just as absent ports take
        // 1048 and 1049.
        QTest::newRow("empty element gains everything")
            << QByteArray("<S/>") << "d.default" << 1048 << 1049 << true;
        QTest::newRow("complete element is kept")
            << QByteArray("<S Address=\"h\" PortData=\"7\" PortDealer=\"8\"/>") << "h" << 7 << 8 << false;
        // An attribute that is present but not numeric counts as given: it yields 0, not the
        // default 1048, and the file stays as it was.
        QTest::newRow("letters read as port 0")
            << QByteArray("<S Address=\"h\" PortData=\"abc\" PortDealer=\"8\"/>") << "h" << 0 << 8 << false;
    }

    void twoPortForm()
    {
        QFETCH(QByteArray, element);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(int, second);
        QFETCH(bool, rewritten);
        const QByteArray original = "<File>" + element + "</File>";
        const QString path = write("two.cfg", original);
        {
            // The settings object lives in its own block because the added attributes reach the
            // file when it is destroyed; reading the file inside the block would be too early.
            CSettingsIO file(CSettings::Create, QStringLiteral("File"));
            QVERIFY(file.Open(path, CSettings::Create));
            CSettings root = file;
            const Address a(root.GetChild(QStringLiteral("S")), QStringLiteral("d.default"), 1048, 1049);
            QCOMPARE(a.GetAddress(), host);
            QCOMPARE(a.GetPort(), port);
            QCOMPARE(a.GetSecondPort(), second);
            // Every row has a non-empty host and a second port above 0, so the expected result
            // depends on the first port alone.
            QCOMPARE(a.IsValidWithSecondPort(), port >= 1);
        }
        const QByteArray after = read(path);
        QCOMPARE(after != original, rewritten);
        if (rewritten) {
            // Reopened with ReturnDummy so that this check creates nothing itself and sees just
            // what the first object saved.
            CSettingsIO again(CSettings::ReturnDummy, QStringLiteral("File"));
            QVERIFY(again.Open(path, CSettings::ReturnDummy));
            const CSettings s = again.GetChild(QStringLiteral("S"));
            QCOMPARE(s.GetAttribute(QStringLiteral("Address")), host);
            QCOMPARE(s.GetAttribute<int>(QStringLiteral("PortData")), port);
            QCOMPARE(s.GetAttribute<int>(QStringLiteral("PortDealer")), second);
        }
    }

    void onePortFormHasNoSecondPort()
    {
        CSettingsIO io(CSettings::Create, QStringLiteral("File"));
        QVERIFY(io.Parse(QStringLiteral("<File><S Address=\"q\" Port=\"2021\"/></File>"), CSettings::Create));
        CSettings root = io;
        // With a single default port the constructor reads Port instead of PortData and
        // PortDealer. The attribute's 2021 wins over the default 2020, and the second port stays
        // 0.
        const Address a(root.GetChild(QStringLiteral("S")), QStringLiteral("x"), 2020);
        QCOMPARE(a.GetAddress(), QStringLiteral("q"));
        QCOMPARE(a.GetPort(), 2021);
        QCOMPARE(a.GetSecondPort(), 0);
        QVERIFY(a.IsValid());
        QVERIFY(!a.IsValidWithSecondPort());
        // The one-port form must not leave attributes of the two-port form behind in the tree.
        QVERIFY(!root.GetChild(QStringLiteral("S")).IsAttribute(QStringLiteral("PortData")));
    }

    void dummyElementGivesDefaults()
    {
        CSettingsIO io(CSettings::ReturnDummy, QStringLiteral("File"));
        QVERIFY(io.Parse(QStringLiteral("<File/>"), CSettings::ReturnDummy));
        // The child does not exist and the action is ReturnDummy, so the Address is built from a
        // dummy element, and all three values come from the arguments.
        const Address a(io.GetChild(QStringLiteral("Missing")), QStringLiteral("h"), 5, 6);
        QCOMPARE(a.GetAddress(), QStringLiteral("h"));
        QCOMPARE(a.GetPort(), 5);
        QCOMPARE(a.GetSecondPort(), 6);
    }

    void validity_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("validWithSecond");
        QTest::newRow("complete") << "h" << 1 << 1 << true << true;
        QTest::newRow("empty host") << "" << 80 << 81 << false << false;
        QTest::newRow("port 0") << "h" << 0 << 81 << false << false;
        // IsValid ignores the second port, so 80 with 0 passes it and fails only
        // IsValidWithSecondPort.
        QTest::newRow("second port 0") << "h" << 80 << 0 << true << false;
    }

    void validity()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(int, second);
        QFETCH(bool, valid);
        QFETCH(bool, validWithSecond);
        CSettingsIO io(CSettings::Create, QStringLiteral("File"));
        QVERIFY(io.Parse(QStringLiteral("<File><S/></File>"), CSettings::Create));
        CSettings root = io;
        CSettings s = root.GetChild(QStringLiteral("S"));
        // All three attributes are set before the Address is built, so "unused" and 9 are never
        // taken. An empty Address attribute still counts as present, which is how the "empty host"
        // row gets an empty host.
        s.SetAttribute(QStringLiteral("Address"), host);
        s.SetAttribute<int>(QStringLiteral("PortData"), port);
        s.SetAttribute<int>(QStringLiteral("PortDealer"), second);
        const Address a(s, QStringLiteral("unused"), 9, 9);
        QCOMPARE(a.IsValid(), valid);
        QCOMPARE(a.IsValidWithSecondPort(), validWithSecond);
    }

    void toDataCutsTheHost_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("room to spare") << 16 << QByteArray("example.org");
        // The size includes the terminating zero: 11 bytes hold 10 characters, so "example.org"
        // loses its last letter. With size 1 only the terminator fits.
        QTest::newRow("exactly the text") << 11 << QByteArray("example.or");
        QTest::newRow("one byte") << 1 << QByteArray();
    }

    void toDataCutsTheHost()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        CSettingsIO io(CSettings::Create, QStringLiteral("File"));
        QVERIFY(io.Parse(
            QStringLiteral("<File><S Address=\"example.org\" PortData=\"3\" PortDealer=\"4\"/></File>"),
            CSettings::Create));
        const Address a(io.GetChild(QStringLiteral("S")), QString(), 0, 0);
        char buffer[32];
        // The filler makes a write past the given size visible: buffer[size] must still be 'x'
        // afterwards. The largest size, 16, leaves room for that probe within 32 bytes.
        std::memset(buffer, 'x', sizeof(buffer));
        int port = 0, second = 0;
        QCOMPARE(a.ToData(buffer, static_cast<unsigned long>(size), port, second), 4);
        QCOMPARE(port, 3);
        QCOMPARE(second, 4);
        QCOMPARE(QByteArray(buffer), expected);
        QCOMPARE(buffer[size], 'x');
    }

    void toDataFillsTheTestRecord()
    {
        // Longer than the record's host field can take, so the copy has to be cut: 300 characters
        // go in and 254 come out, still terminated.
        const QString longHost(300, QLatin1Char('h'));
        CSettingsIO io(CSettings::Create, QStringLiteral("File"));
        QVERIFY(io.Parse(QStringLiteral("<File><S Port=\"99\"/></File>"), CSettings::Create));
        CSettings root = io;
        root.GetChild(QStringLiteral("S")).SetAttribute(QStringLiteral("Address"), longHost);
        const Address a(root.GetChild(QStringLiteral("S")), QString(), 0);
        mwiOneTestConnections record;
        std::memset(&record, 0, sizeof(record));
        // Set before ToData to show that the call fills host and port but leaves the label alone.
        std::strcpy(record.label, "Data real server");
        a.ToData(record);
        QCOMPARE(QByteArray(record.label), QByteArray("Data real server"));
        QCOMPARE(QByteArray(record.host), QByteArray(254, 'h'));
        QCOMPARE(record.port, 99);
    }
};

QTEST_GUILESS_MAIN(tst_ServerAddress)
#include "tst_serveraddress.moc"
