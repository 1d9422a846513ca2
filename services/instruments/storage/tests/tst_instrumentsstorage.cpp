/*
 * Runs the storage against a core loaded in the test process, with one probe function answering
 * for the dealing desk, the price link and a window component. Tests edit g_peers, which the probe
 * reads, emit a change event through the core, then check callbacks, lookups and the subscription
 * log. The core, the peers and the registrations are built anew before each test function.
 * Storages are locals of their test, so they are gone before cleanup destroys the core.
 */
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/quotesmessages.h"
#include "api/transportmessages.h"
#include "common/text/fixedcopy.h"
#include "framework/module/moduleexports.h"
#include "services/instruments/storage/componentmodulewrapper.h"
#include "services/instruments/storage/dealinginstrument.h"
#include "services/instruments/storage/instrumentsstorage.h"
#include "services/instruments/storage/tests/corefixture.h"
#include "services/instruments/storage/transportinstrumentname.h"
#include "testsupport/testmetadata.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Gives GetModule() a module to return; its overrides only return 0, as the tests hand messages to
// the storage directly.
class StorageTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("StorageTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// Only the addresses of these three count: they are registered as the peers' objects, and the
// probe compares against them to see which peer is addressed.
int g_dealing = 0;
int g_link = 0;
int g_component = 0;

// The dealing desk's instruments, the price link's subscriptions and a window component,
// played by a fixture module that the core loads.
struct Peers
{
    std::vector<zqdInstrum> instruments;
    // Subscription log in order of arrival, "+" before a subscribed name and "-" before an
    // unsubscribed one. Tests clear it to look only at what follows.
    QStringList link;
    // The bytes the component hands out as its picture; empty means it has none.
    QByteArray icon;
} g_peers;

// Copying first makes the field's alignment irrelevant, and the forced zero in the last unit
// bounds fromUtf16, which reads up to a terminator. At most 254 units of a name survive.
QString KeyName(const coreNameInstrument* key)
{
    char16_t units[255];
    std::memcpy(units, key->name, sizeof(units));
    units[254] = 0;
    return QString::fromUtf16(units);
}

// Chooses the peer by object and then the answer by message. The dealing desk returns 1 for a
// message it does not know, while the link accepts everything with 0.
int probe(void*, void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (object == &g_dealing) {
        if (message == ZQDEALING_GET_COUNT_INSTR) {
            const int32_t n = int32_t(g_peers.instruments.size());
            std::memcpy(reinterpret_cast<void*>(p2), &n, sizeof(n));
            return 0;
        }
        if (message == ZQDEALING_GET_LIST_INSTR) {
            auto* list = reinterpret_cast<zqdListInstrument*>(p2);
            // The count is the caller's capacity on the way in and the number of records copied on
            // the way out. With room for 1 and 2 instruments present, one record is copied and
            // count becomes 1.
            const int n = std::min<int>(list->count, int(g_peers.instruments.size()));
            std::memcpy(list->list, g_peers.instruments.data(), size_t(n) * sizeof(zqdInstrum));
            list->count = n;
            return 0;
        }
        return 1;
    }
    if (object == &g_link) {
        // The key arrives in p2 when subscribing but in p1 when unsubscribing.
        if (message == ZQTR_ADD_SUBSCRIBE_INSTRUMENT)
            g_peers.link << "+" + KeyName(reinterpret_cast<coreNameInstrument*>(p2));
        else if (message == ZQTR_DEL_SUBSCRIBE_INSTRUMENT)
            g_peers.link << "-" + KeyName(reinterpret_cast<coreNameInstrument*>(p1));
        return 0;
    }
    if (object == &g_component) {
        if (message == CORE_IS_COMPONENT_EXIST) {
            *reinterpret_cast<int*>(p1) = 1;
            return 0;
        }
        if (message == ZQ_WINDOW_COMPONENT_GET_UNAME) {
            auto* record = reinterpret_cast<zqwcNameCompUnicode*>(p1);
            char16_t name[500] = u"Quotes";
            // The array is zero after the six letters, and all of its 1000 bytes go to the start
            // of the record, which is where the name is expected.
            std::memcpy(reinterpret_cast<char*>(record), name, sizeof(name));
            // The size goes in as the buffer's capacity and comes out as the full icon size, even
            // if less was copied: a 10-byte buffer for a 100-byte icon gets 10 bytes and a size of
            // 100. Without a buffer the size is left alone.
            if (record->buffer) {
                const int n = std::min<int>(record->size, int(g_peers.icon.size()));
                std::memcpy(record->buffer, g_peers.icon.constData(), size_t(n));
                record->size = int32_t(g_peers.icon.size());
            }
            return 0;
        }
    }
    return 0;
}

// Builds a desk record from a cleared one, so the fields not set here are zero. The right-hand
// name is USD for every record.
zqdInstrum Instrument(const char* identifier, uint8_t id, const char16_t* left, const char16_t* alias)
{
    zqdInstrum r;
    std::memset(&r, 0, sizeof(r));
    // No terminator is copied: a shorter identifier ends at the cleared bytes, and one that fills
    // the field has none.
    std::memcpy(r.identifier, identifier, std::min<size_t>(std::strlen(identifier), sizeof(r.identifier)));
    r.id = id;
    r.precision = 5;
    // Copies the text without its terminator, which the cleared record supplies, so a text has to
    // be shorter than its field.
    auto put = [](char16_t* field, const char16_t* text) {
        std::memcpy(field, text, std::char_traits<char16_t>::length(text) * sizeof(char16_t));
    };
    put(reinterpret_cast<char16_t*>(reinterpret_cast<char*>(&r) + offsetof(zqdInstrum, firstName)), left);
    put(reinterpret_cast<char16_t*>(reinterpret_cast<char*>(&r) + offsetof(zqdInstrum, secondName)), u"USD");
    put(reinterpret_cast<char16_t*>(reinterpret_cast<char*>(&r) + offsetof(zqdInstrum, alias)), alias);
    r.minLot = 1000;
    r.maxLot = 1000000;
    r.maxLotDeal = 100000;
    r.stepLot = 1000;
    return r;
}

// A flat candle: all four prices are equal, so a test varies only the time and the close.
zqtrUpdateQuote Quote(qint64 time, double close)
{
    zqtrUpdateQuote q;
    std::memset(&q, 0, sizeof(q));
    q.candle.time = time;
    q.candle.open = close;
    q.candle.high = close;
    q.candle.low = close;
    q.candle.close = close;
    return q;
}

} // namespace

