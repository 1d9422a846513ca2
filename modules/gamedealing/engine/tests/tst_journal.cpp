/*
 * Checks the report journal from both ends: rows are built in C++, packed with fillData, saved to
 * a temporary file and decoded by a Python script, whose printed lines must equal those Line makes
 * from the same rows. Row supplies plain trade rows, while two tests get theirs by driving an
 * account through a TestWorker. A packet file has to be closed before Read starts the script, or
 * buffered bytes could be absent from it. The caller's index carries the position from one
 * fillData call to the next.
 */
#include "modules/gamedealing/engine/tests/testworker.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// Seventeen significant digits are enough to tell any two different doubles apart, so equal text
// means equal values.
QString Number(double v)
{
    return QString::number(v, 'g', 17);
}

// The line readjournal.py prints for a row.
QString Line(const report::COneReportData& row)
{
    const report::ReportEntry& e = row.Entry();
    // Limits below 0 are shown as 0 because they are packed that way. strnlen stops at three
    // characters, so a currency code needs no terminator. The text is put in last, so a percent
    // mark in it can't be taken for a placeholder by a later arg call.
    return QStringLiteral("row %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15")
        .arg(e.category)
        .arg(Number(e.date))
        .arg(e.operation)
        .arg(Number(e.lot))
        .arg(QString::fromLatin1(e.baseVal, int(strnlen(e.baseVal, 3))))
        .arg(QString::fromLatin1(e.quoteVal, int(strnlen(e.quoteVal, 3))))
        .arg(Number(e.price))
        .arg(e.precision)
        .arg(Number(e.limitTP < 0 ? 0 : e.limitTP))
        .arg(Number(e.limitSL < 0 ? 0 : e.limitSL))
        .arg(Number(e.commission))
        .arg(Number(e.closedProfit))
        .arg(Number(e.deposit))
        .arg(Number(e.amount))
        .arg(row.Text());
}

// Runs the script once over the given paths and returns its output as lines. On a 30 second
// timeout or a non-zero exit code the list holds the error output instead, so the caller's
// comparison fails with the script's own message in view.
QStringList Read(const QStringList& paths)
{
    QProcess python;
    python.start("python3", QStringList { QStringLiteral(ZQ_TEST_DATA_DIR "/readjournal.py") } + paths);
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return { QString::fromUtf8(python.readAllStandardError()) };
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

report::COneReportData Row(const QString& text, double date = 45000)
{
    report::ReportEntry e;
    e.date = date;
    e.operation = report::Trade;
    return report::COneReportData(1, e, text);
}

} // namespace

// The account journal: rows made from positions and account values, their 85-byte entries and
// texts, the statement order, the date filter and the packing into packets, read back by a
// struct reader.
class tst_Journal : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfADealAndTheBalance();
    void packetsReadBackByStruct();
    void packetCount_data();
    void packetCount();
    void longTextIsCut();
    void statementOrderAndDates();

private:
    QTemporaryDir m_dir;
};

void tst_Journal::rowsOfADealAndTheBalance()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    a->ChangeDepo(7000);
    CPositionNlf deal(Deal(1, 50, 12000, 700, -1));
    ntPositionConfirmComm c;
    a->AddPosition(deal, c);
    const auto& rows = a->Journal().Rows();
    QCOMPARE(rows.size(), size_t(2));

    // In a balance row the lot field carries the change and deposit the new balance: 2000 and
    // 7000, so the account held 5000 before.
    const report::ReportEntry& balance = rows[0].Entry();
    QCOMPARE(rows[0].InstrumentId(), -1);
    QCOMPARE(int(balance.category), 1);
    QCOMPARE(balance.operation, 8);
    QCOMPARE(balance.lot, 2000.0);
    QCOMPARE(balance.deposit, 7000.0);
    QCOMPARE(balance.amount, 0.0);

    unsigned char bytes[200] = {};
    // Offsets count from the start of the 85 fixed bytes: the currency pair at 21, the loss limit
    // at 44 and the text length in the last byte, 84. Size adds the text to them, 85 + 20 = 105.
    rows[1].Write(bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes + 21), 6), QByteArray("EURUSD"));
    QCOMPARE(int(bytes[35]), 6);
    QCOMPARE(int(bytes[84]), 20);
    QCOMPARE(rows[1].Size(), size_t(105));
    // The loss limit of -1 goes out as 0.
    QCOMPARE(rows[1].Entry().limitSL, -1.0);
    // Starting at 1 shows that the 0 really came from the packed bytes. Offset 44 is not a
    // multiple of 8, so the double is copied out instead of read through a pointer.
    double written = 1;
    std::memcpy(&written, bytes + 44, 8);
    QCOMPARE(written, 0.0);
    QCOMPARE(rows[1].Entry().price, 1.2);
    QCOMPARE(rows[1].Entry().commission, 200.0);
}

