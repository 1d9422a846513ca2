/*
 * Drives the instruments manager inside a real core and checks the notices its observers get and
 * the list it keeps. A probe function installed in the fixture module answers the manager's
 * requests from the global g_desk. A test typically changes the desk, emits a dealing event so
 * that the manager fetches again, then compares the recorded notices or the listed identifiers.
 * Changing the desk alone has no effect on the manager. The desk outlives the test object's core,
 * so init() resets it before each test.
 */
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/instrumentsmanagerrecords.h"
#include "api/mainwindowrecords.h"
#include "core/host/ccore.h"
#include "core/tests/fixtures/fixtureprobe.h"
#include "framework/api/frameworkmessages.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {
// Messages carry pointers as integers, so the type is lost on the way: the receiver must cast back
// to exactly what was packed here. That is why the tests cast an Observer to its base class first.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The dealing desk that the fixture module plays: its active session's instruments, or none.
struct DealingDesk
{
    bool session = true;
    // Fails only the list request; the count request before it still succeeds. Clearing session
    // instead makes the count itself fail, and the manager reacts differently to the two.
    bool listFails = false;
    std::vector<zqdInstrum> instruments;
    // Counts refused requests too, so zero means that the desk was not asked at all.
    int countRequests = 0;
} g_desk;

// The identifier is cut to the size of its field and gets no terminator when it fills it, as
// XAUUSD7 does. The alias is copied without a length check, so it must fit with room for its
// closing zero.
zqdInstrum instrument(const char* identifier, uint8_t id, const char16_t* alias = u"")
{
    zqdInstrum r;
    std::memset(&r, 0, sizeof(r));
    std::memcpy(r.identifier, identifier, std::min<size_t>(std::strlen(identifier), sizeof(r.identifier)));
    r.id = id;
    std::memcpy(r.alias, alias, std::char_traits<char16_t>::length(alias) * sizeof(char16_t));
    return r;
}

// Plays the desk's side of the two requests: 0 means answered, 1 means refused. Any other message,
// or a call without an object, gets 0 and leaves the desk untouched.
int probe(void*, void* object, unsigned message, ZQ_WPARAM, ZQ_LPARAM p2)
{
    if (!object)
        return 0;
    if (message == ZQDEALING_GET_COUNT_INSTR) {
        ++g_desk.countRequests;
        if (!g_desk.session || !p2)
            return 1;
        // The count is written as exactly 32 bits to the address in p2.
        const int32_t n = int32_t(g_desk.instruments.size());
        std::memcpy(reinterpret_cast<void*>(p2), &n, sizeof(n));
        return 0;
    }
    if (message == ZQDEALING_GET_LIST_INSTR) {
        auto* list = reinterpret_cast<zqdListInstrument*>(p2);
        if (g_desk.listFails || !list || !list->list || list->count <= 0)
            return 1;
        // The count field works both ways: it comes in as the room in the caller's array and goes
        // back as the number of records written, the smaller of room and supply.
        const int n = std::min<int>(list->count, int(g_desk.instruments.size()));
        std::memcpy(list->list, g_desk.instruments.data(), size_t(n) * sizeof(zqdInstrum));
        list->count = n;
        return 0;
    }
    return 0;
}

// Records every notice as text: "+pos:ID" for appends, "-pos:ID" for removals, one line per call.
class Observer : public Common::InstrumentsManagerObserver
{
public:
    QStringList notices;

    void OnAppendInstruments(const Common::InstrumentPositions& list) override { notices << line('+', list); }
    void OnRemoveInstruments(const Common::InstrumentPositions& list) override { notices << line('-', list); }
    void OnUpdateInstruments(const Common::InstrumentPositions& list) override { notices << line('~', list); }

private:
    static QString line(char sign, const Common::InstrumentPositions& list)
    {
        QStringList parts;
        for (const auto& pair : list) {
            const zqdInstrum r = pair.second->GetDealingInfo();
            // The length is limited to 7 because an identifier that fills its field has no
            // terminator.
            parts << QStringLiteral("%1%2:%3")
                         .arg(QLatin1Char(sign))
                         .arg(pair.first)
                         .arg(QString::fromLatin1(r.identifier, int(strnlen(r.identifier, 7))));
        }
        // A call with an empty list still leaves its bare sign, which lets the tests tell an empty
        // notice from no notice.
        return parts.isEmpty() ? QString(QLatin1Char(sign)) : parts.join(QLatin1Char(' '));
    }
};
} // namespace

