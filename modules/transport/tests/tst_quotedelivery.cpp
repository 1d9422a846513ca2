/*
 * Feeds quotes straight into a ListCurrencyClient, without a client or server, and checks the
 * candles that reach the subscribers. updateAll does not deliver by itself, not even on the GUI
 * thread: messages are caught by the module fixture once Delivered has run the event loop. Each
 * test therefore subscribes, feeds quotes and then calls Delivered, which also takes the caught
 * messages away. The tests cover how candles are built, when the market lets them open, and how
 * quotes from a worker thread are gathered for the GUI thread.
 */
#include "modules/transport/subscriptions/listcurrencyclient.h"
#include "transporttestkit.h"

#include <QProcess>
#include <QtTest>
#include <thread>

namespace {

// The handles are numbers to compare, never followed. Subscriber(1) has the handle 0x7001, which
// one test below also uses as the module's own interface.
CORE_OBJECT_SYSTEM Subscriber(int n)
{
    CORE_OBJECT_SYSTEM s;
    s.m_if = reinterpret_cast<void*>(static_cast<intptr_t>(0x7000 + n));
    s.m_object = reinterpret_cast<void*>(static_cast<intptr_t>(0x8000 + n));
    return s;
}

// Asks the system's date program, so the expected times do not depend on the calendar code under
// test. "2013-12-17 10:05:00" gives 1387274700. If the program fails or prints nothing, the result
// is 0.
qint64 Utc(const QString& moment)
{
    QProcess date;
    date.start("date", { "-u", "-d", moment, "+%s" });
    date.waitForFinished(5000);
    return date.readAllStandardOutput().trimmed().toLongLong();
}

// Counts the events the delivery object receives.
class PostedEvents : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        // False lets the event go on to the delivery object; true would swallow it, and no quote
        // would arrive.
        return false;
    }
};

} // namespace

class tst_QuoteDelivery : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModuleFixture> m_module;
    std::unique_ptr<ListCurrencyClient> m_list;

    void Subscribe(const CORE_OBJECT_SYSTEM& subscriber, char kind, int minutes)
    {
        const coreNameInstrument key = MakeKey("EURUSD", 'M', kind, minutes);
        // The client for the key is created when there is none yet. Kind 'I' with 0 minutes stands
        // for ticks, with more for minute candles, and 'D' for days.
        m_list->AddSubscriber(m_list->findClient(&key, true), &subscriber);
    }
    std::vector<SentMessage> Delivered()
    {
        QCoreApplication::processEvents();
        return m_module->take(ZQTR_CHANGE_QUOTE);
    }

