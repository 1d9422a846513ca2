/*
 * Drives the demo account request against a local peer that plays the server. The requester gets
 * its address from Services, sends frames 164 and 187 on the dealer link, and ends with either a
 * created account or a reject text. init gives each test a new peer and requester, request() waits
 * until both frames have arrived, and the tests then send the answer under test.
 */
#include "common/settings/csettingsio.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/protocol/cbodylogin.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/protocol/typelanguage.h"
#include "modules/dealing/session/base/cgetnewdemoaccount.h"
#include "modules/dealing/session/base/generatorpasswords.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/fakecore.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <climits>
#include <memory>

using DealingPeer::Peer;

namespace {

// The module's answers: the brand's company type and the peer's addresses for the generator
// login only.
class Services : public ids::IdsModuleServices
{
public:
    int GetCompanyType() const override { return companyType; }
    const AddressServer* GetAddressForName(const char* login, int) const override
    {
        asked = QByteArray(login);
        // The result points to a member, so Services has to outlive its users. Null stands for a
        // login without addresses.
        return hasAddress ? &address : nullptr;
    }

    int companyType = 0;
    bool hasAddress = true;
    AddressServer address {};
    // Mutable because the const lookup records its argument, and a copy because the caller's
    // buffer may be gone when the test compares it.
    mutable QByteArray asked;
};

// Frame 188: interval, text length, the scrambled text.
QByteArray Answer(int interval, const QByteArray& text, int extra = 0)
{
    QByteArray body(6, 0);
    qToLittleEndian<qint32>(interval, body.data());
    // The length counts the text alone. Answer(30, "DB1 pw") gives 6 header bytes, the length 6
    // and 6 scrambled bytes, 12 in all; extra bytes make the body longer than this field says.
    qToLittleEndian<quint16>(quint16(text.size()), body.data() + 4);
    // The buffer has one byte more than the text; left() below keeps it out of the frame.
    QByteArray coded(text.size() + 1, 0);
    IdsModule::Encrypt(text.constData(), static_cast<unsigned long>(text.size()), coded.data());
    return body + coded.left(text.size()) + QByteArray(extra, 'x');
}

QByteArray Instant(int processId, int code, const QString& text)
{
    QByteArray body(10, 0);
    qToLittleEndian<qint32>(processId, body.data());
    qToLittleEndian<qint32>(code, body.data() + 4);
    // The length is in bytes, not characters: "Registration closed" has 19 characters, so the
    // field is 38 and the body 48 bytes long.
    qToLittleEndian<quint16>(quint16(text.size() * 2), body.data() + 8);
    return body + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

} // namespace

class tst_DemoAccount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void requestsWithGeneratorLogin_data();
    void requestsWithGeneratorLogin();
    void goodAnswerCreatesAccount_data();
    void goodAnswerCreatesAccount();
    void failureEndsWithText_data();
    void failureEndsWithText();
    void loginDataWithoutBodyIsIgnored();
    void withoutAddressNothingHappens();
    void processIdsCount();

private:
    // Starts the request and waits for its two frames on the dealer link.
    void request();

    ZqTest::FakeCore m_core;
    Services m_services;
    std::unique_ptr<Peer> m_peer;
    std::unique_ptr<ids::CGetNewDemoAccount> m_requester;
};

void tst_DemoAccount::initTestCase()
{
    xercesc::XMLPlatformUtils::Initialize();
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    // The services are set globally, before init builds the first requester, and cleared in
    // cleanupTestCase before the member they point to is destroyed.
    ids::IdsModuleServices::SetInstance(&m_services);
}

void tst_DemoAccount::cleanupTestCase()
{
    ids::IdsModuleServices::SetInstance(nullptr);
    xercesc::XMLPlatformUtils::Terminate();
}

void tst_DemoAccount::init()
{
    m_peer = std::make_unique<Peer>();
    QVERIFY(m_peer->isListening());
    // Each test has its own peer, so the address is taken anew, once the peer is listening.
    m_services.address = m_peer->address();
    m_services.companyType = 0;
    m_services.hasAddress = true;
    // The passwords are a singleton, so one loaded from settings would otherwise carry over into
    // the next test.
    ids::GeneratorPasswords::Instance().Reset();
    m_requester = std::make_unique<ids::CGetNewDemoAccount>();
}