// The core's send function.
extern "C" int SendMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

ZQ_DECLARE_MODULE(StorageTestModule)

// The module-side instruments storage following the core's real instruments manager, with the
// dealing desk, the price link and a window component played by a fixture module.
class tst_InstrumentsStorage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void followsTheManager();
    void quotesBecomeSignals();
    void removedInstrumentsEndTheirQuotes();
    void perInstrumentCallbacks();
    void subscriptionsAreCounted();
    void closingTheMainWindowEmptiesTheStorage();
    void instrumentType_data();
    void instrumentType();
    void transportName();
    void componentProxy();

private:
    void DealingChanged();
    std::unique_ptr<CoreFixture> m_core;
    // Usable only once init has set both m_core and m_send.
    int Send(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
    {
        return m_send(m_core->Handle(), message, p1, p2);
    }
    ZQ_SEND_MESSAGE m_send = nullptr;
    // Belongs to the current test's core; init fetches it again for each new one.
    void* m_event = nullptr;
    void* m_componentHandle = nullptr;
};

void tst_InstrumentsStorage::init()
{
    g_peers = Peers();
    // GBP with id 2 is listed before EUR with id 1, yet the tests expect EUR at position 0. This
    // shows that the storage does not simply keep the desk's order.
    g_peers.instruments = { Instrument("GBP", 2, u"GBP", u"Pound"), Instrument("EUR", 1, u"EUR", u"Euro") };
    m_core = std::make_unique<CoreFixture>(&probe);
    QVERIFY(m_core->IsValid());
    m_send = &::SendMessage;
    QVERIFY(m_core->Register("DEALING", "VantorDealingQuorvel", &g_dealing));
    QVERIFY(m_core->Register("CANDLE", "CANDLE_QUORVEL", &g_link));
    m_componentHandle = m_core->Register("Windowcomponent", "QuoteVantorTable", &g_component);
    m_core->Start();
    coreGetEvents get {};
    std::strcpy(get.name, "DealingEvent");
    Send(CORE_EVENT_GET, P(&get), 0);
    m_event = get.event;
    // The event's data points at this local, so it is valid only until init returns.
    int session = 0;
    ZQEvent e;
    std::memset(&e, 0, sizeof(e));
    e.code = ZqDealingAddAccount;
    e.data = &session;
    Send(CORE_EMIT_EVENT, P(m_event), P(&e));
    // Comes last, when the core already has its peers and an account, and ties the module to this
    // test's core.
    GetModule()->InitializeWrap(m_send, m_core->Handle(), nullptr);
}

