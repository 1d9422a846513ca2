#include "common/settings/csettingsio.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/dealing/session/account/serversinterface.h"
#include "modules/dealing/session/account/stateuserpacket.h"
#include "modules/dealing/session/account/userinfopacket.h"
#include "modules/dealing/session/leverage/cidsvantorleverageinitinterface.h"
#include "modules/dealing/session/leverage/cidsvantorxmlleverageinitinterface.h"
#include "modules/dealing/session/options/dealoptionspacket.h"
#include "modules/dealing/session/options/general.h"
#include "modules/dealing/session/rejects/clistreject.h"
#include "modules/dealing/session/rejects/cmarketranges.h"
#include "modules/dealing/session/service/levels.h"
#include "modules/dealing/session/tests/sessiontestkit.h"

#include <QFile>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

using SessionTest::Fixture;
using SessionTest::Message;
using SessionTest::Received;

namespace {
typedef QHash<QString, QString> Fields;

QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

// The fields every reject fixture states; a list without a reject states only its count.
Fields Of(const CListReject& list)
{
    Fields out { { "count", QString::number(list.count()) } };
    CReject top;
    if (list.GetTopReject(top)) {
        out["source"] = QString::number(top.GetCodeOfErrorSource());
        out["code"] = QString::number(top.GetErrorCode());
        out["text"] = top.GetErrorStr();
        out["processId"] = QString::number(top.getProcessId());
    }
    return out;
}

Fields Of(const userinfo::Packet& info)
{
    return { { "login", info.GetLogin() }, { "minLot", QString::number(info.MinLot()) },
        { "maxLot", QString::number(info.MaxLot()) }, { "stepLot", QString::number(info.StepLot()) },
        { "deposit", Number(info.GetUserDepo()) }, { "commission", Number(info.GetComissionValue(false)) },
        { "swapCommission", Number(info.GetComissionValue(true)) },
        { "serverMargin", QString::number(info.GetServerMargin()) },
        { "minLimitPL", Number(info.GetMinLimitPL()) }, { "groupType", QString::number(info.GetGroupUser()) },
        { "nvlq", info.IsNVLQUser() ? "true" : "false" },
        { "accountKind", QString::number(info.GetTypeUser()) },
        { "accountType", QString::number(info.GetAccountType()) },
        { "incentive", Number(info.GetIncentivesMoney()) },
        { "hasMarginCall", info.IsExistMarginCallLevel() ? "true" : "false" },
        { "marginCall", Number(info.GetMarginCallLevel()) }, { "stopOut", Number(info.GetStopOutLevel()) } };
}

Fields Of(const stateuser::Data& state)
{
    return { { "loginId", QString::number(state.LoginId()) }, { "value", Number(state.Value()) },
        { "state", QString::number(state.State()) }, { "extra", QString::number(state.Extra()) },
        { "message", state.Message() } };
}

QString Entries(const Leverage::CLeverageInitInterface& source)
{
    QStringList out;
    for (auto it = source.GetIterator(); it->IsValid(); it->GoToNext()) {
        const Leverage::CLeverageItem item = it->GetCurrentIntervalSettings();
        out << QStringLiteral("%1:%2:%3:%4:%5")
                   .arg(it->GetCurrentInstrumentId())
                   .arg(Number(item.GetStart()), Number(item.GetStop()))
                   .arg(item.GetLeverage())
                   .arg(item.GetMarginRequirement());
    }
    return out.join(QLatin1Char(';'));
}

// What the readers make of one fixture, by its name: the frame type is in the name, an .xml is
// one XML chunk.
Fields Decode(const QString& name)
{
    const QByteArray body = Fixture(name);
    const bool xml = name.endsWith(QLatin1String(".xml"));
    if (name.startsWith(QLatin1String("reject"))) {
        CListReject list;
        if (xml) {
            std::unique_ptr<Packet::IdsXml> message = Message(body);
            list.InitPacket(message);
        } else if (name.startsWith(QLatin1String("reject_text"))) {
            CIdsStreamPacket frame = Received(106, body);
            list.InitPacket(frame, 0, 106);
        } else if (name.startsWith(QLatin1String("reject_instant"))) {
            CIdsStreamPacket frame = Received(194, body);
            list.InitPacketInstant(frame);
        } else {
            CIdsStreamPacket frame = Received(160, body);
            list = CListReject(frame);
        }
        return Of(list);
    }
    if (name.startsWith(QLatin1String("marketranges"))) {
        market_ranges::CMarketRanges ranges;
        CIdsStreamPacket frame = Received(185, body);
        ranges.InitPacket(frame);
        return { { "processId", QString::number(ranges.GetProcessId()) },
            { "dealType", QString::number(ranges.GetDealType()) },
            { "marketRange", QString::number(ranges.GetMarketRange()) },
            { "bottom", QString::number(ranges.GetBottomMarketRange()) },
            { "top", QString::number(ranges.GetTopMarketRange()) },
            { "actualPrice", ranges.IsActualPrice() ? "true" : "false" } };
    }
    if (name.startsWith(QLatin1String("userinfo"))) {
        userinfo::Packet info;
        if (xml) {
            info.Init(Message(body)->GetParsedXml());
        } else {
            const int type
                = name.mid(9, name.indexOf(QLatin1Char('.')) - 9).section(QLatin1Char('_'), 0, 0).toInt();
            CIdsStreamPacket frame = Received(type, body);
            if (type == 5)
                info.InitSimplePacket(frame);
            else if (type == 201)
                info.InitExtendedPacket(frame);
            else
                info.InitUserInfoWithStep(frame);
        }
        return Of(info);
    }
    if (name.startsWith(QLatin1String("userstate"))) {
        if (xml)
            return Of(stateuser::Packet(*Message(body)).GetData());
        return Of(stateuser::Packet(Received(170, body)).GetData());
    }
    if (name.startsWith(QLatin1String("version"))) {
        Servers::Interface servers;
        CIdsStreamPacket frame = Received(172, body);
        servers.InitPacket(frame, DealerConnect);
        return { { "text", servers.GetServerStringVersion(DealerConnect) } };
    }
    if (name.startsWith(QLatin1String("logindata"))) {
        // As the session reads frame 192: user id, protocol version, then the link's options.
        CIdsStreamPacket frame = Received(192, body);
        const char* bytes = frame.GetBody();
        options::General general;
        general.SetOptions(DataConnect, bytes + 6, frame.GetLenBody() - 6);
        Fields out { { "userId", QString::number(qFromLittleEndian<qint32>(bytes)) },
            { "protocol", QString::number(qFromLittleEndian<quint16>(bytes + 4)) } };
        for (int key : { 4, 8, 64, 128, 256, 512 })
            out[QStringLiteral("key%1").arg(key)] = general.GetOption(DataConnect, key) ? "true" : "false";
        return out;
    }
    if (name.startsWith(QLatin1String("dealoptions"))) {
        dealOptions::Packet packet;
        packet.fill<dealOptions::Packet::DealInitControl>(body.constData(), int(body.size()));
        dealOptions::Data data;
        packet.GetData(data);
        return { { "btnCancel", QString::number(data.GetButtonCancelInstant()) },
            { "refresh", QString::number(data.GetAnalyticsWebRefreshCode()) } };
    }
    if (name.startsWith(QLatin1String("tariff"))) {
        service::Levels levels;
        CIdsStreamPacket frame = Received(212, body);
        levels.InitPacket(frame);
        levels.CacheServiceInfo();
        const QString logo = levels.GetServiceLogoName();
        return { { "id", QString::number(levels.GetTariffId()) },
            { "color", levels.GetTariff().GetTariffColor().name() },
            { "name", levels.GetTariff().GetTafiffName() },
            { "service", QString::number(levels.GetServiceTariff()) },
            { "logo", logo.isNull() ? QStringLiteral("(null)") : logo } };
    }
    if (name.startsWith(QLatin1String("leverage"))) {
        if (xml) {
            std::unique_ptr<Packet::IdsXml> message = Message(body);
            return { { "entries",
                Entries(Leverage::CIdsVantorXmlLeverageInitInterface(message->GetParsedXml())) } };
        }
        return { { "entries", Entries(Leverage::CIdsVantorLeverageInitInterface(Received(205, body))) } };
    }
    return {};
}
} // namespace