void tst_DemoAccount::cleanup()
{
    // The requester owns the client side of the link, so it goes before the peer it talks to.
    m_requester.reset();
    m_peer.reset();
}

void tst_DemoAccount::request()
{
    m_requester->LoginWithoutRegistration(1);
    // Keeps the event loop running until both frames have arrived, for at most ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(m_peer->frames(DealingPeer::Dealer).size(), size_t(2), 10000);
}

// The company type decides both the generator login and the kind code in frame 187. The last row
// repeats company 0 and changes just the password.
void tst_DemoAccount::requestsWithGeneratorLogin_data()
{
    QTest::addColumn<int>("companyType");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<int>("kindCode");
    QTest::newRow("company 0") << 0 << QString() << QByteArray("DBGenerateAccount") << 14;
    QTest::newRow("company 1") << 1 << QString() << QByteArray("DCGenerateAccount") << 46;
    QTest::newRow("company 5") << 5 << QString() << QByteArray("GenerateAccount") << 19;
    QTest::newRow("password from settings") << 0 << "Other1" << QByteArray("DBGenerateAccount") << 14;
}

void tst_DemoAccount::requestsWithGeneratorLogin()
{
    QFETCH(int, companyType);
    QFETCH(QString, password);
    QFETCH(QByteArray, login);
    QFETCH(int, kindCode);
    m_services.companyType = companyType;
    // The password expected as long as the settings supply none.
    QByteArray expectedPassword("QuillanBrookfield");
    if (!password.isEmpty()) {
        Common::CSettingsIO node(Common::CSettings::Create, QStringLiteral("GeneratedAccounts"));
        node.SetAttribute(QStringLiteral("DemoServicePassword"), password);
        // Loaded before the request starts, because the login frame already carries the password.
        ids::GeneratorPasswords::Instance().Load(node);
        expectedPassword = password.toLatin1();
    }
    request();
    QCOMPARE(m_services.asked, login);
    // The whole exchange runs over the dealer link; the data link stays silent.
    QVERIFY(m_peer->frames(DealingPeer::Data).empty());
    const auto frames = m_peer->frames(DealingPeer::Dealer);
    QCOMPARE(frames[0].type, 164);
    // The expected bytes come from CBodyLogin itself, so this checks which login and password are
    // sent, not how the body is laid out.
    const CBodyLogin body(login.constData(), expectedPassword.constData());
    QCOMPARE(frames[0].body.toHex(),
        QByteArray(reinterpret_cast<const char*>(body.GetBody()), body.GetLenBody()).toHex());
    QCOMPARE(frames[1].type, 187);
    // Three little-endian 32-bit numbers: the kind code at 0, the language at 4 and 1 at 8.
    QCOMPARE(frames[1].body.size(), 12);
    QCOMPARE(qFromLittleEndian<qint32>(frames[1].body.constData()), kindCode);
    QCOMPARE(qFromLittleEndian<qint32>(frames[1].body.constData() + 4), GetTypeLanguage());
    QCOMPARE(qFromLittleEndian<qint32>(frames[1].body.constData() + 8), 1);
    QVERIFY(m_requester->IsWaiting());
}

// The interval arrives in seconds and is kept in milliseconds, limited to the int range: 30
// becomes 30000, while 3000000 would be 3000000000, above 2147483647, and becomes INT_MAX. The
// negative row ends at INT_MIN in the same way.
void tst_DemoAccount::goodAnswerCreatesAccount_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("interval");
    QTest::newRow("30 s") << 30 << 30000;
    QTest::newRow("past the int range") << 3000000 << INT_MAX;
    QTest::newRow("negative past the range") << -3000000 << INT_MIN;
}

void tst_DemoAccount::goodAnswerCreatesAccount()
{
    QFETCH(int, seconds);
    QFETCH(int, interval);
    // The spies are attached before the request, so a signal sent early would be counted too.
    QSignalSpy created(m_requester.get(), &ids::CIdsBase::TemporaryAccountCreated);
    QSignalSpy rejected(m_requester.get(), &ids::CGetNewDemoAccount::ServerRejectInstant);
    request();
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 188, Answer(seconds, "DB123456 s3cret")));
    QTRY_COMPARE(created.size(), 1);
    // The text is split at its space into the account name and the password.
    QCOMPARE(created[0][0].toString(), QStringLiteral("DB123456"));
    QCOMPARE(created[0][1].toString(), QStringLiteral("s3cret"));
    QCOMPARE(rejected.size(), 0);
    QVERIFY(!m_requester->IsWaiting());
    QCOMPARE(m_requester->GetInterval(), interval);
    // Success leaves the link to the owner.
    QVERIFY(m_requester->GetDealingSession().ServerIsConnect(DealerConnect));
}