// The core's instruments manager against a real core in this process, with a fixture module
// that registers the dealing interface and plays the dealing desk.
class tst_InstrumentsManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CCore> m_core;
    // Only the address matters: init() registers it as the object of the dealing interface.
    int m_object = 0;
    // The core's handle for DealingEvent, fetched in init() and needed by every emitDealing()
    // call.
    void* m_event = nullptr;

    int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ::SendMessage(m_core.get(), message, p1, p2);
    }
    // Replaces the desk's records, with ids counting from 1 in the given order. The manager sees
    // them only at its next fetch.
    void setDesk(std::initializer_list<const char*> identifiers)
    {
        g_desk.instruments.clear();
        uint8_t id = 1;
        for (const char* identifier : identifiers)
            g_desk.instruments.push_back(instrument(identifier, id++));
    }
    // The event record lives on the stack, zeroed so that it names no receiver of its own; the
    // core gets it together with the event handle.
    void emitDealing(int code, void* data)
    {
        ZQEvent e;
        std::memset(&e, 0, sizeof(e));
        e.code = code;
        e.data = data;
        send(CORE_EMIT_EVENT, P(m_event), P(&e));
    }
    QStringList listed() const
    {
        QStringList ids;
        for (const auto& i : m_core->instruments().GetList())
            ids << i->GetIdentifier();
        return ids;
    }

private slots:
    void init();
    void cleanup();

    void subscriberReceivesTheList();
    void appendPositionsFollowEachInsertion();
    void identicalFetchGivesEmptyNotices();
    void removedInstrumentsComeAtPositionZero();
    void doubleSubscriptionAndOneUnsubscribe();
    void nullObserversAnswerOne_data();
    void nullObserversAnswerOne();
    void eventsWithoutData();
    void closingTheLastSessionEmptiesTheList();
    void failedListKeepsTheList();
    void levelChangeUpdates();
    void equalWeightsKeepTheirOrder();
    void instrumentKey();
    void stopDropsAndFreezes();
};

void tst_InstrumentsManager::init()
{
    // The desk is global, so session flags, records and the request counter from the previous test
    // must go first.
    g_desk = DealingDesk();
    m_core = std::make_unique<CCore>();
    QCOMPARE(m_core->modules().AddModule(QStringLiteral(ZQ_FIXTURE_DIR "/libFixtureAlpha.so"), nullptr), 0);
    CConnectedModule* module = m_core->modules().module(0);
    m_core->InicModuleFunction(&::SendMessage);
    // From here on the fixture module passes its calls to probe(), so the desk can answer before
    // the dealing interface is registered and the objects start.
    module->receiveFunction()(nullptr, FIXTURE_SET_PROBE, P(&probe), 0);
    coreAddInterface r {};
    std::strcpy(r.type, "DEALING");
    std::strcpy(r.provider, "QUORVEL");
    std::strcpy(r.name, "VantorDealingQuorvel");
    r.module = module;
    r.object = &m_object;
    send(CORE_ADD_INTERFACE, P(&r));
    QVERIFY(r.object);
    // Starting comes after the registration, and the check behind it confirms that the manager has
    // found the dealing events. Without that subscription the emitted events would not reach it.
    m_core->RunStartObjects(0, nullptr);
    QVERIFY(m_core->instruments().IsSubscribed());
    coreGetEvents get {};
    std::strcpy(get.name, "DealingEvent");
    send(CORE_EVENT_GET, P(&get));
    m_event = get.event;
    QVERIFY(m_event);
}

void tst_InstrumentsManager::cleanup()
{
    // The probe is taken out while the module is still loaded, so that tearing down the core no
    // longer calls into it.
    if (m_core)
        m_core->modules().module(0)->receiveFunction()(nullptr, FIXTURE_SET_PROBE, 0, 0);
    m_core.reset();
}

void tst_InstrumentsManager::subscriberReceivesTheList()
{
    setDesk({ "JPY", "EUR", "GBP" });
    int session = 0;
    emitDealing(ZqDealingAddAccount, &session);
    Observer o;
    QCOMPARE(
        send(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, P(static_cast<Common::InstrumentsManagerObserver*>(&o))),
        0);
    // A new subscriber gets the present list at once, as a single append notice. The desk gave
    // JPY, EUR, GBP, but the manager keeps its own order, so the positions run EUR 0, GBP 1, JPY
    // 2.
    QCOMPARE(o.notices, QStringList({ "+0:EUR +1:GBP +2:JPY" }));
}