void tst_InstrumentsStorage::cleanup()
{
    // The fixture's destructor detaches the probe before the core itself goes.
    m_core.reset();
}

// Callers edit g_peers.instruments first, because the probe answers from it when the list is asked
// for again. The tests check the outcome right after this returns, so they rely on the event being
// handled within the call.
void tst_InstrumentsStorage::DealingChanged()
{
    ZQEvent e;
    std::memset(&e, 0, sizeof(e));
    e.code = ZqDealingInstrumentsChanged;
    Send(CORE_EMIT_EVENT, P(m_event), P(&e));
}

void tst_InstrumentsStorage::followsTheManager()
{
    QList<QStringList> appended;
    Common::InstrumentsStorage storage(
        [&](const std::vector<std::pair<int, Common::InstrumentsStorage::Instrument>>& list) {
            QStringList names;
            for (const auto& pair : list)
                names << QStringLiteral("%1:%2").arg(pair.first).arg(pair.second->GetIdentifier());
            appended << names;
        },
        [](const std::vector<Common::InstrumentsStorage::Instrument>&) {});
    QVERIFY(storage.GetInstruments().empty());
    storage.Start();
    // The instruments known at the start come as one call with their positions, not as one call
    // each.
    QCOMPARE(appended, QList<QStringList>({ { "0:EUR", "1:GBP" } }));
    QCOMPARE(storage.GetInstrumentsIdentifiers(), QStringList({ "EUR", "GBP" }));
    QCOMPARE(storage.GetInstrumentsAliases(), QStringList({ "Euro", "Pound" }));
    // Storing an instrument subscribes it once at the price link, without the test asking for it.
    QCOMPARE(g_peers.link, QStringList({ "+EUR", "+GBP" }));

    auto euro = storage.GetInstrumentByAlias(QStringLiteral("Euro"));
    QVERIFY(euro);
    QCOMPARE(euro->Precision(), 5);
    QCOMPARE(euro->LeftName(), QStringLiteral("EUR"));
    QCOMPARE(euro->RightName(), QStringLiteral("USD"));
    QCOMPARE(euro->MinLot(), qint64(1000));
    QCOMPARE(euro->MaxLotDeal(), qint64(100000));
    QCOMPARE(euro->Id(), 1);
    const std::vector<long long> lots = euro->GenerateLots();
    QVERIFY(!lots.empty());
    // The generated lots begin at the record's minLot of 1000.
    QCOMPARE(lots.front(), 1000LL);
    QCOMPARE(storage.GetInstrumentByIdentifier(QStringLiteral("GBP"))->GetAlias(), QStringLiteral("Pound"));
    // The full key leads back to the same shared object, not to an equal copy.
    QCOMPARE(storage.GetInstrument(euro->GetInstrumentName()), euro);
    QVERIFY(!storage.GetInstrumentByIdentifier(QStringLiteral("JPY")));

    // An instrument the manager adds later reaches the storage in its place.
    g_peers.instruments.push_back(Instrument("JPY", 3, u"JPY", u"Yen"));
    DealingChanged();
    // Only the new instrument is reported; the two already stored are not repeated.
    QCOMPARE(appended.last(), QStringList({ "2:JPY" }));
    QCOMPARE(storage.GetInstrumentsIdentifiers(), QStringList({ "EUR", "GBP", "JPY" }));
}