void tst_Journal::packetsReadBackByStruct()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    a->ChangeDepo(20000);
    CPositionNlf deal(Deal(1, 1, 12000, 20, 15));
    ntPositionConfirmComm c;
    a->AddPosition(deal, c);
    // The 10000 units bought at 1.2000 are 200 up at 1.2200, beyond the profit limit of 20. The
    // feed closes the position and adds a row with the lot negated, between the first deal and the
    // pound deal.
    worker.Feed(accounts, "EUR", 1.2200);
    CPositionNlf pound(Deal(2, 1, 15000));
    a->AddPosition(pound, c);
    const auto& rows = a->Journal().Rows();
    QCOMPARE(rows.size(), size_t(4));
    QCOMPARE(rows[2].Text(), QStringLiteral("Profit limit reached"));
    QCOMPARE(rows[2].Entry().lot, -10000.0);

    std::vector<uint8_t> packet(report::CListOperation::kPacketBytes);
    unsigned long index = 0;
    // The return value is the number of bytes packed, and index ends just past the last packed
    // row. A null index set selects the whole journal.
    const int n = a->Journal().fillData(index, packet.data(), nullptr);
    QCOMPARE(index, 4ul);
    const QString path = m_dir.filePath("deals.bin");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(packet.data()), n);
    f.close();
    QStringList expected;
    size_t bytes = 0;
    for (const auto& row : rows) {
        expected << Line(row);
        bytes += row.Size();
    }
    expected << QStringLiteral("packet %1 rows %2 bytes").arg(rows.size()).arg(bytes);
    QCOMPARE(Read({ path }), expected);
}

void tst_Journal::packetCount_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastUnits");
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("firstRows");

    // "New trade" rows are 85 + 20 bytes.
    QTest::newRow("765 rows of 105 bytes") << 765 << 9 << 2 << 619;
    // 619 x 105 = 64995 bytes fit in one packet, while a 620th row would make 65100. The 765 rows
    // above therefore split into 619 and 146.
    QTest::newRow("619 rows of 105 bytes") << 619 << 9 << 1 << 619;
    QTest::newRow("746 rows making exactly 64996 bytes") << 746 << 47 << 1 << 746;
    // 48 units and the terminator take 98 bytes, which brings the total to 64998, so the last row
    // moves to a second packet.
    QTest::newRow("one byte pair more") << 746 << 48 << 2 << 745;
    QTest::newRow("no rows") << 0 << 0 << 0 << 0;
}

