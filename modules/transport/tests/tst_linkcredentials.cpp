// Orsel accounts and their generated credentials, the option bits, the external names and the
// symbol descriptions, against a fake core and dealing module in this process.

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "common/options/optionsbase.h"
#include "common/text/fixedcopy.h"
#include "modules/transport/linkmodule/clinkmodule.h"
#include "modules/transport/linkmodule/deal/cdealinterface.h"
#include "modules/transport/linkmodule/deal/cpasswordgenerator.h"
#include "modules/transport/linkmodule/names/cdescsymbols.h"
#include "modules/transport/linkmodule/names/cexnamelist.h"
#include "modules/transport/registry/listnodes.h"
#include "modules/transport/registry/nodelist.h"
#include "testsupport/fakecore.h"

#include <QtTest>
#include <cstring>
#include <vector>

namespace {
// The fixed texts of the default configuration; the vectors below were made with md5sum and iconv:
//   printf '%s%s%s\n' ZqOrselPrefix2014 IVANOV OrselServerSuffix19 | md5sum
const QByteArray kPrefix("ZqOrselPrefix2014");
const QByteArray kSuffix("OrselServerSuffix19");

struct FakeAccount
{
    QByteArray login;
    QByteArray options;
};

zqdInstrum Instrument(const char* name, const char16_t* first, const char16_t* second, const char16_t* alias)
{
    zqdInstrum record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    std::memcpy(record.identifier, name, std::min<size_t>(strlen(name), 7));
    record.reverse = 1;
    auto put = [](void* field, const char16_t* text) {
        std::memcpy(field, text, std::char_traits<char16_t>::length(text) * sizeof(char16_t));
    };
    put(record.firstName, first);
    put(record.secondName, second);
    put(record.alias, alias);
    return record;
}

CLinkModule* Module()
{
    return static_cast<CLinkModule*>(GetModule());
}
} // namespace

class tst_LinkCredentials : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void md5HashesTheLineFeedToo_data();
    void md5HashesTheLineFeedToo();
    void generatedPassword_data();
    void generatedPassword();
    void emptyLoginChangesNothing();
    void optionBits();
    void orselAccountDetection_data();
    void orselAccountDetection();
    void externalNames();
    void registryFullNamesComeFromTheModule();
    void symbolDescriptions();

private:
    void publishDealing();
    int listAccounts(void* handle, const std::vector<FakeAccount>& accounts, ZQ_WPARAM p1);

    ZqTest::FakeCore m_core;
    // Two dealing interfaces and the instruments of one session, answered like the dealing module;
    // an interface without accounts is not registered.
    std::vector<FakeAccount> m_first, m_second;
    std::vector<zqdInstrum> m_instruments;
    void* m_firstHandle = nullptr;
    void* m_secondHandle = nullptr;
    char m_session = 0;
};

int tst_LinkCredentials::listAccounts(void* handle, const std::vector<FakeAccount>& accounts, ZQ_WPARAM p1)
{
    auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
    const int32_t capacity = list->count;
    const int n = std::min<int>(capacity, int(accounts.size()));
    for (int i = 0; i < n; ++i) {
        zqdDealAccount& entry = list->entries[i];
        entry.dealingInterface = handle;
        entry.account = &m_session;
        Common::CopyFixed(entry.name, accounts[size_t(i)].login.constData());
        const QByteArray& options = accounts[size_t(i)].options;
        std::memcpy(entry.reserved2, options.constData(), size_t(options.size()));
        const int32_t length = int32_t(options.size());
        std::memcpy(entry.reserved2 + 20, &length, 4);
    }
    list->count = n;
    return 0;
}

void tst_LinkCredentials::publishDealing()
{
    m_core.removePeers("DEALING");
    m_firstHandle = m_secondHandle = nullptr;
    for (std::vector<FakeAccount>* accounts : { &m_first, &m_second }) {
        if (accounts->empty())
            continue;
        void* handle = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        (accounts == &m_first ? m_firstHandle : m_secondHandle) = handle;
        m_core.answer(handle, ZQDEALING_GET_COUNT_ACCOUNT, [accounts](ZQ_WPARAM p1, ZQ_LPARAM) {
            reinterpret_cast<zqdCountAccount*>(p1)->windows = int32_t(accounts->size());
            return 0;
        });
        m_core.answer(handle, ZQDEALING_GET_LIST_ACCOUNT, [this, handle, accounts](ZQ_WPARAM p1, ZQ_LPARAM) {
            return listAccounts(handle, *accounts, p1);
        });
        m_core.answer(handle, ZQDEALING_GET_COUNT_INSTR, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            *reinterpret_cast<int32_t*>(p2)
                = p1 == reinterpret_cast<ZQ_WPARAM>(&m_session) ? int32_t(m_instruments.size()) : 0;
            return 0;
        });
        m_core.answer(handle, ZQDEALING_GET_LIST_INSTR, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            auto* list = reinterpret_cast<zqdListInstrument*>(p2);
            const int32_t capacity = list->count;
            const int n = std::min<int>(capacity, int(m_instruments.size()));
            std::memcpy(static_cast<void*>(list->list), m_instruments.data(), size_t(n) * sizeof(zqdInstrum));
            list->count = n;
            return 0;
        });
    }
}