// The session's readers over the fixtures of the record tables.
class tst_SessionRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void fixtureDecodesToStatedValues_data();
    void fixtureDecodesToStatedValues();
    void emptyRejectListAnswersNothing();
    void refillReplacesReject();
    void framesWithoutBodyKeepDefaults();
    void changeTypeDealBody();
    void sameTariffIsNoChange();
    void optionsOfLinks();
    void serverVersions();
};

void tst_SessionRecords::fixtureDecodesToStatedValues_data()
{
    QTest::addColumn<QString>("name");
    const auto expected = SessionTest::Expected();
    QVERIFY(!expected.isEmpty());
    QStringList names = expected.keys();
    names.sort();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_SessionRecords::fixtureDecodesToStatedValues()
{
    QFETCH(QString, name);
    const Fields stated = SessionTest::Expected().value(name);
    const Fields decoded = Decode(name);
    for (auto it = stated.begin(); it != stated.end(); ++it) {
        QVERIFY2(decoded.contains(it.key()), qPrintable(it.key()));
        const bool number = !it.value().isEmpty() && (it.value()[0].isDigit() || it.value()[0] == '-')
            && it.value().contains(QLatin1Char('.')) && !name.startsWith(QLatin1String("version"));
        if (number)
            QVERIFY2(qFuzzyCompare(1 + decoded[it.key()].toDouble(), 1 + it.value().toDouble()),
                qPrintable(it.key() + ": " + decoded[it.key()] + " != " + it.value()));
        else
            QCOMPARE(decoded[it.key()] + " (" + it.key() + ")", it.value() + " (" + it.key() + ")");
    }
}

void tst_SessionRecords::emptyRejectListAnswersNothing()
{
    const CListReject list;
    CReject top;
    QString text = QStringLiteral("kept");
    QVERIFY(!list.GetTopReject(top));
    QVERIFY(!list.getStringReject(text));
    QCOMPARE(text, QStringLiteral("kept"));
    QCOMPARE(list.getCodeReject(), -1);
    QCOMPARE(list.getSubCodeReject(), -1);
}

void tst_SessionRecords::refillReplacesReject()
{
    CListReject list;
    CIdsStreamPacket first = Received(194, Fixture("reject_instant.bin"));
    list.InitPacketInstant(first);
    CIdsStreamPacket second = Received(160, Fixture("reject_binary.bin"));
    list.InitPacket(second);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.getCodeReject(), 106);
    QCOMPARE(list.getSubCodeReject(), 146);
    // A body too short for its head empties the list rather than keep a stale reject.
    CIdsStreamPacket shortHead = Received(166, Fixture("reject_binary_short.bin"));
    list.InitPacket(shortHead);
    QCOMPARE(list.count(), 0);
}

