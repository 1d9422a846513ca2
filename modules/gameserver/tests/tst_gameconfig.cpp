/*
 * Checks GameConfig::Read against a table of "gm.cfg" contents. Each row gives the bytes to put in
 * the file and the values expected back, and read() writes them to a fresh directory, reads them
 * and compares field by field. Rows with an absent, broken or partial file pin the defaults:
 * GMData.qgf, the two logins, 64 connections and lines of 65536.
 */
#include "modules/gameserver/server/gameconfig.h"

#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

// What the game-mode servers take from "gm.cfg".
class tst_GameConfig : public QObject
{
    Q_OBJECT

private slots:
    // Xerces needs its platform set up before a parser is made, so this runs once ahead of the
    // rows.
    void initTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize(); }
    void read_data();
    void read();
};

void tst_GameConfig::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("gameFile");
    QTest::addColumn<QString>("quoteLogin");
    QTest::addColumn<QString>("newsLogin");
    QTest::addColumn<int>("maxConnections");
    QTest::addColumn<int>("maxLineLength");
    const QString quotes = QStringLiteral("USER solvane 586");
    const QString news = QStringLiteral("USER anonymous 586");
    // An empty byte array stands for no file at all: read() then skips the writing.
    QTest::newRow("no file") << QByteArray() << "GMData.qgf" << quotes << news << 64 << 65536;
    QTest::newRow("not XML") << QByteArray("<File") << "GMData.qgf" << quotes << news << 64 << 65536;
    QTest::newRow("shipped") << QByteArray("<File><GMFile FileName=\"GMData.qgf\"/></File>") << "GMData.qgf"
                             << quotes << news << 64 << 65536;
    QTest::newRow("everything set") << QByteArray(
        "<File><GMFile FileName=\"other.qgf\"/><GameServer QuoteUser=\"q\" QuotePassword=\"1\" "
        "NewsUser=\"n\" NewsPassword=\"2\" MaxConnections=\"5\" MaxLineLength=\"4096\"/></File>")
                                    << "other.qgf"
                                    << "USER q 1"
                                    << "USER n 2" << 5 << 4096;
    // 0 is below the range and 99999999999 does not fit a 32-bit int; the expected result is the
    // default, not the nearest limit.
    QTest::newRow("limits out of range keep the defaults")
        << QByteArray("<File><GameServer MaxConnections=\"0\" MaxLineLength=\"99999999999\"/></File>")
        << "GMData.qgf" << quotes << news << 64 << 65536;
    QTest::newRow("limits not numbers")
        << QByteArray("<File><GameServer MaxConnections=\"many\" MaxLineLength=\"-1\"/></File>")
        << "GMData.qgf" << quotes << news << 64 << 65536;
}

void tst_GameConfig::read()
{
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gm.cfg"));
    // The QFile lives in this block so that it is flushed and closed before Read opens the path.
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const GameServerModule::GameConfig config = GameServerModule::GameConfig::Read(path);
    QTEST(config.gameFileName, "gameFile");
    QTEST(QString::fromStdString(config.quotes.loginLine()), "quoteLogin");
    QTEST(QString::fromStdString(config.news.loginLine()), "newsLogin");
    QTEST(config.limits.maxConnections, "maxConnections");
    // QTEST needs the same type as the column, which is int.
    QTEST(int(config.limits.maxLineLength), "maxLineLength");
    // Reading never writes the file.
    QCOMPARE(QFile::exists(path), !file.isEmpty());
}

QTEST_GUILESS_MAIN(tst_GameConfig)
#include "tst_gameconfig.moc"
