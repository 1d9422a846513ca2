/*
 * Runs the subscription list against a real core and records what reaches the price link. The
 * probe stores each subscribe or unsubscribe message in g_seen, and the test compares these with
 * the list's items in order. The core must be started, and the module given its send function and
 * event interface, before a subscription is made.
 */
#include "api/corerecords.h"
#include "api/transportmessages.h"
#include "modules/gamedealing/engine/tests/testworker.h"
#include "services/instruments/storage/tests/corefixture.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Only the addresses of these two matter: they identify the price link and the event interface to
// the core.
int g_link = 0;
int g_events = 0;

struct Subscription
{
    unsigned message;
    CORE_OBJECT_SYSTEM subscriber;
    coreNameInstrument key;
};
std::vector<Subscription> g_seen;

// The price link, played by the fixture module the core loads.
int probe(void*, void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (object != &g_link)
        return 0;
    Subscription s {};
    s.message = message;
    if (message == ZQTR_ADD_SUBSCRIBE_INSTRUMENT) {
        // Both structures are copied during the call, since the sender's pointers need not stay
        // valid afterwards.
        std::memcpy(&s.subscriber, reinterpret_cast<const void*>(p1), sizeof s.subscriber);
        std::memcpy(&s.key, reinterpret_cast<const void*>(p2), sizeof s.key);
    } else if (message == ZQTR_DEL_SUBSCRIBE_INSTRUMENT) {
        // An unsubscribe message carries the key first and the subscriber second, the reverse of a
        // subscribe message.
        std::memcpy(&s.key, reinterpret_cast<const void*>(p1), sizeof s.key);
        std::memcpy(&s.subscriber, reinterpret_cast<const void*>(p2), sizeof s.subscriber);
    } else {
        return 0;
    }
    g_seen.push_back(s);
    return 0;
}

} // namespace

// The core's send function.
extern "C" int SendMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

// The quote subscriptions of the game instruments reach the price link through a real core, with
// the module's event interface as the subscriber and each subscription as its object.
class tst_QuoteSubscriptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void subscribeAndUnsubscribe();

private:
    std::unique_ptr<CoreFixture> m_core;
    void* m_eventInterface = nullptr;
};

void tst_QuoteSubscriptions::init()
{
    // The record is global and would otherwise keep messages from an earlier test.
    g_seen.clear();
    m_core = std::make_unique<CoreFixture>(&probe);
    QVERIFY(m_core->IsValid());
    QVERIFY(m_core->Register("CANDLE", "CANDLE_QUORVEL", &g_link));
    m_eventInterface = m_core->Register("GAMEDEALING", "ArenaDealing", &g_events);
    QVERIFY(m_eventInterface);
    m_core->Start();
    GetModule()->InitializeWrap(&::SendMessage, m_core->Handle(), nullptr);
    // The cast is unchecked, so the module in this program must be an EngineTestModule.
    static_cast<EngineTestModule*>(GetModule())->UseEventInterface(m_eventInterface);
}

void tst_QuoteSubscriptions::cleanup()
{
    m_core.reset();
}

void tst_QuoteSubscriptions::subscribeAndUnsubscribe()
{
    TestWorker worker;
    subs::CListSubscruber& list = worker.Subscriptions();
    list.Subscribe();
    // A repeated call sends nothing for items already subscribed, so 13 instruments give 13
    // messages.
    list.Subscribe();
    QCOMPARE(g_seen.size(), size_t(13));
    for (size_t i = 0; i < 13; ++i) {
        const Subscription& s = g_seen[i];
        const subs::CSubscriberItem* item = list.Items()[i].get();
        QCOMPARE(s.message, ZQTR_ADD_SUBSCRIBE_INSTRUMENT);
        QCOMPARE(s.subscriber.m_if, m_eventInterface);
        QCOMPARE(s.subscriber.m_object, static_cast<const void*>(item));
        const coreNameInstrument key = item->GetInstrument()->GetCoreNameInstrument();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s.key), sizeof key),
            QByteArray(reinterpret_cast<const char*>(&key), sizeof key));
        QCOMPARE(item->GetSubscribingState(), subs::Subscribed);
    }
    QCOMPARE(QString::fromUtf16(g_seen[4].key.name), QStringLiteral("EURJPY"));
    QCOMPARE(QByteArray(g_seen[4].key.type), QByteArray("Mid"));
    QCOMPARE(g_seen[4].key.period.kind, 'I');

    // A quote for another object changes nothing; one for a subscription makes it ready.
    const coreCalcDpa bar { 1, 1.25, 1.25, 1.25, 1.25, 0 };
    // ChangeQuote finds the subscription by the object's address and returns 1 when none matches,
    // 0 when one does.
    QCOMPARE(list.ChangeQuote(&g_events, &bar), 1);
    QVERIFY(!list.getSubsForId(1)->IsQuoteReady());
    QCOMPARE(list.ChangeQuote(list.getSubsForId(1), &bar), 0);
    QVERIFY(list.getSubsForId(1)->IsQuoteReady());

    list.UnSubscribe();
    list.UnSubscribe();
    QCOMPARE(g_seen.size(), size_t(26));
    for (size_t i = 0; i < 13; ++i) {
        const Subscription& s = g_seen[13 + i];
        QCOMPARE(s.message, ZQTR_DEL_SUBSCRIBE_INSTRUMENT);
        QCOMPARE(s.subscriber.m_if, m_eventInterface);
        QCOMPARE(s.subscriber.m_object, static_cast<const void*>(list.Items()[i].get()));
        // The key must be byte for byte the one sent on subscribing, so that both messages name
        // the same subscription.
        QCOMPARE(std::memcmp(&s.key, &g_seen[i].key, sizeof s.key), 0);
    }
    // Unsubscribing drops the quote. Subscribing again sends 13 more messages, 26 + 13 = 39, but
    // the item isn't ready until a new quote comes.
    QVERIFY(!list.getSubsForId(1)->IsQuoteReady());
    list.Subscribe();
    QCOMPARE(g_seen.size(), size_t(39));
    QVERIFY(!list.getSubsForId(1)->IsQuoteReady());
}

QTEST_MAIN(tst_QuoteSubscriptions)
#include "tst_quotesubscriptions.moc"