void tst_SessionRecords::framesWithoutBodyKeepDefaults()
{
    CIdsStreamPacket empty = Received(5, QByteArray());
    userinfo::Packet info;
    info.InitUserInfoWithStep(empty);
    QCOMPARE(info.MinLot(), qint64(1000));
    QCOMPARE(info.StepLot(), qint64(1000));
    QCOMPARE(info.GetComissionValue(false), -0.002);
    QCOMPARE(int(info.GetTypeUser()), 255);
    // A filled record goes back to its defaults on the next empty frame of another kind.
    CIdsStreamPacket step = Received(213, Fixture("userinfo_213.bin"));
    info.InitUserInfoWithStep(step);
    QCOMPARE(info.StepLot(), qint64(500));
    info.InitExtendedPacket(empty);
    QCOMPARE(info.StepLot(), qint64(1000));

    stateuser::Packet state(Received(170, Fixture("userstate_170.bin")));
    state.Init(Received(170, QByteArray()));
    QCOMPARE(int(state.GetData().State()), 2);

    service::Levels levels;
    CIdsStreamPacket tariff = Received(212, Fixture("tariff_212.bin"));
    levels.InitPacket(tariff);
    levels.InitPacket(empty);
    QCOMPARE(levels.GetTariffId(), 206);

    market_ranges::CMarketRanges ranges;
    CIdsStreamPacket cut = Received(185, Fixture("marketranges_185.bin").left(11));
    ranges.InitPacket(cut);
    QCOMPARE(ranges.GetDealType(), quint16(0));
}