void tst_LinkCredentials::initTestCase()
{
    QVERIFY(Module());
    QCOMPARE(Module()->InitializeWrap(m_core.send(), m_core.handle(), nullptr), 0);
}

void tst_LinkCredentials::init()
{
    m_first.clear();
    m_second.clear();
    m_instruments.clear();
    publishDealing();
}

void tst_LinkCredentials::md5HashesTheLineFeedToo_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("digest");
    // printf 'abc\n' | md5sum; the RFC 1321 value of "abc" alone is 900150983cd24fb0d6963f7d28e17f72.
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("0bee89b07a248e27c83fc3d5951213c1");
    QTest::newRow("empty") << QByteArray() << QByteArray("68b329da9893e34099c7d8ad5cb9c940");
}

void tst_LinkCredentials::md5HashesTheLineFeedToo()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, digest);
    char out[33] = {};
    transport::CPasswordGenerator::md5(data.constData(), int(data.size()), out);
    QCOMPARE(QByteArray(out, 32), digest);
}

void tst_LinkCredentials::generatedPassword_data()
{
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("latin") << QByteArray("IVANOV") << QByteArray("52afbd9f");
    // printf 'ИВАНОВ' | iconv -t KOI8-R: the login's 8-bit form.
    QTest::newRow("koi8-r") << QByteArray::fromHex("e9f7e1eeeff7") << QByteArray("99d604a1");
}

void tst_LinkCredentials::generatedPassword()
{
    QFETCH(QByteArray, login);
    QFETCH(QByteArray, password);
    transport::CPasswordGenerator generator(kPrefix, kSuffix);
    generator.setLogin(QString::fromLatin1(login));
    QCOMPARE(generator.getLogin(), login);
    QCOMPARE(generator.getPassword(), password);
}

void tst_LinkCredentials::emptyLoginChangesNothing()
{
    transport::CPasswordGenerator generator(kPrefix, kSuffix);
    generator.setLogin(QStringLiteral("IVANOV"));
    generator.setLogin(QString());
    QCOMPARE(generator.getLogin(), QByteArray("IVANOV"));
    QCOMPARE(generator.getPassword(), QByteArray("52afbd9f"));
}

void tst_LinkCredentials::optionBits()
{
    const unsigned char bytes[5] = { 0x01, 0x80, 0x00, 0x80, 0xff };
    options::Base options;
    options.SetOptions(bytes, 5);
    QVERIFY(options.GetOption(1));
    QVERIFY(options.GetOption(1u << 15));
    QVERIFY(options.GetOption(1u << 31));
    QVERIFY(!options.GetOption(2));
    QVERIFY(!options.GetOption(3));
    unsigned char copy[8] = {};
    QCOMPARE(options.GetSourceData(copy, 8), 5);
    QCOMPARE(copy[4], 0xff);
    options.SetOptions(bytes, 0);
    QVERIFY(!options.GetOption(1));
    QCOMPARE(options.GetSourceData(copy, 8), 0);
}

void tst_LinkCredentials::orselAccountDetection_data()
{
    QTest::addColumn<QList<QByteArray>>("firstLogins");
    QTest::addColumn<QList<QByteArray>>("firstOptions");
    QTest::addColumn<QList<QByteArray>>("secondLogins");
    QTest::addColumn<QList<QByteArray>>("secondOptions");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("login");
    const QByteArray orsel("\x01", 1), plain("\x02", 1);
    QTest::newRow("none") << QList<QByteArray>() << QList<QByteArray>() << QList<QByteArray>()
                          << QList<QByteArray>() << false << QByteArray();
    QTest::newRow("plain accounts") << QList<QByteArray> { "demo" } << QList<QByteArray> { plain }
                                    << QList<QByteArray>() << QList<QByteArray>() << false << QByteArray();
    QTest::newRow("second account, upper-cased")
        << QList<QByteArray> { "demo", "ivanov" } << QList<QByteArray> { plain, orsel } << QList<QByteArray>()
        << QList<QByteArray>() << true << QByteArray("IVANOV");
    QTest::newRow("first interface wins")
        << QList<QByteArray> { "petrov" } << QList<QByteArray> { orsel } << QList<QByteArray> { "ivanov" }
        << QList<QByteArray> { orsel } << true << QByteArray("PETROV");
    QTest::newRow("cyrillic login in koi8-r")
        << QList<QByteArray> { QString::fromUtf8("иванов").toLocal8Bit() } << QList<QByteArray> { orsel }
        << QList<QByteArray>() << QList<QByteArray>() << true << QByteArray::fromHex("e9f7e1eeeff7");
    QTest::newRow("empty login still counts")
        << QList<QByteArray> { "" } << QList<QByteArray> { orsel } << QList<QByteArray>()
        << QList<QByteArray>() << true << QByteArray();
}