void tst_InstrumentsStorage::quotesBecomeSignals()
{
    Common::InstrumentsStorage storage([](int, const Common::InstrumentsStorage::Instrument&) {},
        [](const Common::InstrumentsStorage::Instrument&) {});
    storage.Start();
    auto euro = storage.GetInstrumentByIdentifier(QStringLiteral("EUR"));
    QSignalSpy quotes(euro.get(), &Common::CommonInstrument::QuoteChanged);
    QVERIFY(!euro->IsQuoteReceived());
    const double closes[] = { 1.1, 1.2, 1.2, 1.15 };
    for (int i = 0; i < 4; ++i) {
        const zqtrUpdateQuote quote = Quote(1000 + i, closes[i]);
        // The instrument's own address is the object that a quote message carries in p1.
        QCOMPARE(storage.DoReceiveMessage(nullptr, ZQTR_CHANGE_QUOTE, P(euro.get()), P(&quote)), 0);
    }
    QVERIFY(euro->IsQuoteReceived());
    QCOMPARE(quotes.count(), 4);
    QList<int> directions;
    for (const auto& args : quotes)
        directions << args.at(1).value<Common::QuoteDirection>();
    // The first quote has nothing to compare with and gives 0, the rise from 1.1 to 1.2 gives 1,
    // the repeated 1.2 gives 0 and the fall to 1.15 gives 2.
    QCOMPARE(directions, QList<int>({ 0, 1, 0, 2 }));
    // Read by value: the candle is a packed record.
    const double close = euro->LastCandle().close;
    const qint64 time = euro->LastCandle().time;
    QCOMPARE(close, 1.15);
    QCOMPARE(time, qint64(1003));

    const zqtrUpdateQuote quote = Quote(2000, 9.9);
    int stranger = 0;
    // A quote for an unknown object or without a record returns 1, while an unrelated message
    // returns 0. None of the three emits a signal, so the count stays at 4.
    QCOMPARE(storage.DoReceiveMessage(nullptr, ZQTR_CHANGE_QUOTE, P(&stranger), P(&quote)), 1);
    QCOMPARE(storage.DoReceiveMessage(nullptr, ZQTR_CHANGE_QUOTE, P(euro.get()), 0), 1);
    QCOMPARE(storage.DoReceiveMessage(nullptr, 12345, 0, 0), 0);
    QCOMPARE(quotes.count(), 4);
}

void tst_InstrumentsStorage::removedInstrumentsEndTheirQuotes()
{
    QStringList removed;
    Common::InstrumentsStorage storage(
        [](const std::vector<std::pair<int, Common::InstrumentsStorage::Instrument>>&) {},
        [&](const std::vector<Common::InstrumentsStorage::Instrument>& list) {
            for (const auto& instrument : list)
                removed << instrument->GetIdentifier();
            // Still subscribed while the callback holds it.
            removed << g_peers.link.join(',');
        });
    storage.Start();
    // The first record is GBP, as init lists it before EUR.
    g_peers.instruments.erase(g_peers.instruments.begin());
    g_peers.link.clear();
    DealingChanged();
    // The empty second text is the link's log joined inside the callback: no unsubscription had
    // been sent by then.
    QCOMPARE(removed, QStringList({ "GBP", "" }));
    // The unsubscription follows once the callback's list has let go of the instrument.
    QCOMPARE(g_peers.link, QStringList({ "-GBP" }));
    QCOMPARE(storage.GetInstrumentsIdentifiers(), QStringList({ "EUR" }));
}

void tst_InstrumentsStorage::perInstrumentCallbacks()
{
    QStringList seen;
    Common::InstrumentsStorage storage(
        [&](int position, const Common::InstrumentsStorage::Instrument& i) {
            seen << QStringLiteral("+%1:%2").arg(position).arg(i->GetIdentifier());
        },
        [&](const Common::InstrumentsStorage::Instrument& i) { seen << "-" + i->GetIdentifier(); });
    storage.Start();
    g_peers.instruments = { Instrument("CHF", 4, u"CHF", u"Franc") };
    DealingChanged();
    // Removals are reported before additions when the whole list is replaced, so CHF arrives at
    // position 0 and not behind the two old instruments.
    QCOMPARE(seen, QStringList({ "+0:EUR", "+1:GBP", "-EUR", "-GBP", "+0:CHF" }));
}