void tst_SessionRecords::changeTypeDealBody()
{
    market_ranges::CMarketRanges ranges;
    CIdsStreamPacket frame = Received(185, Fixture("marketranges_185.bin"));
    ranges.InitPacket(frame);
    idsChangeTypeDeal change;
    ranges.fillProtocolData(change, 77);
    QByteArray body(int(sizeof(idsChangeTypeDeal)), 0);
    WireRecords::Write(change, reinterpret_cast<unsigned char*>(body.data()));
    QCOMPARE(body.toHex(), Fixture("changetypedeal_186.bin").toHex());
}

void tst_SessionRecords::sameTariffIsNoChange()
{
    service::Levels current;
    CIdsStreamPacket first = Received(212, Fixture("tariff_212.bin"));
    current.InitPacket(first);
    current.CacheServiceInfo();
    // The same id under another name and colour: no change.
    QByteArray renamed = Fixture("tariff_212.bin");
    renamed[4] = 0x11;
    renamed[10] = 'X';
    service::Levels fresh;
    CIdsStreamPacket second = Received(212, renamed);
    fresh.InitPacket(second);
    QVERIFY(!(fresh != current));
    service::Levels other;
    CIdsStreamPacket unknown = Received(212, Fixture("tariff_212_unknown.bin"));
    other.InitPacket(unknown);
    QVERIFY(other != current);
    // 106 has no picture; Init keeps the map but forgets the tariff.
    current.Init();
    QCOMPARE(current.GetServiceTariff(), 0);
    QVERIFY(current.GetServiceLogoName().isNull());
    QVERIFY(QFile::exists(QStringLiteral(":/exclusiveLevel.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/baseLevel.png")));
}

void tst_SessionRecords::optionsOfLinks()
{
    options::General general;
    const unsigned char fifthSign[] = { 0x80 };
    general.SetOptions(DealerConnect, fifthSign, 1);
    QVERIFY(general.GetOption(DealerConnect, 128));
    QVERIFY(!general.GetOption(DataConnect, 128));
    QVERIFY(!general.GetOption(128));
    general.SetOptions(DataConnect, fifthSign, 1);
    QVERIFY(general.GetOption(128));
    general.SetOptions(TypeConnect(2), nullptr, 0);
    QVERIFY(general.GetOption(128));
    general.Init();
    QVERIFY(!general.GetOption(DealerConnect, 128));
}

void tst_SessionRecords::serverVersions()
{
    Servers::Interface servers;
    QCOMPARE(servers.GetServerStringVersion(DataConnect), QStringLiteral("0.0.0 (0)"));
    QVERIFY(!servers.IsSupportInstant());
    servers.SetServerVersion(1, DataConnect);
    QVERIFY(!servers.IsSupportFIOReport());
    servers.SetServerVersion(2, DataConnect);
    QVERIFY(servers.IsSupportFIOReport());
    servers.SetServerVersion(5, DealerConnect);
    QVERIFY(servers.IsSupportInstant());
    QVERIFY(!servers.IsVersionsEqual());
    servers.BackupPreviousVersions();
    QVERIFY(servers.IsVersionsEqual());
    servers.SetServerVersion(0, DealerConnect);
    QVERIFY(!servers.IsVersionsEqual());
    CIdsStreamPacket version = Received(172, Fixture("version_172.bin"));
    servers.InitPacket(version, DataConnect);
    QCOMPARE(servers.GetServerStringVersion(DealerConnect), QStringLiteral("0.0.0 (0)"));
    servers.Init();
    QCOMPARE(servers.GetServerStringVersion(DataConnect), QStringLiteral("0.0.0 (0)"));
}

QTEST_GUILESS_MAIN(tst_SessionRecords)
#include "tst_sessionrecords.moc"
