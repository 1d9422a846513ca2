/*
 * Checks the instrument registry: its cache file, the merging of nodes and periods, the lists it
 * fills for callers, the sort order and the day statistics. Header, Node and Period build the
 * expected bytes by hand, so reading and writing are tested against fixed offsets and not merely
 * against each other. The registry finds its file through the folder set in init, which has to
 * happen before one is made. Cache tests keep a registry in an inner block and look at the file
 * once the registry is gone. Tests that need no file pass a null name.
 */
#include "common/text/fixedcopy.h"
#include "modules/transport/registry/listnodes.h"
#include "modules/transport/registry/nodecachefile.h"
#include "transporttestkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstring>

namespace {

// Little-endian test files put together field by field.
QByteArray Header(const char* tag, qint32 count)
{
    // The header has the length of a node record, 614 bytes, with its tag at the start and the
    // node count at offset 530. The zero fill ends the tag, as the copy leaves out the terminator.
    QByteArray out(614, '\0');
    std::memcpy(out.data(), tag, std::strlen(tag));
    qToLittleEndian<qint32>(count, out.data() + 530);
    return out;
}

// The name sits at offset 12, the side at 267, the precision at 522 and the number of periods at
// 530. The precision is stored as a double, so its bits are moved through an integer to fix the
// byte order. That many period entries follow the record directly.
QByteArray Node(const char* tag, const char* name, const char* side, double precision, qint32 periods)
{
    QByteArray out(614, '\0');
    std::memcpy(out.data(), tag, std::strlen(tag));
    std::memcpy(out.data() + 12, name, std::strlen(name));
    std::memcpy(out.data() + 267, side, std::strlen(side));
    quint64 bits;
    std::memcpy(&bits, &precision, 8);
    qToLittleEndian<quint64>(bits, out.data() + 522);
    qToLittleEndian<qint32>(periods, out.data() + 530);
    return out;
}

QByteArray Period(char kind, qint32 count, qint32 start)
{
    // Nine bytes without padding: the kind, then two 32-bit numbers at offsets 1 and 5. Neither
    // number is aligned, so an entry cannot be read by laying an ordinary struct over it.
    QByteArray out(9, '\0');
    out[0] = kind;
    qToLittleEndian<qint32>(count, out.data() + 1);
    qToLittleEndian<qint32>(start, out.data() + 5);
    return out;
}

// A node as the server's list would give it; being listed is what gets a node written to the cache
// file.
std::unique_ptr<nodeList> Listed(const char* name, const char* side = "Middle", int precision = 5)
{
    return std::unique_ptr<nodeList>(new nodeList(name, side, "text", precision, NodeListed));
}

} // namespace