// Each position is the one valid at the moment of that insertion. GBP goes in at 0, EUR before it
// at 0 and ZZZ before both at 0, so an observer that replays the pairs in order ends with ZZZ,
// EUR, GBP. The leading plus is the empty list sent on subscribing.
void tst_InstrumentsManager::appendPositionsFollowEachInsertion()
{
    Observer o;
    send(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, P(static_cast<Common::InstrumentsManagerObserver*>(&o)));
    setDesk({ "GBP", "EUR", "ZZZ", "GBP" });
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    // An unlisted identifier goes first; a second record of an identifier is skipped.
    QCOMPARE(o.notices, QStringList({ "+", "-", "+0:GBP +0:EUR +0:ZZZ" }));
    QCOMPARE(listed(), QStringList({ "ZZZ", "EUR", "GBP" }));
}

void tst_InstrumentsManager::identicalFetchGivesEmptyNotices()
{
    setDesk({ "EUR", "GBP" });
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    Observer o;
    send(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, P(static_cast<Common::InstrumentsManagerObserver*>(&o)));
    o.notices.clear();
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    // A fetch that changes nothing still sends both notices, removals first.
    QCOMPARE(o.notices, QStringList({ "-", "+" }));
}

// EUR leaves position 0, and JPY is reported at 0 as well although GBP still stands before it. An
// observer must therefore find a removed instrument by its identity, not by the position. The
// appended CHF does carry its real place, 1, behind GBP.
void tst_InstrumentsManager::removedInstrumentsComeAtPositionZero()
{
    setDesk({ "EUR", "GBP", "JPY" });
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    Observer o;
    send(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, P(static_cast<Common::InstrumentsManagerObserver*>(&o)));
    o.notices.clear();
    setDesk({ "GBP", "CHF" });
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    QCOMPARE(o.notices, QStringList({ "-0:EUR -0:JPY", "+1:CHF" }));
    QCOMPARE(listed(), QStringList({ "GBP", "CHF" }));
}

// Subscribing twice doubles each notice, and all removal notices go out before the first append.
// One unsubscribe drops both entries: the last event would otherwise have left at least the empty
// notices.
void tst_InstrumentsManager::doubleSubscriptionAndOneUnsubscribe()
{
    Observer o;
    auto* observer = static_cast<Common::InstrumentsManagerObserver*>(&o);
    send(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, P(observer));
    send(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, P(observer));
    o.notices.clear();
    setDesk({ "EUR" });
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    QCOMPARE(o.notices, QStringList({ "-", "-", "+0:EUR", "+0:EUR" }));
    QCOMPARE(send(CORE_UNSUBSCRIBE_FROM_INSTRUMENTS_MANAGER, P(observer)), 0);
    o.notices.clear();
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    QVERIFY(o.notices.isEmpty());
}

void tst_InstrumentsManager::nullObserversAnswerOne_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::newRow("subscribe") << CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER;
    QTest::newRow("unsubscribe") << CORE_UNSUBSCRIBE_FROM_INSTRUMENTS_MANAGER;
}

void tst_InstrumentsManager::nullObserversAnswerOne()
{
    QFETCH(unsigned, message);
    QCOMPARE(m_core->instruments().DoReceiveMessage(m_core.get(), message, 0, 0), 1);
    // The core's own answer to the message is 0 whatever the manager said.
    QCOMPARE(send(message, 0), 0);
}

// Account events need data, unlike ZqDealingInstrumentsChanged, which other tests emit with null.
// The zero count also covers the start of the core, since init() resets the counter before it.
void tst_InstrumentsManager::eventsWithoutData()
{
    setDesk({ "EUR" });
    emitDealing(ZqDealingAddAccount, nullptr);
    emitDealing(ZqDealingDelAccount, nullptr);
    QCOMPARE(g_desk.countRequests, 0);
    ZQEvent e;
    std::memset(&e, 0, sizeof(e));
    // Addressed by hand to the manager, so the missing data is the only reason left for the answer
    // 1.
    e.receiverInterface = m_core.get();
    e.receiverObject = &m_core->instruments();
    e.code = ZqDealingAddAccount;
    QCOMPARE(m_core->instruments().DoReceiveMessage(m_core.get(), CORE_RECIVE_EVENT, P(&e), 0), 1);
    // Addressed to some other object: not for the manager.
    int session = 0;
    e.data = &session;
    e.receiverObject = &session;
    QCOMPARE(m_core->instruments().DoReceiveMessage(m_core.get(), CORE_RECIVE_EVENT, P(&e), 0), 1);
    QCOMPARE(g_desk.countRequests, 0);
}