void tst_Journal::packetCount()
{
    QFETCH(int, rows);
    QFETCH(int, lastUnits);
    QFETCH(int, packets);
    QFETCH(int, firstRows);

    // With 47 units in the last row, 745 empty texts make 745 x 87 + 85 + 96 = 64996 bytes.
    const bool uniform = lastUnits == 9;
    report::CListOperation journal;
    // A lastUnits of 9 doubles as the switch for uniform rows, each with nine characters. With
    // another value only the last row has text.
    for (int i = 0; i < rows; ++i)
        journal.addOperation(
            Row(uniform || i + 1 == rows ? QString(i + 1 == rows ? lastUnits : 9, 'x') : QString()));
    QCOMPARE(journal.getCountPacketsEx(nullptr), unsigned(packets));

    std::vector<uint8_t> packet(report::CListOperation::kPacketBytes);
    unsigned long index = 0;
    QStringList paths;
    int filled = 0;
    while (index < journal.Rows().size()) {
        const unsigned long before = index;
        const int n = journal.fillData(index, packet.data(), nullptr);
        // Leaving the test here on a zero result keeps the loop from spinning on an index that
        // doesn't move.
        QVERIFY(n > 0 && n <= int(report::CListOperation::kPacketBytes));
        if (before == 0)
            QCOMPARE(int(index), firstRows);
        const QString path = m_dir.filePath(QStringLiteral("packet%1.bin").arg(filled++));
        // The file object closes at the end of each pass, so the bytes are on disk before Read.
        // Opening with WriteOnly also empties a file of the same name left by an earlier data row.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(packet.data()), n);
        paths << path;
    }
    QCOMPARE(filled, packets);
    if (!rows)
        return;
    const QStringList read = Read(paths);
    // The trailing space matters: the summary line of a packet says "rows" and must not be counted
    // as a row.
    QCOMPARE(read.filter(QStringLiteral("row ")).size(), rows);
    QCOMPARE(read.filter(QStringLiteral("packet ")).first().section(' ', 1, 1).toInt(), firstRows);
    QCOMPARE(read.first(), Line(journal.Rows().front()));
}

void tst_Journal::longTextIsCut()
{
    report::CListOperation journal;
    journal.addOperation(Row(QString(200, QChar(0x4e2d))));
    const report::COneReportData& row = journal.Rows().front();
    // 126 units and the terminator make 127 x 2 = 254 bytes, the largest whole number of units
    // that a one-byte length can express.
    QCOMPARE(row.Text().size(), 126);
    QCOMPARE(row.TextBytes(), size_t(254));
    std::vector<uint8_t> packet(report::CListOperation::kPacketBytes);
    unsigned long index = 0;
    QCOMPARE(journal.fillData(index, packet.data(), nullptr), 85 + 254);
    QCOMPARE(int(packet[84]), 254);
    const QString path = m_dir.filePath("long.bin");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(packet.data()), 85 + 254);
    f.close();
    QCOMPARE(Read({ path }).first(), Line(row));
}

void tst_Journal::statementOrderAndDates()
{
    TestWorker worker;
    report::CListOperation journal;
    report::ReportEntry e;
    const int ids[] = { 27, 1, 0, 1 };
    for (int i = 0; i < 4; ++i) {
        e.date = 45000 + i;
        journal.addOperation(report::COneReportData(ids[i], e, QString::number(i)));
    }
    // This row is stored at index 4 but stays out of the statement below, while the later one
    // added with 1 as its first argument is listed.
    journal.addOperation(0, report::ChangeBalance, "b", 44999, 10, 10, 0);
    report::CListOperation ordered;
    journal.CreateListForCategory(ordered);
    QStringList texts;
    for (const auto& row : ordered.Rows())
        texts << row.Text();
    // Rows come by ascending instrument id, 0, 1, 27, and rows with the same id keep their journal
    // order, hence 1 before 3.
    QCOMPARE(texts.join(','), QStringLiteral("2,1,3,0"));
    journal.addOperation(1, report::ChangeBalance, "c", 45001, 10, 10, 0);
    report::CListOperation again;
    journal.CreateListForCategory(again);
    QCOMPARE(again.Rows().back().Text(), QStringLiteral("c"));

    std::set<int> picked;
    // Both ends of the range count: index 1 and the late row 5 are dated 45001, index 2 is dated
    // 45002.
    journal.FillIndexesByDateRange(45001, 45002, picked);
    QCOMPARE(picked, std::set<int>({ 1, 2, 5 }));
    QCOMPARE(journal.getCountPacketsEx(&picked), 1u);
    std::vector<uint8_t> packet(report::CListOperation::kPacketBytes);
    unsigned long index = 0;
    QCOMPARE(journal.fillData(index, packet.data(), &picked), int(3 * (85 + 4)));
    // An empty set selects no rows and gives no packets, unlike a null pointer.
    std::set<int> none;
    journal.FillIndexesByDateRange(46000, 46001, none);
    QCOMPARE(journal.getCountPacketsEx(&none), 0u);
}

QTEST_MAIN(tst_Journal)
#include "tst_journal.moc"