void tst_LinkCredentials::orselAccountDetection()
{
    QFETCH(QList<QByteArray>, firstLogins);
    QFETCH(QList<QByteArray>, firstOptions);
    QFETCH(QList<QByteArray>, secondLogins);
    QFETCH(QList<QByteArray>, secondOptions);
    QFETCH(bool, found);
    QFETCH(QByteArray, login);
    for (int i = 0; i < firstLogins.size(); ++i)
        m_first.push_back({ firstLogins[i], firstOptions[i] });
    for (int i = 0; i < secondLogins.size(); ++i)
        m_second.push_back({ secondLogins[i], secondOptions[i] });
    publishDealing();
    deal_interface::CDealInterface deal;
    deal.CreateInterface();
    QString result;
    QCOMPARE(deal.ExistOrsel(result), found);
    QCOMPARE(result.toLatin1(), login);
}

void tst_LinkCredentials::externalNames()
{
    m_first.push_back({ "demo", QByteArray("\x02", 1) });
    m_instruments = { Instrument("EURUSD", u"Euro", u"US Dollar", u"Euro / Dollar"),
        Instrument("GBPUSDXX", u"Pound", u"US Dollar", u"Cable") };
    publishDealing();
    transport_exname::CExNameList names(Module());
    coreExNameInstr out;
    QCOMPARE(names.FindExName("EURUSD", &out), 1);
    names.InitForInterface();
    QCOMPARE(names.count(), 2);
    QCOMPARE(names.FindExName("eurusd", &out), 0);
    QCOMPARE(QString::fromUtf16(out.firstName), QStringLiteral("Euro"));
    QCOMPARE(QString::fromUtf16(out.secondName), QStringLiteral("US Dollar"));
    QCOMPARE(int(out.direct), 1);
    // Short names hold 7 characters: a longer name never matches.
    QCOMPARE(names.FindExName("GBPUSDXX", &out), 1);
    QCOMPARE(names.FindExName("GBPUSDX", &out), 0);
    char16_t alias[6];
    QCOMPARE(names.FindAlias(u"EURUSD", alias, 6), 0);
    QCOMPARE(QString::fromUtf16(alias), QStringLiteral("Euro "));
    char name[4];
    char16_t full[255];
    QCOMPARE(names.getData(0, name, 4, full, 255), 1);
    QCOMPARE(QByteArray(name), QByteArray("EUR"));
    QCOMPARE(QString::fromUtf16(full), QStringLiteral("Euro / Dollar"));
    QCOMPARE(names.getData(2, name, 4, full, 255), 0);
    // Without a session the list is empty again.
    names.InitValue(m_firstHandle, nullptr);
    QCOMPARE(names.count(), 0);
}

// The registries' nodes take their full names from the module's names of the dealing
// instruments: a new node at once, a node of the cache file when the server lists it.
void tst_LinkCredentials::registryFullNamesComeFromTheModule()
{
    listNodes registry(nullptr);
    registry.addNode(std::make_unique<nodeList>("GBPUSD", "Middle", "", 5, NodeNotConfirmed));
    m_first.push_back({ "demo", QByteArray("\x02", 1) });
    m_instruments
        = { Instrument("EURUSD", u"EUR", u"USD", u"Euro"), Instrument("GBPUSD", u"GBP", u"USD", u"Cable") };
    publishDealing();
    int32_t loading = 0;
    QCOMPARE(Module()->ReceiveMessageWrap(
                 nullptr, CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loading), 0),
        0);
    nodeList listed("EURUSD", "Middle", "", 5, NodeListed);
    QCOMPARE(listed.fullName(), QStringLiteral("EUR/USD"));
    QCOMPARE(listed.orderWeight(), 0);
    QCOMPARE(nodeList("SPX", "Middle", "", 2, NodeListed).fullName(), QStringLiteral("/"));
    registry.addNode(std::make_unique<nodeList>("EURUSD", "Middle", "", 5, NodeListed));
    registry.addNode(std::make_unique<nodeList>("GBPUSD", "Middle", "", 5, NodeListed));
    registry.sortNodes();
    std::string name;
    QVERIFY(registry.nameAt(0, name));
    QCOMPARE(QString::fromStdString(name), QStringLiteral("EURUSD"));
    QVERIFY(registry.nameAt(1, name));
    QCOMPARE(QString::fromStdString(name), QStringLiteral("GBPUSD"));
}

void tst_LinkCredentials::symbolDescriptions()
{
    transport_exname::CDescSymbols symbols;
    symbols.fillDescSymbol([](const char* key) { return QStringLiteral("text of %1").arg(key); });
    zqtrDescSymbol record;
    std::memset(&record, 0, sizeof record);
    Common::CopyFixed(record.symbol, u"JPY");
    QCOMPARE(symbols.FindDescSymbol(&record), 0);
    QCOMPARE(QString::fromUtf16(record.description), QStringLiteral("text of Tra0028"));
    Common::CopyFixed(record.symbol, u"eur");
    QCOMPARE(symbols.FindDescSymbol(&record), 1);
    QCOMPARE(symbols.FindDescSymbol(nullptr), 1);
}

QTEST_GUILESS_MAIN(tst_LinkCredentials)
#include "tst_linkcredentials.moc"