void tst_InstrumentsStorage::subscriptionsAreCounted()
{
    Common::InstrumentsStorage storage([](int, const Common::InstrumentsStorage::Instrument&) {},
        [](const Common::InstrumentsStorage::Instrument&) {});
    storage.Start();
    auto euro = storage.GetInstrumentByIdentifier(QStringLiteral("EUR"));
    g_peers.link.clear();
    euro->Subscribe();
    euro->UnSubscribe();
    // The storage's own subscription counts as one, so this pair goes from one to two and back.
    // The link sees the extra subscribe, but no unsubscribe while one is left.
    QCOMPARE(g_peers.link, QStringList({ "+EUR" }));
    // Gives up the last remaining subscription, and only now does the link get "-EUR".
    euro->UnSubscribe();
    QCOMPARE(g_peers.link, QStringList({ "+EUR", "-EUR" }));
}

void tst_InstrumentsStorage::closingTheMainWindowEmptiesTheStorage()
{
    Common::InstrumentsStorage storage([](int, const Common::InstrumentsStorage::Instrument&) {},
        [](const Common::InstrumentsStorage::Instrument&) {});
    storage.Start();
    g_peers.link.clear();
    QCOMPARE(storage.DoReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_CLOSING, 0, 0), 0);
    QVERIFY(storage.GetInstruments().empty());
    QVERIFY(!storage.GetInstrumentByAlias(QStringLiteral("Euro")));
    // The test holds no instrument pointer here, so emptying the storage ends both subscriptions.
    QCOMPARE(g_peers.link, QStringList({ "-EUR", "-GBP" }));
}

void tst_InstrumentsStorage::instrumentType_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("type");
    QTest::newRow("silver") << "XAG" << 2;
    // Rows two and three belong together: the full pair XAUUSD gives type 2, but XAUX gives 1, so
    // beginning with XAU is not enough.
    QTest::newRow("gold pair") << "XAUUSD" << 2;
    QTest::newRow("gold prefix") << "XAUX" << 1;
    QTest::newRow("currency") << "EUR" << 1;
}

void tst_InstrumentsStorage::instrumentType()
{
    QFETCH(QString, left);
    QFETCH(int, type);
    coreNameInstrument name;
    std::memset(&name, 0, sizeof(name));
    // The buffer from utf16() is zero-terminated and owned by left; Instrument copies the text
    // before returning.
    const zqdInstrum record = Instrument("X", 9, reinterpret_cast<const char16_t*>(left.utf16()), u"");
    Common::DealingInstrument instrument(9, record, name);
    QCOMPARE(instrument.GetInstrumentType(), type);
}

void tst_InstrumentsStorage::transportName()
{
    std::vector<zqtrExNameInstr> list(2);
    std::memset(list.data(), 0, list.size() * sizeof(zqtrExNameInstr));
    Common::CopyFixed(list[0].name.name, u"GBP");
    Common::CopyFixed(list[1].name.name, u"EUR");
    // Only the second entry has a type, so "Bid" in the result proves that the match took the
    // whole key of that entry and not just its name.
    Common::CopyFixed(list[1].name.type, "Bid");
    coreNameInstrument out;
    std::memset(&out, 0, sizeof(out));
    QVERIFY(Common::GetTransportInstrumentName(list, Instrument("EUR", 1, u"EUR", u""), out));
    QCOMPARE(QByteArray(out.type), QByteArray("Bid"));
    QVERIFY(!Common::GetTransportInstrumentName(list, Instrument("JPY", 1, u"JPY", u""), out));
}

void tst_InstrumentsStorage::componentProxy()
{
    Common::ComponentModuleWrapper component(m_componentHandle);
    QVERIFY(component.IsComponentExist());
    QCOMPARE(component.GetComponentName(), QStringLiteral("Quotes"));
    // The probe's icon is still empty, so there are no bytes to make an image from.
    QVERIFY(component.GetComponentIcon().isNull());
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The buffer writes straight into g_peers.icon, so the probe serves the PNG once it is saved.
    QBuffer png(&g_peers.icon);
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    QCOMPARE(component.GetComponentIcon().size(), QSize(4, 3));
    g_peers.icon = "not a picture";
    // Bytes that do not decode as an image give a null icon, the same result as having none.
    QVERIFY(component.GetComponentIcon().isNull());
    // A null handle counts as no component, although the probe would answer that one exists.
    QVERIFY(!Common::ComponentModuleWrapper(nullptr).IsComponentExist());
}

QTEST_MAIN(tst_InstrumentsStorage)
#include "tst_instrumentsstorage.moc"