void tst_DemoAccount::failureEndsWithText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    // The extra byte makes the body 13 bytes long where header and text account for 12, so the
    // length check fails.
    QTest::newRow("188 one byte long")
        << 188 << Answer(30, "DB1 pw", 1) << "Error in <CGetNewDemoAccount::LoginWithoutRegistration_1>";
    // Three bytes do not even fill the six-byte header.
    QTest::newRow("188 without text") << 188 << QByteArray("\x1e\x00\x00", 3)
                                      << "Error in <CGetNewDemoAccount::LoginWithoutRegistration_1>";
    // The two spaces give "DB1", an empty part and "pw"; exactly two parts are accepted.
    QTest::newRow("188 with three parts")
        << 188 << Answer(30, "DB1  pw") << "Error in <CGetNewDemoAccount::LoginWithoutRegistration_2>";
    QTest::newRow("188 with one part")
        << 188 << Answer(30, "DB1") << "Error in <CGetNewDemoAccount::LoginWithoutRegistration_2>";
    QTest::newRow("login refused") << 2 << QByteArray()
                                   << "Login or password incorrect <CGetNewDemoAccount::GetRejectData>";
    // Frame 192 fails the request only with a body; loginDataWithoutBodyIsIgnored covers the empty
    // one.
    QTest::newRow("192 with a body") << 192 << QByteArray("\x01\x00\x00\x00\x03\x00", 6)
                                     << "Error in <CGetNewDemoAccount::GetLoginData>";
    // The server's own text reaches the signal unchanged, without the name of a method.
    QTest::newRow("server reject") << 194 << Instant(0, 1451, QStringLiteral("Registration closed"))
                                   << "Registration closed";
}

void tst_DemoAccount::failureEndsWithText()
{
    QFETCH(int, type);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QSignalSpy created(m_requester.get(), &ids::CIdsBase::TemporaryAccountCreated);
    QSignalSpy rejected(m_requester.get(), &ids::CGetNewDemoAccount::ServerRejectInstant);
    request();
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, type, body));
    QTRY_COMPARE(rejected.size(), 1);
    QCOMPARE(qvariant_cast<CReject>(rejected[0][0]).GetErrorStr(), text);
    QCOMPARE(created.size(), 0);
    // A failure closes the link, unlike a success. The requester's side is closed by the time of
    // the signal; the peer notices later, so that check has to wait.
    QVERIFY(!m_requester->GetDealingSession().ServerIsConnect(DealerConnect));
    QTRY_VERIFY(!m_peer->current(DealingPeer::Dealer));
    QVERIFY(m_requester->GetNameAccount().isEmpty());
}

void tst_DemoAccount::loginDataWithoutBodyIsIgnored()
{
    QSignalSpy created(m_requester.get(), &ids::CIdsBase::TemporaryAccountCreated);
    QSignalSpy rejected(m_requester.get(), &ids::CGetNewDemoAccount::ServerRejectInstant);
    request();
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 192, QByteArray()));
    // The good answer still creates the account, which shows that the empty frame 192 neither
    // ended the request nor spoiled its state.
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 188, Answer(5, "DB9 pw")));
    QTRY_COMPARE(created.size(), 1);
    QCOMPARE(rejected.size(), 0);
}

void tst_DemoAccount::withoutAddressNothingHappens()
{
    m_services.hasAddress = false;
    m_requester->LoginWithoutRegistration(1);
    // Checked without waiting: with no address the call returns with nothing started, though the
    // address was asked for.
    QVERIFY(!m_requester->IsWaiting());
    QVERIFY(!m_requester->GetDealingSession().ServerIsConnect(DealerConnect));
    QCOMPARE(m_services.asked, QByteArray("DBGenerateAccount"));
}

void tst_DemoAccount::processIdsCount()
{
    // init makes a new requester for each test, so the count begins at 1.
    QCOMPARE(m_requester->GetNextProcessId(), 1);
    QCOMPARE(m_requester->GetNextProcessId(), 2);
}

QTEST_MAIN(tst_DemoAccount)
#include "tst_demoaccount.moc"