class tst_InstrumentRegistry : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ModuleFixture> m_module;

    QString CachePath() const { return m_folder->filePath("trNode.dat"); }
    // The file is closed when the function returns, so a registry made afterwards sees all the
    // bytes.
    void WriteCache(const QByteArray& bytes)
    {
        QFile file(CachePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadCache() const
    {
        QFile file(CachePath());
        // A missing file reads as an empty array, so a comparison with expected content fails
        // plainly instead of stopping here.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        m_module.reset(new ModuleFixture);
        m_module->state.SetCacheFolder(m_folder->path());
    }
    void cleanup()
    {
        // The name lookup belongs to the class and not to one registry, so it would carry over
        // from the sorting test into later ones.
        nodeList::SetExternalNames({});
        m_module.reset();
        m_folder.reset();
    }

    void cacheFileIsWrittenAndReadBackByteForByte()
    {
        {
            listNodes registry("trNode.dat");
            QCOMPARE(registry.filePath(), CachePath());
            QCOMPARE(registry.getCount(), 0);
            // The second five-minute period is a duplicate and must not be stored, which leaves
            // three of the four.
            registry.addNode(Listed("EURUSD"),
                { time_period('I', 0, 0), time_period('I', 5, 0), time_period('D', 0, 0),
                    time_period('I', 5, 0) });
            // A node the server has not confirmed must not reach the file, hence the header count
            // of 1 below.
            registry.addNode(
                std::unique_ptr<nodeList>(new nodeList("GBPUSD", "Middle", "", 4, NodeNotConfirmed)));
        }
        const QByteArray expected = Header("listNode", 1) + Node("nodeGravo", "EURUSD", "Middle", 5.0, 3)
            + Period('I', 0, 0) + Period('I', 5, 0) + Period('D', 0, 0);
        const QByteArray written = ReadCache();
        // Header and node take 614 bytes each and the three periods 9 bytes each, 1255 in all.
        QCOMPARE(written.size(), 614 + 614 + 27);
        QCOMPARE(written, expected);

        {
            listNodes registry("trNode.dat");
            QCOMPARE(registry.getCount(), 1);
            // A node read from the file counts as unconfirmed until the server lists it.
            QCOMPARE(registry.getCountForType(NodeNotConfirmed), 1);
            // Names are found whatever their case.
            QCOMPARE(registry.getPrices("eurusd", 'M'), 5);
            const coreNameInstrument five = MakeKey("EURUSD", 'M', 'I', 5);
            QCOMPARE(registry.getCountInterval(&five), 3);
            QVERIFY(registry.findNodePeriod(&five));
            // Stands in for the server's list. Without it the node would stay unconfirmed, and
            // this round would not show that a loaded node is written again with the same bytes.
            registry.setTypeForAll(NodeListed);
        }
        QCOMPARE(ReadCache(), expected);
    }

    // Without the core's folder there is no cache, least of all beside the program.
    void noCacheWithoutAFolder()
    {
        m_module->state.SetCacheFolder(QString());
        const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/trNode.dat");
        // Remembers whether such a file was there already, so a leftover from elsewhere does not
        // fail the test; what counts is that nothing changes.
        const bool existed = QFile::exists(besideProgram);
        {
            listNodes registry("trNode.dat");
            QVERIFY(registry.filePath().isEmpty());
            registry.addNode(Listed("EURUSD"), { time_period('D', 0, 0) });
            registry.setTypeForAll(NodeListed);
        }
        QCOMPARE(QFile::exists(besideProgram), existed);
        QVERIFY(!QFile::exists(CachePath()));
    }

    void cacheFileContents_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("nodes");
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("precision");
        const QByteArray middle
            = Node("nodeGravo", "EURUSD", "Middle", 5.0, 2) + Period('I', 1, 0) + Period('D', 7, 0);
        // The Bid node is not taken over, but its period entry has to be stepped over to reach the
        // next record. Precision 5 and two periods show that the Middle node was read.
        QTest::newRow("bid and middle")
            << Header("listNode", 2) + Node("nodeGravo", "EURUSD", "Bid", 3.0, 1) + Period('I', 1, 0) + middle
            << 1 << 2 << 5;
        QTest::newRow("same instrument twice") << Header("listNode", 2) + middle + middle << 1 << 2 << 5;
        // With the header refused nothing is loaded, and the 4 is the precision getPrices gives
        // for an instrument it does not know.
        QTest::newRow("wrong header tag") << Header("listNodX", 1) + middle << 0 << 0 << 4;
        QTest::newRow("wrong node tag")
            << Header("listNode", 1) + Node("nodeGravX", "EURUSD", "Middle", 5.0, 0) << 0 << 0 << 4;
        QTest::newRow("no entries") << Header("listNode", 0) + middle << 0 << 0 << 4;
        // The Middle node with its periods is 632 bytes long, so left(700) keeps it whole: the
        // file ends after two complete nodes where the header counts three. Both have the same
        // name and side and become one.
        QTest::newRow("shorter than its counts")
            << Header("listNode", 3) + middle + middle.left(700) << 1 << 2 << 5;
        // The fraction is cut off and not rounded: 3.9 gives 3.
        QTest::newRow("precision truncated")
            << Header("listNode", 1) + Node("nodeGravo", "EURUSD", "Middle", 3.9, 0) << 1 << 0 << 3;
        QTest::newRow("short header") << Header("listNode", 1).left(600) << 0 << 0 << 4;
    }
    void cacheFileContents()
    {
        QFETCH(QByteArray, file);
        WriteCache(file);
        const QByteArray before = ReadCache();
        {
            listNodes registry("trNode.dat");
            QTEST(registry.getCount(), "nodes");
            const coreNameInstrument day = MakeKey("EURUSD", 'M', 'D', 0);
            QTEST(registry.getCountInterval(&day), "periods");
            QTEST(registry.getPrices("EURUSD", 'M'), "precision");
            // The key asks for a day with count 0 while the file says 7; the period is found all
            // the same, because the count of a day does not matter.
            if (registry.getCountInterval(&day) > 0)
                QVERIFY(registry.findNodePeriod(&day));
        }
        // Nothing was listed by a server: the file stays as it was.
        QCOMPARE(ReadCache(), before);
    }

    void damagedCacheFileLeavesAWorkingRegistry_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("nodes");
        QTest::addColumn<int>("periods");
        const QByteArray middle
            = Node("nodeGravo", "EURUSD", "Middle", 5.0, 2) + Period('I', 1, 0) + Period('D', 0, 0);
        const QByteArray twoPeriods = Period('I', 1, 0) + Period('D', 0, 0);
        // The first node is complete and stays; the second ends after 300 of its 614 bytes and is
        // dropped.
        QTest::newRow("cut inside a node record")
            << Header("listNode", 2) + middle + Node("nodeGravo", "GBPUSD", "Middle", 4.0, 0).left(300) << 1
            << 2;
        // Thirteen bytes hold one entry of nine and a part of the next, so one of the three
        // promised periods is kept.
        QTest::newRow("cut inside the period entries")
            << Header("listNode", 1) + Node("nodeGravo", "EURUSD", "Middle", 5.0, 3) + twoPeriods.left(13)
            << 1 << 1;
        // The count must not be used to reserve memory or trusted as a loop bound; reading ends
        // where the data does.
        QTest::newRow("node count far beyond the file") << Header("listNode", INT32_MAX) + middle << 1 << 2;
        QTest::newRow("period count far beyond the file")
            << Header("listNode", 1) + Node("nodeGravo", "EURUSD", "Middle", 5.0, INT32_MAX) + twoPeriods << 1
            << 2;
        QTest::newRow("negative node count") << Header("listNode", -5) + middle << 0 << 0;
        // The node is still good, so it stays, with no periods.
        QTest::newRow("negative period count")
            << Header("listNode", 1) + Node("nodeGravo", "EURUSD", "Middle", 5.0, -3) + twoPeriods << 1 << 0;
        // About a million stray bytes follow the last counted record and must be ignored.
        QTest::newRow("far longer than its counts")
            << Header("listNode", 1) + middle + QByteArray(1 << 20, '\xa5') << 1 << 2;
        // The count is far too large for a minute period, yet the entry is kept, and asking for
        // another period must still work.
        QTest::newRow("minute count out of range") << Header("listNode", 1)
                + Node("nodeGravo", "EURUSD", "Middle", 5.0, 1)
                + Period('I', INT32_MAX, 0) << 1 << 1;
    }
    void damagedCacheFileLeavesAWorkingRegistry()
    {
        QFETCH(QByteArray, file);
        WriteCache(file);
        {
            listNodes registry("trNode.dat");
            QTEST(registry.getCount(), "nodes");
            const coreNameInstrument minute = MakeKey("EURUSD", 'M', 'I', 1);
            QTEST(registry.getCountInterval(&minute), "periods");
            // A new listed node makes the registry write its file, which puts a whole one in the
            // place of the damaged one. EURUSD came from the cache alone and is therefore not
            // written.
            QVERIFY(registry.addNode(Listed("GBPUSD")));
        }
        // Only what the server listed is written back, as a whole file.
        QCOMPARE(ReadCache(), Header("listNode", 1) + Node("nodeGravo", "GBPUSD", "Middle", 5.0, 0));
        // Reads the rewritten file once more to show that the damage leaves no trace for the next
        // start.
        listNodes registry("trNode.dat");
        QCOMPARE(registry.getCount(), 1);
        QVERIFY(registry.hasName("GBPUSD"));
    }

    void periodsHaveNoDuplicatesAndALimit()
    {
        listNodes registry(nullptr);
        registry.addNode(Listed("EURUSD"));
        QCOMPARE(registry.addInterval("EURUSD", 'M', time_period('D', 0, 0)), int(NotSubscribed));
        // Same kind as before with another count and start: it is taken as the day already there,
        // and the result is the status of the existing period, not an error.
        QCOMPARE(registry.addInterval("EURUSD", 'M', time_period('D', 5, 9)), int(NotSubscribed));
        for (int i = 1; i <= 120; ++i)
            registry.addInterval("EURUSD", 'M', time_period('I', i, 0));
        const coreNameInstrument key = MakeKey("EURUSD", 'M', 'D', 0);
        // A node holds at most 100 periods, here the day and the minutes 1 to 99; the rest are
        // turned away.
        QCOMPARE(registry.getCountInterval(&key), 100);
        // There is no node for this side, which is reported as -1.
        QCOMPARE(registry.addInterval("EURUSD", 'B', time_period('D', 0, 0)), -1);
        namePeriod periods[3];
        QCOMPARE(registry.getIntervals(&key, periods, 3), 3);
        QCOMPARE(periods[0].kind, 'D');
        // Periods keep the order in which they were added: day, one minute, two minutes. A second
        // day entry would have pushed the 2 one place back.
        QCOMPARE(periods[2].lenPeriod, 2);
    }

    void nodesMergeByNameAndSide()
    {
        listNodes registry(nullptr);
        QVERIFY(registry.addNode(
            std::unique_ptr<nodeList>(new nodeList("EURUSD", "Middle", "", 5, NodeNotConfirmed))));
        // addNode returns true when it made a new node and false when the name and side, whatever
        // the case, were there already.
        QVERIFY(!registry.addNode(
            std::unique_ptr<nodeList>(new nodeList("eurusd", "Middle", "", 2, NodeNotConfirmed))));
        QCOMPARE(registry.getCountForType(NodeListed), 0);
        // The result is false because no node was added, but the existing one is now listed, as
        // the next count shows.
        QVERIFY(!registry.addNode(Listed("EURUSD")));
        QCOMPARE(registry.getCountForType(NodeListed), 1);
        QVERIFY(
            registry.addNode(std::unique_ptr<nodeList>(new nodeList("USDJPY", "", "", 3, NodeNotConfirmed))));
        // A node with an empty side is found under 'B'.
        QCOMPARE(registry.getPrices("USDJPY", 'B'), 3);
        QCOMPARE(registry.getPrices("XAUUSD", 'M'), 4);
        // Drops the nodes the server did not list: USDJPY goes, while EURUSD stays thanks to the
        // listed node merged into it.
        registry.removeNotServerInstruments();
        QCOMPARE(registry.getCount(), 1);
        QVERIFY(registry.hasName("EURUSD"));
        QVERIFY(!registry.hasName("USDJPY"));
    }

    // A node the registry held before the server's list (from the cache file, 4 digits when the
    // file gave none) takes the digits the list gives it; a second unlisted node changes nothing.
    void theServersListGivesTheDigits()
    {
        listNodes registry(nullptr);
        registry.addNode(
            std::unique_ptr<nodeList>(new nodeList("EURUSD", "Middle", "", 4, NodeNotConfirmed)));
        int digits = -1;
        // getPrices falls back to 4 and so cannot tell a real 4 from an unknown one.
        // getListedPrices succeeds only for digits that came from the server's list.
        QVERIFY(!registry.getListedPrices("EURUSD", 'M', digits));
        QCOMPARE(registry.getPrices("EURUSD", 'M'), 4);
        registry.addNode(
            std::unique_ptr<nodeList>(new nodeList("EURUSD", "Middle", "", 3, NodeNotConfirmed)));
        QCOMPARE(registry.getPrices("EURUSD", 'M'), 4);
        QVERIFY(!registry.addNode(Listed("EURUSD", "Middle", 5)));
        QCOMPARE(registry.getPrices("EURUSD", 'M'), 5);
        QVERIFY(registry.getListedPrices("EURUSD", 'M', digits));
        QCOMPARE(digits, 5);
        QVERIFY(!registry.getListedPrices("EURUSD", 'B', digits));
        QVERIFY(!registry.getListedPrices("GBPUSD", 'M', digits));
    }

    void instrumentListFillsUpToItsCapacity()
    {
        listNodes registry(nullptr);
        for (const char* name : { "A1", "B2", "C3", "D4", "E5" })
            registry.addNode(Listed(name, ""));
        coreNameInstrument names[5];
        // The count goes in as the capacity of the array and comes out as the number of entries
        // filled: five nodes and room for three give three.
        zqtrListInstrument list { 3, names };
        registry.GetListInstrument(&list);
        QCOMPARE(list.count, 3);
        QCOMPARE(names[2].name[0], u'C');
        QCOMPARE(names[2].type[0], 'B');
        QCOMPARE(names[2].period.kind, 'D');
        list.count = 5;
        registry.GetListInstrument(&list);
        QCOMPARE(list.count, 5);
    }

    void externalListCarriesNamesAndPrecision()
    {
        listNodes registry(nullptr);
        registry.addNode(Listed("EURUSD", "Middle", 5));
        registry.addNode(Listed("SPX", "", 2));
        registry.addNode(Listed("GBPUSD", "Middle", 4));
        // Records the lookups in order, to show that names are looked up for entries that fit and
        // not for GBPUSD, which has no room.
        QStringList asked;
        auto records = [&](const char* name, coreExNameInstr& out) {
            asked << QString::fromLatin1(name);
            if (std::strcmp(name, "EURUSD") != 0)
                return false;
            Common::CopyFixed(out.firstName, u"Euro");
            Common::CopyFixed(out.secondName, u"Dollar");
            Common::CopyFixed(out.alias, u"EUR/USD");
            out.direct = 1;
            return true;
        };
        zqtrExNameInstr entries[3];
        // Fills the entries with a known byte, so a text that should be empty must really have
        // been written, and a write past the second entry would show in the third.
        std::memset(entries, 0x5a, sizeof entries);
        zqtrExListInstrument list { 2, entries };
        registry.GetExListInstrument(&list, records);
        QCOMPARE(list.count, 2);
        QCOMPARE(asked, QStringList({ "EURUSD", "SPX" }));
        QCOMPARE(QString::fromUtf16(entries[0].name.name), QString("EURUSD"));
        QCOMPARE(entries[0].name.type[0], 'M');
        QCOMPARE(entries[0].name.period.kind, 'D');
        QCOMPARE(QString::fromUtf16(entries[0].name.alias), QString("EUR/USD"));
        QCOMPARE(QString::fromUtf16(entries[0].firstExName), QString("Euro"));
        QCOMPARE(QString::fromUtf16(entries[0].secondExName), QString("Dollar"));
        // The alias is delivered twice, in the key and as the third name.
        QCOMPARE(QString::fromUtf16(entries[0].thirdExName), QString("EUR/USD"));
        QCOMPARE(int(entries[0].flags[0]), 1);
        QCOMPARE(entries[0].value2, 5);
        // Without a record the names stay empty; an empty side is listed as 'B'.
        QCOMPARE(entries[1].name.type[0], 'B');
        QCOMPARE(entries[1].firstExName[0], u'\0');
        QCOMPARE(entries[1].name.alias[0], u'\0');
        QCOMPARE(entries[1].value2, 2);
        QCOMPARE(int(reinterpret_cast<const unsigned char*>(&entries[2])[0]), 0x5a);

        list.count = 3;
        // No lookup at all is allowed. The names are cleared, so Euro from the first call does not
        // linger in the entry.
        registry.GetExListInstrument(&list, nullptr);
        QCOMPARE(list.count, 3);
        QCOMPARE(entries[0].firstExName[0], u'\0');
        list.count = 0;
        registry.GetExListInstrument(&list, records);
        QCOMPARE(list.count, 0);
        // Without an array nothing can be written, but the count still comes back as 3.
        list.entries = nullptr;
        list.count = 3;
        registry.GetExListInstrument(&list, records);
        QCOMPARE(list.count, 3);
    }

    void nodesSortByTheirFullNames()
    {
        nodeList::SetExternalNames([](const std::string& name, QString& first, QString& second) {
            // Only names of six letters have a record here, so SPX goes without a full name.
            if (name.size() != 6)
                return false;
            first = QString::fromStdString(name.substr(0, 3));
            second = QString::fromStdString(name.substr(3));
            return true;
        });
        listNodes registry(nullptr);
        for (const char* name : { "USDJPY", "EURUSD", "SPX", "GBPUSD" })
            registry.addNode(Listed(name));
        registry.sortNodes();
        std::string name;
        QVERIFY(registry.nameAt(0, name));
        // A node without a full name sorts first. By their short names SPX would have come third,
        // after GBPUSD.
        QCOMPARE(QString::fromStdString(name), QString("SPX"));
        QVERIFY(registry.nameAt(1, name));
        QCOMPARE(QString::fromStdString(name), QString("EURUSD"));
        QVERIFY(registry.nameAt(3, name));
        QCOMPARE(QString::fromStdString(name), QString("USDJPY"));
    }

    void dayStatisticsFollowTheQuotes()
    {
        listNodes registry(nullptr);
        registry.addNode(Listed("EURUSD"));
        zqtrElstData data {};
        // A quote before any extended data records the quote only.
        registry.upDateAll("EURUSD", 'M', 1.5, 2, 1387274400);
        double last = 0;
        QVERIFY(registry.getLastQuote("EURUSD", 'M', last));
        // The quote is kept, but the day's figures stay at zero until a first set of them has
        // arrived through upDateElstData.
        QCOMPARE(last, 1.5);
        QCOMPARE(registry.getElstData("EURUSD", 'M', data), 0);
        QCOMPARE(data.open, 0.0);

        data.dayTime = 1387238400; // Tuesday 00:00
        data.open = data.high = data.low = data.close = 1.2;
        data.volume = 10;
        registry.upDateElstData("EURUSD", 'M', data);
        // A quote of the same day raises the high or lowers the low and adds its volume: 10 + 2 +
        // 1 gives the 13 checked below. The low also keeps the time of its quote.
        registry.upDateAll("EURUSD", 'M', 1.3, 2, 1387274400); // the same trading day
        registry.upDateAll("EURUSD", 'M', 1.1, 1, 1387315800); // Tuesday 21:30:00, still that day
        registry.getElstData("EURUSD", 'M', data);
        QCOMPARE(data.high, 1.3);
        QCOMPARE(data.low, 1.1);
        QCOMPARE(data.volume, 13.0);
        QCOMPARE(data.lowTime, int64_t(1387315800));
        registry.upDateAll("EURUSD", 'M', 1.4, 5, 1387315801); // 21:30:01 opens Wednesday
        registry.getElstData("EURUSD", 'M', data);
        // The new day takes the time of its first quote, not midnight. Open and volume start
        // afresh from that quote, so the 13 of the day before is gone.
        QCOMPARE(data.dayTime, int64_t(1387315801));
        QCOMPARE(data.open, 1.4);
        QCOMPARE(data.volume, 5.0);

        registry.setSubscribe("EURUSD", 'M', Subscribed);
        registry.changeSubscribeStatus(SubscribeWanted, true);
        // After the change of status the last quote no longer counts, so a caller cannot take an
        // old price for a current one.
        QVERIFY(!registry.getLastQuote("EURUSD", 'M', last));
        QCOMPARE(registry.ShowSubscribeInfo(), QString("EURUSD Middle 2\r\n"));
    }
};

QTEST_MAIN(tst_InstrumentRegistry)
#include "tst_instrumentregistry.moc"
