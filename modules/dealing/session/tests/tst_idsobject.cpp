#include "core/api/dealingrecords.h"
#include "modules/dealing/protocol/idsvantorexception.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/tests/sessiontestkit.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

using SessionTest::Received;

namespace {

// One last chunk of an 8-bit XML message of sub-note 2 that answers no request.
QByteArray UserInfoChunk(const QByteArray& attributes)
{
    const QByteArray text = "<File " + attributes + "/>";
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(-1, head.data());
    qToLittleEndian<qint32>(2, head.data() + 8);
    head[12] = 1;
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    return head + text;
}

void Feed(CIdsObject& session, int type, const QByteArray& body, TypeConnect link = DataConnect)
{
    CIdsStreamPacket packet = Received(type, body);
    session.ReciveIDSMessage(packet, link);
}

QByteArray ExternalLink(int linkType, const QString& text, int statedBytes)
{
    QByteArray body(8, 0);
    qToLittleEndian<quint16>(quint16(linkType), body.data() + 4);
    qToLittleEndian<quint16>(quint16(statedBytes), body.data() + 6);
    return body + QByteArray(reinterpret_cast<const char*>(text.utf16()), int(text.size()) * 2);
}

} // namespace

// An account session on its own, without window or links: login types, the state of a new and
// of a cleared session, request identifiers, the account values and the frames that carry text.
class tst_IdsObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void loginTypes_data();
    void loginTypes();
    void otherPlatformLoginIsRefused();
    void newAndClearedSession();
    void requestIdentifiers();
    void accountValues_data();
    void accountValues();
    void textFrames();
    void statementHeader();
};

void tst_IdsObject::loginTypes_data()
{
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<int>("type");
    QTest::newRow("digits from 1") << QByteArray("123456") << 4;
    QTest::newRow("zero and two digits") << QByteArray("012345") << 5;
    QTest::newRow("zero, digit, letter") << QByteArray("01A") << 0;
    QTest::newRow("L and X") << QByteArray("LX100") << 4;
    QTest::newRow("C and C") << QByteArray("CC100") << 2;
    QTest::newRow("M and B") << QByteArray("MB100") << 3;
    QTest::newRow("A and X") << QByteArray("AX100") << 6;
    QTest::newRow("W and K") << QByteArray("WK100") << 7;
    QTest::newRow("one character") << QByteArray("D") << 0;
    QTest::newRow("D and C") << QByteArray("DC100") << 0;
    QTest::newRow("GameMode") << QByteArray("GAMEMODE") << 0;
}

void tst_IdsObject::loginTypes()
{
    QFETCH(QByteArray, login);
    QFETCH(int, type);
    QCOMPARE(CIdsObject::GetTypelogin(login.constData()), type);
}

void tst_IdsObject::otherPlatformLoginIsRefused()
{
    CIdsObject session(nullptr, nullptr);
    QSignalSpy refused(&session, &CIdsObject::authorizationBadTerminal);
    QSignalSpy rejected(&session, &CIdsObject::ServerReject);
    // Classified upper-cased: "lb" is a login of the other platform.
    QVERIFY(session.authorization("lb1234", "pw", 0));
    QCOMPARE(refused.count(), 1);
    QVERIFY(!session.IsLoginInProcessing());
    // No dealing module, no addresses: the login is rejected and nothing starts.
    QVERIFY(!session.authorization("DB1234", "pw", 0));
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(rejected.at(0).at(2).toInt(), 141);
    QVERIFY(!session.IsLoginInProcessing());
}

void tst_IdsObject::newAndClearedSession()
{
    CIdsObject session(nullptr, nullptr);
    QVERIFY(!session.IsLogIn());
    QVERIFY(session.IsNotInitialized());
    QVERIFY(!session.IsNotWaitInitialization());
    QVERIFY(!session.HasDefaultLotMultiplier());
    QCOMPARE(session.GetServerSkillLevel(), 1);
    QCOMPARE(session.RepeatAuthorization(DataConnect), 1);
    session.SetDefaultLotMultiplier(0);
    QVERIFY(session.HasDefaultLotMultiplier());
    QSignalSpy stopped(&session, &CIdsObject::StopSession);
    session.ClearWork(CIdsObject::CloseByCancel);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toInt(), int(CIdsObject::CloseByCancel));
    QVERIFY(!session.HasDefaultLotMultiplier());
}

void tst_IdsObject::requestIdentifiers()
{
    CIdsObject session(nullptr, nullptr);
    QVERIFY(session.PutRequestIdentifier(219, 5));
    QVERIFY(session.PutRequestIdentifier(5, 7));
    QVERIFY(!session.TakeRequestIdentifier(219, 7));
    QVERIFY(session.TakeRequestIdentifier(5, 7));
    QVERIFY(session.TakeRequestIdentifier(219, 5));
    QVERIFY(session.PutRequestIdentifier(219, 7));
    QVERIFY(session.PutRequestIdentifier(219, 7));
    QVERIFY(session.TakeRequestIdentifier(219, 7));
    QVERIFY(session.TakeRequestIdentifier(219, 7));
    QVERIFY(!session.TakeRequestIdentifier(219, 7));
}