private slots:
    void init()
    {
        m_module.reset(new ModuleFixture);
        m_list.reset(new ListCurrencyClient);
    }
    void cleanup()
    {
        // The list goes before the module, the reverse of init, so it never outlives the fixture
        // it was built under.
        m_list.reset();
        m_module.reset();
    }

    void quotesBuildTheLiveCandle()
    {
        Subscribe(Subscriber(1), 'I', 5);
        const int64_t t = Utc("2013-12-17 10:01:00");
        m_list->updateAll("eurusd", 'M', 1.2, 1, t);
        m_list->updateAll("EURUSD", 'M', 1.25, 2.7, t + 60);
        m_list->updateAll("EURUSD", 'M', 1.1, 1, t + 90);
        m_list->updateAll("EURUSD", 'B', 9.9, 1, t + 90);
        m_list->updateAll("EURUSD", 'M', 1.3, 1, t - 120); // a late quote of the candle before
        QVERIFY(m_module->sent().empty());
        const std::vector<SentMessage> quotes = Delivered();
        // Five updates give three messages: side 'B' has no subscriber, and the quote at 09:59:00
        // belongs to a candle already past. The lower-case name in the first update still matches.
        QCOMPARE(quotes.size(), size_t(3));
        QCOMPARE(quotes[0].thread, QCoreApplication::instance()->thread());
        QCOMPARE(quotes[2].candle.time, Utc("2013-12-17 10:05:00"));
        // The first quote of a candle passes through float, while later ones keep their full
        // precision. So the open is compared with 1.2f, but low and close with a plain 1.1.
        QCOMPARE(quotes[2].candle.open, double(1.2f));
        QCOMPARE(quotes[2].candle.high, 1.25);
        QCOMPARE(quotes[2].candle.low, 1.1);
        QCOMPARE(quotes[2].candle.close, 1.1);
        // Fractions of a volume are cut off, not rounded: 1 + 2 + 1 = 4, where rounding 2.7 up
        // would give 5.
        QCOMPARE(quotes[2].candle.volume, 4.0);
        QCOMPARE(quotes[2].key.period.lenPeriod, 5);
    }

    void everyPeriodAndSubscriberGetsItsOwnEvent()
    {
        Subscribe(Subscriber(1), 'I', 0);
        Subscribe(Subscriber(1), 'I', 60);
        Subscribe(Subscriber(1), 'D', 0);
        Subscribe(Subscriber(2), 'D', 0);
        Subscribe(Subscriber(2), 'D', 0);
        // Three keys, so three clients: subscribers to the same period share one.
        QCOMPARE(m_list->count(), 3);
        const int64_t t = Utc("2013-12-17 10:15:30");
        m_list->updateAll("EURUSD", 'M', 1.2, 1, t);
        m_list->updateAll("EURUSD", 'M', 1.3, 1, t);
        const std::vector<SentMessage> quotes = Delivered();
        // Each quote makes one message for ticks, one for the hour and two for the day, as the
        // repeated subscription of Subscriber(2) counts once. Two quotes make 8, and index 4
        // begins the second.
        QCOMPARE(quotes.size(), size_t(8));
        // Ticks make a point of every quote, stamped with the quote's own time.
        QCOMPARE(quotes[0].key.period.kind, 'I');
        QCOMPARE(quotes[0].candle.time, int64_t(t));
        QCOMPARE(quotes[4].candle.time, int64_t(t));
        QCOMPARE(quotes[4].candle.close, double(1.3f));

        const CORE_OBJECT_SYSTEM stranger = Subscriber(9);
        const coreNameInstrument day = MakeKey("EURUSD", 'M', 'D', 0);
        // Removing a subscriber that was never added must leave the other two in place.
        m_list->DelSubscriber(m_list->findClient(&day, false), &stranger);
        QCOMPARE(m_list->subscriberCount(day), 2);
        QVERIFY(m_list->existClient("EURUSD", 'M'));
    }

    void marketHours_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("serverMode");
        QTest::addColumn<int>("educationMode");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Tuesday") << 'I' << "2013-12-17 10:00:00" << 0 << 0 << true;
        QTest::newRow("Saturday minute") << 'I' << "2013-12-21 10:00:00" << 0 << 0 << false;
        // A minute candle is stamped with its end, so a quote at exactly midnight falls in the
        // minute that ends Friday.
        QTest::newRow("Saturday midnight") << 'I' << "2013-12-21 00:00:00" << 0 << 0 << true;
        QTest::newRow("Sunday 21:00") << 'I' << "2013-12-22 21:00:00" << 0 << 0 << true;
        // The limit for days is exact: one second before 21:30 a candle still opens, at 21:30:00
        // it no longer does.
        QTest::newRow("Friday 21:29:59 day") << 'D' << "2013-12-20 21:29:59" << 0 << 0 << true;
        QTest::newRow("Friday 21:30:00 day") << 'D' << "2013-12-20 21:30:00" << 0 << 0 << false;
        QTest::newRow("Friday 21:45:00 day") << 'D' << "2013-12-20 21:45:00" << 0 << 0 << false;
        QTest::newRow("Saturday in game mode") << 'I' << "2013-12-21 10:00:00" << 1 << 0 << true;
        QTest::newRow("Saturday in competition") << 'D' << "2013-12-21 10:00:00" << 2 << 0 << true;
        QTest::newRow("Saturday in education") << 'I' << "2013-12-21 10:00:00" << 0 << 1 << true;
    }
    void marketHours()
    {
        QFETCH(char, kind);
        QFETCH(QString, moment);
        QFETCH(int, serverMode);
        QFETCH(int, educationMode);
        QFETCH(bool, opens);
        // The modes are set before the first quote, because they decide whether it may open a
        // candle. init runs again for every row, so no mode carries over.
        m_module->state.serverMode = serverMode;
        m_module->state.educationMode = educationMode;
        Subscribe(Subscriber(1), kind, kind == 'I' ? 1 : 0);
        const int64_t t = Utc(moment);
        m_list->updateAll("EURUSD", 'M', 1.2, 1, t);
        QCOMPARE(Delivered().size(), size_t(opens ? 1 : 0));
        // An open candle takes further quotes only while the market is open (or in game mode).
        if (opens) {
            m_list->updateAll("EURUSD", 'M', 1.3, 1, t);
            // The education row is the one where this is false: its first quote opens a candle on
            // Saturday, but the second is not delivered.
            const bool updates = serverMode != 0 || educationMode == 0;
            QCOMPARE(Delivered().size(), size_t(updates ? 1 : 0));
        }
    }

    void disabledDeliveryDropsTheEvents()
    {
        Subscribe(Subscriber(1), 'I', 1);
        m_module->delivery.setEnabled(false);
        m_list->updateAll("EURUSD", 'M', 1.2, 1, Utc("2013-12-17 10:00:00"));
        QVERIFY(Delivered().empty());
    }

    void messagesToTheModuleItselfAreHandledAtOnce()
    {
        int own = 0;
        void* ownInterface = reinterpret_cast<void*>(0x7001);
        m_module->state.SetOwnInterface(ownInterface);
        m_module->state.SetOwnReceiver([&](void* handle, unsigned message, ZQ_WPARAM, ZQ_LPARAM p2) {
            // Adds 1 only when handle, message and a non-null second parameter all fit. Such a
            // message goes to this receiver and does not appear among those caught by the fixture.
            own += handle == ownInterface && message == ZQTR_CHANGE_QUOTE && p2 != 0;
            return 0;
        });
        Subscribe(Subscriber(1), 'I', 1);
        Subscribe(Subscriber(2), 'I', 1);
        m_list->updateAll("EURUSD", 'M', 1.2, 1, Utc("2013-12-17 10:00:00"));
        const std::vector<SentMessage> sent = Delivered();
        QCOMPARE(own, 1);
        QCOMPARE(sent.size(), size_t(1));
        QCOMPARE(sent[0].handle, Subscriber(2).m_if);
    }

    // Whatever the worker hands on while the GUI thread is busy reaches it as one posted event,
    // in the order it came; queued work that is taken back never runs.
    void theWorkersQuotesArriveInOneBatch()
    {
        Subscribe(Subscriber(1), 'I', 0);
        Subscribe(Subscriber(2), 'I', 0);
        const int64_t t = Utc("2013-12-17 10:00:00");
        PostedEvents posted;
        m_module->delivery.installEventFilter(&posted);
        std::thread worker([&] {
            for (int i = 0; i < 10; ++i)
                m_list->updateAll("EURUSD", 'M', 1.0 + i / 1000.0, 1, t + i);
        });
        // No event is processed here until the worker has finished, so all ten quotes are waiting
        // when Delivered runs, and one event has to carry the 20 messages.
        worker.join();
        const std::vector<SentMessage> quotes = Delivered();
        QCOMPARE(posted.count, 1);
        QCOMPARE(quotes.size(), size_t(20));
        // Two subscribers get each quote one after the other, so i / 2 is the number of the quote:
        // messages 4 and 5 both carry t + 2.
        for (size_t i = 0; i < quotes.size(); ++i)
            QCOMPARE(quotes[i].candle.time, int64_t(t + static_cast<int64_t>(i / 2)));
        m_list->updateAll("EURUSD", 'M', 1.5, 1, t + 20);
        m_module->delivery.removePostedEvents();
        QVERIFY(Delivered().empty());
        QCOMPARE(posted.count, 1);
        // After the queued work was taken back, the next quote has to post an event again. Were
        // the old one still taken as pending, nothing would arrive; two messages, not four, show
        // that the quote at t + 20 is gone.
        m_list->updateAll("EURUSD", 'M', 1.6, 1, t + 21);
        QCOMPARE(Delivered().size(), size_t(2));
        QCOMPARE(posted.count, 2);
    }

    void quotesFromTheWorkerArriveOnTheGuiThread()
    {
        Subscribe(Subscriber(1), 'I', 0);
        const int64_t t = Utc("2013-12-17 10:00:00");
        std::thread worker([&] {
            for (int i = 0; i < 100; ++i)
                m_list->updateAll("EURUSD", 'M', 1.0 + i / 1000.0, 1, t + i);
        });
        worker.join();
        const std::vector<SentMessage> quotes = Delivered();
        QCOMPARE(quotes.size(), size_t(100));
        for (size_t i = 0; i < quotes.size(); ++i) {
            // updateAll ran on the worker, so the thread recorded with each message proves the
            // hand-over to the GUI thread.
            QCOMPARE(quotes[i].thread, QCoreApplication::instance()->thread());
            QCOMPARE(quotes[i].candle.time, int64_t(t + static_cast<int64_t>(i)));
        }
    }
};

QTEST_MAIN(tst_QuoteDelivery)
#include "tst_quotedelivery.moc"