void tst_InstrumentsManager::closingTheLastSessionEmptiesTheList()
{
    setDesk({ "EUR", "GBP" });
    int account = 0;
    emitDealing(ZqDealingAddAccount, &account);
    Observer o;
    send(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, P(static_cast<Common::InstrumentsManagerObserver*>(&o)));
    o.notices.clear();
    // The desk still holds both records; what empties the list is the refused count request, which
    // the manager takes as no instruments at all.
    g_desk.session = false;
    emitDealing(ZqDealingDelAccount, &account);
    QCOMPARE(o.notices, QStringList({ "-0:EUR -0:GBP", "+" }));
    QVERIFY(listed().isEmpty());
}

// The count succeeds and the list request fails. The manager then keeps what it had and sends
// nothing, not even the empty notices of an unchanged fetch.
void tst_InstrumentsManager::failedListKeepsTheList()
{
    setDesk({ "EUR" });
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    Observer o;
    send(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, P(static_cast<Common::InstrumentsManagerObserver*>(&o)));
    o.notices.clear();
    setDesk({ "GBP" });
    g_desk.listFails = true;
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    QVERIFY(o.notices.isEmpty());
    QCOMPARE(listed(), QStringList({ "EUR" }));
}

void tst_InstrumentsManager::levelChangeUpdates()
{
    setDesk({ "CHF", "EUR" });
    mwiLevelChanged change { 3, 1 };
    // No dealing event is emitted here, so the level change by itself must have made the manager
    // fetch.
    QCOMPARE(send(MWI_LEVEL_CHANGED, P(&change)), 0);
    QCOMPARE(listed(), QStringList({ "EUR", "CHF" }));
}

// Identifiers without a listed weight share one weight, which places them before EUR. A new one
// goes behind its equals: WTI arrives after EUR but lands between BRENT and EUR, and AAA then
// follows WTI.
void tst_InstrumentsManager::equalWeightsKeepTheirOrder()
{
    setDesk({ "USDX", "BRENT", "EUR", "WTI", "AAA" });
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    QCOMPARE(listed(), QStringList({ "USDX", "BRENT", "WTI", "AAA", "EUR" }));
}

void tst_InstrumentsManager::instrumentKey()
{
    g_desk.instruments = { instrument("XAUUSD7", 42, u"Gold") };
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    QCOMPARE(listed(), QStringList({ "XAUUSD7" }));
    const Core::DealingInstrument& i = *m_core->instruments().GetList().front();
    QCOMPARE(i.GetInstrumentId(), 42);
    const coreNameInstrument key = i.GetInstrumentName();
    QCOMPARE(QString::fromUtf16(key.name), QStringLiteral("XAUUSD7"));
    // The identifier field holds 7 bytes without a terminator.
    QCOMPARE(QByteArray(key.type), QByteArray("Middle"));
    QCOMPARE(key.period.kind, 'I');
    QCOMPARE(key.period.lenPeriod, 0);
    QCOMPARE(QString::fromUtf16(key.alias), QStringLiteral("Gold"));
    QVERIFY(i.IsEqualToData(key));
}

// Stopping clears the list without telling the observers, so they must not count on a removal
// notice at shutdown. Afterwards even a level change, which normally causes a fetch, leaves the
// list empty.
void tst_InstrumentsManager::stopDropsAndFreezes()
{
    setDesk({ "EUR" });
    emitDealing(ZqDealingInstrumentsChanged, nullptr);
    Observer o;
    send(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, P(static_cast<Common::InstrumentsManagerObserver*>(&o)));
    o.notices.clear();
    m_core->RunStopObjects();
    QVERIFY(listed().isEmpty());
    QVERIFY(o.notices.isEmpty());
    setDesk({ "GBP" });
    mwiLevelChanged change { 2, 1 };
    m_core->ReceiveMessageCore(m_core.get(), MWI_LEVEL_CHANGED, P(&change), 0);
    QVERIFY(listed().isEmpty());
    QVERIFY(o.notices.isEmpty());
}

QTEST_MAIN(tst_InstrumentsManager)
#include "tst_instrumentsmanager.moc"