void tst_IdsObject::accountValues_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("tariff");
    QTest::addColumn<int>("next");
    QTest::addColumn<double>("lot");
    QTest::addColumn<int>("risk");
    QTest::newRow("temporary") << QByteArray(
        "Virtuall=\"1\" IsTemporary=\"1\" Deposit=\"1000\" Margin=\"100\"")
                               << 5 << 1 << 2 << 0.1 << 100;
    QTest::newRow("user type 20") << QByteArray(
        "Virtuall=\"20\" IsTemporary=\"0\" Deposit=\"1000\" Margin=\"100\"")
                                  << 0 << 0 << 0 << 0.0 << 0;
    QTest::newRow("user type 21") << QByteArray("Virtuall=\"21\" Deposit=\"2000\" Margin=\"100\"") << 1 << 2
                                  << 3 << 0.1 << 50;
    QTest::newRow("user type 2") << QByteArray("Virtuall=\"2\" Deposit=\"1000\" Margin=\"0\"") << 2 << 2 << 3
                                 << 0.1 << 0;
    QTest::newRow("user type 23") << QByteArray("Virtuall=\"23\" Deposit=\"0\" Margin=\"100\"") << 3 << 0 << 0
                                  << 0.1 << 0;
    QTest::newRow("user type 7") << QByteArray("Virtuall=\"7\" Deposit=\"1000\" Margin=\"100\"") << 4 << 1
                                 << 2 << 0.1 << 100;
}

void tst_IdsObject::accountValues()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, type);
    QFETCH(int, tariff);
    QFETCH(int, next);
    QFETCH(double, lot);
    QFETCH(int, risk);
    CIdsObject session(nullptr, nullptr);
    QSignalSpy userInfo(&session, &CIdsObject::UserInfoChanged);
    Feed(session, 216, UserInfoChunk(attributes));
    QCOMPARE(userInfo.count(), 1);
    QCOMPARE(session.GetTypeAccount(), type);
    QCOMPARE(session.GetCurrentTariff(), tariff);
    QCOMPARE(session.GetNextTariff(), next);
    QCOMPARE(session.GetRiskAll(lot), risk);
    // Without positions all the deposit is free.
    QCOMPARE(session.GetAvailableMargin(), session.GetUserDepo());
    QCOMPARE(session.GetFreeDepoLeverage(), session.GetUserDepo());
    QCOMPARE(session.GetUsedMarginLeverage(), 0.0);
    zqdDealAccount account;
    session.GetAccountInfo(account);
    QCOMPARE(account.type, type);
    QCOMPARE(account.tariff, tariff);
    QCOMPARE(account.nextTariff, next);
    QCOMPARE(account.account, static_cast<void*>(&session));
}

void tst_IdsObject::textFrames()
{
    CIdsObject session(nullptr, nullptr);
    QSignalSpy links(&session, &CIdsObject::ExternalLinkWasObtained);
    QSignalSpy messages(&session, &CIdsObject::DealerMessage);
    Feed(session, 221, ExternalLink(3, QString(), 0));
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.at(0).at(1).toString(), QString());
    Feed(session, 221, ExternalLink(4, QStringLiteral("https://a"), 18));
    QCOMPARE(links.count(), 2);
    QCOMPARE(links.at(1).at(1).toString(), QStringLiteral("https://a"));
    // A text longer than the body is no link.
    Feed(session, 221, ExternalLink(4, QStringLiteral("https://a"), 40));
    QCOMPARE(links.count(), 2);
    Feed(session, 47, QByteArray());
    QCOMPARE(messages.count(), 0);
    Feed(session, 47, QByteArray("H\0i\0!", 5));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Hi"));
    // Frame 1 without its user id cannot start the initialisation.
    CIdsStreamPacket bare = Received(1, QByteArray());
    QVERIFY_THROWS_EXCEPTION(IdsVantorException, session.ReciveIDSMessage(bare, DataConnect));
}

void tst_IdsObject::statementHeader()
{
    CIdsObject session(nullptr, nullptr);
    QString type = QStringLiteral("kept");
    QString sort = type;
    QString period = type;
    QVERIFY(!session.GetReportInformation(type, sort, period));
    QCOMPARE(type, QStringLiteral("kept"));
    QString html = QStringLiteral("before");
    QCOMPARE(session.CreateHeadInfo(html, 1), QStringLiteral("before"));

    session.FillReportParameters(QStringLiteral("Deals <all>"), QStringLiteral("by time & id"),
        QStringLiteral("1 < 2 </font></b></p><script>"));
    QVERIFY(session.GetReportInformation(type, sort, period));
    QCOMPARE(type, QStringLiteral("Deals <all>"));
    html = QStringLiteral("<html><body>");
    session.CreateHeadInfo(html, 0);
    html += QStringLiteral("</body></html>");
    QVERIFY(!html.contains(QStringLiteral("<script>")));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("header.html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--html"), QStringLiteral("--noout"), path });
    QVERIFY(lint.waitForFinished(10000));
    QCOMPARE(lint.exitCode(), 0);
    QCOMPARE(lint.readAllStandardError(), QByteArray());

    QProcess unescape;
    unescape.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import html,sys; sys.stdout.write(html.unescape(sys.stdin.read()))") });
    QVERIFY(unescape.waitForStarted(10000));
    unescape.write(html.toUtf8());
    unescape.closeWriteChannel();
    QVERIFY(unescape.waitForFinished(10000));
    const QString restored = QString::fromUtf8(unescape.readAllStandardOutput());
    QVERIFY(restored.contains(QStringLiteral("1 < 2 </font></b></p><script>")));
    QVERIFY(restored.contains(QStringLiteral("Deals <all>, by time & id")));
}

QTEST_MAIN(tst_IdsObject)
#include "tst_idsobject.moc"
