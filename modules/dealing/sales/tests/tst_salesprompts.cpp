/*
 * Drives the prompt rules from trader records through to the requests that reach a fake message
 * store. Record turns words into a record, Play feeds a sequence through the worker's passes on
 * the test's own thread, and Loads reads back what the store was asked for. Results are compared
 * as ordered text, so the sequence of prompts matters as well as their ids. The other tests cover
 * refusal by the store, session signals and the worker running as a thread. All tests share one
 * fake core and store, which init puts back into a known state.
 */
#include "common/settings/csettingsio.h"
#include "framework/highlight/messagestorerecords.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/sales/cautosalesmain.h"
#include "modules/dealing/sales/csalesevent.h"
#include "modules/dealing/sales/ctraderdata.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "testsupport/fakecore.h"

#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

using auto_sales::CTraderData;

// One record of a sequence, written as words: the cause first ("first", "start", "changed",
// "closed", "user", "margin", "requote", "wait", "updated", "dealstarted"), then "other" for an
// account other than a real one, "enter" for the first-login flag and key=value settings:
// dep, value, lvl, tariff, tip, pos (instrument:lot of an open position) and price
// (instrument:base price). A record's own position is on instrument 1. "init" arms every rule
// again instead of queueing a record.
CPositionNlf Position(int instrument, long long lot)
{
    // The position is filled through Init from a settings item holding just the instrument and the
    // lot.
    Common::CSettingsIO item(Common::CSettings::Create, QStringLiteral("PositionsItem"));
    item.SetAttribute(QStringLiteral("InstrId"), instrument);
    item.SetAttribute(QStringLiteral("Lot"), lot);
    CPositionNlf position;
    position.Init(item);
    return position;
}

CTraderData Record(const QString& text)
{
    static const QMap<QString, auto_sales::TypeCause> causes {
        { QStringLiteral("first"), auto_sales::CauseFirstStart },
        { QStringLiteral("start"), auto_sales::CauseStart },
        { QStringLiteral("changed"), auto_sales::CausePositionChanged },
        { QStringLiteral("closed"), auto_sales::CausePositionClosed },
        { QStringLiteral("user"), auto_sales::CauseUserInfoChanged },
        { QStringLiteral("margin"), auto_sales::CauseMarginCall },
        { QStringLiteral("requote"), auto_sales::CauseRequote },
        { QStringLiteral("wait"), auto_sales::CauseLongWaitPrice },
        { QStringLiteral("updated"), auto_sales::CausePositionsUpdated },
        { QStringLiteral("dealstarted"), auto_sales::CauseDealStarted },
    };
    CTraderData record;
    // These replace the class defaults of another account, first login and level 1. A row
    // therefore describes a real account at level 2 unless it says otherwise, and the welcome
    // stays out of rows that do not ask for it.
    record.notRealAccount = false;
    record.firstEnter = false;
    record.level = 2;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An empty text or an unknown cause word gives CauseNone, not an error.
    record.cause = causes.value(words.value(0), auto_sales::CauseNone);
    record.position = Position(1, 0);
    // The default tip is set before the settings are read, so that a tip= word can replace it.
    if (record.cause == auto_sales::CauseStart)
        record.numberAbout = 81;
    for (const QString& word : words.mid(1)) {
        // A word without an equals sign is its own key and has an empty value. For pos=1:100000
        // the key is pos, and the value is split again at the colon into instrument 1 and lot
        // 100000.
        const QString key = word.section(QLatin1Char('='), 0, 0);
        const QString value = word.section(QLatin1Char('='), 1);
        if (word == QLatin1String("other"))
            record.notRealAccount = true;
        else if (word == QLatin1String("enter"))
            record.firstEnter = true;
        else if (key == QLatin1String("dep"))
            record.deposit = value.toDouble();
        else if (key == QLatin1String("value"))
            record.value = value.toDouble();
        else if (key == QLatin1String("lvl"))
            record.level = value.toInt();
        else if (key == QLatin1String("tariff"))
            record.tariffId = value.toInt();
        else if (key == QLatin1String("tip"))
            record.numberAbout = value.toInt();
        else if (key == QLatin1String("pos"))
            record.positions.push_back(Position(value.section(QLatin1Char(':'), 0, 0).toInt(),
                value.section(QLatin1Char(':'), 1).toLongLong()));
        else if (key == QLatin1String("price"))
            record.basePrices[value.section(QLatin1Char(':'), 0, 0).toInt()]
                = value.section(QLatin1Char(':'), 1).toDouble();
    }
    return record;
}

} // namespace

class tst_SalesPrompts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void scenarios_data();
    void scenarios();
    void refusedPromptStaysArmed();
    void otherEventsDoNothing();
    void loggedOutSessionQueuesOnlyFreeCauses();
    void workerTakesOneRecordAPassAndStops();

private:
    // Queues the records of the text (separated by ';'), runs one pass for each and hands the
    // fired prompts to the store; the store's requests as "id/kind".
    QStringList Play(auto_sales::CAutoSalesMain& engine, const QString& sequence);
    QStringList Loads();

    ZqTest::FakeCore m_core;
    void* m_store = nullptr;
};

void tst_SalesPrompts::initTestCase()
{
    // The main window peer is registered before the module starts, the message store only
    // afterwards.
    m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    QVERIFY(m_core.start<CIdsModule>());
    m_store
        = m_core.addPeer(MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    // Loads reads the requests after the sending call has returned, so the fake core is told to
    // copy the whole record.
    m_core.copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
}

void tst_SalesPrompts::cleanupTestCase()
{
    m_core.removePeers(MSG_STORE_INTERFACE_TYPE);
}

void tst_SalesPrompts::init()
{
    // Qt Test calls this before each test function and each data row. An answer of 0 means the
    // store accepted the prompt; setting it here undoes any refusal left by an earlier test.
    m_core.answer(m_store, MSG_PROVIDER_LOAD_MSG, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
    // Taking the requests discards them, so leftovers cannot show up in the next result.
    m_core.take(MSG_PROVIDER_LOAD_MSG);
}

QStringList tst_SalesPrompts::Loads()
{
    QStringList out;
    for (const auto& load : m_core.take(MSG_PROVIDER_LOAD_MSG)) {
        // Only requests addressed to the current store count.
        if (load.object != m_store)
            continue;
        const auto& request = load.as<MsgMessageToLoad>();
        // The welcome for level 1, for example, reads 201/3: message id first, then the kind of
        // prompt.
        out << QStringLiteral("%1/%2").arg(request.id).arg(request.type);
    }
    return out;
}

QStringList tst_SalesPrompts::Play(auto_sales::CAutoSalesMain& engine, const QString& sequence)
{
    QStringList fired;
    for (const QString& text : sequence.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (text.trimmed() == QLatin1String("init")) {
            // Arming the rules takes no pass and adds nothing to the result.
            engine.GetThread().Init(true);
            continue;
        }
        engine.GetThread().AddTraderData(Record(text.trimmed()));
        // Each record gets its own pass. The error text replaces everything collected so far, so
        // the comparison fails with a visible reason.
        if (!engine.GetThread().RunPass())
            return { QStringLiteral("no record taken") };
        // The prompts travel as posted events; delivering them here, limited to their type, puts
        // the requests in the store before Loads looks.
        QCoreApplication::sendPostedEvents(&engine, events::CSalesEvent::SalesEventType);
        fired << Loads();
    }
    return fired;
}

void tst_SalesPrompts::scenarios_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("fired");
    // Every start fires the start offer (1 real, 2 other) and then the record's tip (81), once
    // until the rules are armed again.
    const QString started = QStringLiteral("1/2 81/0");
    // The welcome precedes the start offer because its own record comes first in the sequence.
    QTest::newRow("first login at level 1") << "first enter lvl=1; start enter lvl=1"
                                            << "201/3 " + started;
    QTest::newRow("first login at level 4, other account")
        << "first enter lvl=4 other; start enter lvl=4 other" << QStringLiteral("202/3 2/2 81/0");
    // The second login would qualify by level, but the first one has already used up the welcome.
    QTest::newRow("first login at level 2 disarms the welcome")
        << "first enter lvl=2; first enter lvl=1; start" << started;
    // Without the enter flag, level 1 alone brings no welcome.
    QTest::newRow("not a first login") << "first lvl=1; start" << started;
    // The second start is silent although its tip differs; only init brings both prompts back, now
    // with tip 91.
    QTest::newRow("start offer and tip once until armed again")
        << "start; start tip=90; init; start tip=91" << started + " 1/2 91/0";
    QTest::newRow("tip of the record") << "start tip=133" << QStringLiteral("1/2 133/0");

    // Leverage of the deal: the position's lot times its base price over the deposit.
    QTest::newRow("high leverage on a small deposit")
        << "start dep=1000; changed; updated dep=1000 pos=1:100000 price=1:1" << started + " 3/2";
    // No price is given, so the lot alone counts: 100000 / 1000 is a leverage of 100.
    QTest::newRow("high leverage, other account")
        << "start dep=1000 other; changed other; updated dep=1000 pos=1:100000 other"
        << QStringLiteral("2/2 81/0 4/2");
    // The deal start clears the earlier change, so the list that follows has nothing to pair with.
    QTest::newRow("high leverage, deal started before the list")
        << "start dep=1000; changed; dealstarted; updated dep=1000 pos=1:100000" << started;
    // The leverage is about 133, yet the deposit has to be below the limit and not equal to it.
    QTest::newRow("high leverage at the deposit limit")
        << "start dep=1500; changed; updated dep=1500 pos=1:200000" << started;
    // The second pair is complete too, but no start came between to arm the rule again.
    QTest::newRow("high leverage once a start")
        << "start dep=1000; changed; updated dep=1000 pos=1:100000; changed; updated dep=1000 pos=1:100000"
        << started + " 3/2";
    // 50000 / 10000 gives a leverage of 5; the deposit is too large for the high-leverage offer.
    QTest::newRow("low leverage") << "start dep=10000; changed; updated dep=10000 pos=1:50000 price=1:1"
                                  << started + " 5/2";
    // With no position the leverage would be 0, so this row guards the zero-lot test.
    QTest::newRow("low leverage without a position")
        << "start dep=10000; changed; updated dep=10000" << started;
    QTest::newRow("low leverage on a zero deposit") << "start; changed; updated pos=1:100" << started;

    // The second margin call is silent, and the one after the new start fires again.
    QTest::newRow("margin call once a start")
        << "start; margin; margin; start; margin" << started + " 7/2 7/2";

    // Profit and loss in percent of the start deposit.
    QTest::newRow("profit of 5 percent on the second close")
        << "start dep=1000; closed value=30; closed value=20" << started + " 9/2";
    // The net total is -30, so the earlier gain of 3 percent leaves nothing to offer.
    QTest::newRow("profit taken back by a loss")
        << "start dep=1000; closed value=30; closed value=-60" << started;
    // 100 / (1000 / 100) is exactly 10, and this rule wants more than its threshold; the next row
    // reaches 10.001.
    QTest::newRow("loss of exactly 10 percent") << "start dep=1000; closed value=-100" << started;
    QTest::newRow("loss above 10 percent") << "start dep=1000; closed value=-100.01" << started + " 15/2";
    // A loss of 30.1 percent passes two general loss rules and the one for lower tariffs, all on
    // the same record.
    QTest::newRow("loss above 30 percent, lower tariff")
        << "start dep=1000 tariff=101; closed value=-301" << started + " 15/2 17/2 25/2";
    // The default tariff 103 is a lower one, but the tariff rule needs a real account, so only the
    // two general offers appear, with their other-account ids.
    QTest::newRow("loss of 30 percent, other account")
        << "start dep=1000 other; closed value=-301 other" << QStringLiteral("2/2 81/0 16/2 18/2");
    QTest::newRow("loss of 25 percent, higher tariff")
        << "start dep=1000 tariff=104; closed value=-250" << started + " 15/2";
    // 70 / (1000 / 100) is 7, which meets the 7 percent rule exactly and the general 5 percent
    // rule as well.
    QTest::newRow("profit of 7 percent, higher tariff")
        << "start dep=1000 tariff=204; closed value=70" << started + " 9/2 26/2";
    // 6.999 percent misses the tariff rule and still passes the general one.
    QTest::newRow("profit just below 7 percent, higher tariff")
        << "start dep=1000 tariff=105; closed value=69.99" << started + " 9/2";
    QTest::newRow("a close at 0 counts nothing") << "start dep=1000; closed value=0" << started;
    QTest::newRow("closes before any start") << "closed value=30; closed value=-500" << QString();
    // A start deposit of 0 gives no base for a percentage, so neither the gain nor the loss
    // counts.
    QTest::newRow("closes after a start without deposit")
        << "start; closed value=30; closed value=-500" << started;

    // Runs of closes.
    QTest::newRow("winning run broken by a close at 0")
        << "start dep=100000; closed value=10; closed value=5; closed value=0; closed value=1; "
           "closed value=2; closed value=3"
        << started + " 11/2";
    // The third loss fires and the fourth adds nothing. The large deposit keeps the percentage
    // rules out of the result.
    QTest::newRow("losing run")
        << "start dep=100000; closed value=-1; closed value=-1; closed value=-1; closed value=-1"
        << started + " 13/2";
    // The run and margin rules are already armed in a new engine, so they do not wait for a start
    // record.
    QTest::newRow("run of closes before a start")
        << "closed value=-1; closed value=-1; closed value=-1; margin" << QStringLiteral("13/2 7/2");

    // Deposit borders by tariff.
    QTest::newRow("deposit reaches the tariff's border")
        << "start dep=5000 tariff=103; user dep=7999; user dep=8000; user dep=9000" << started + " 21/2";
    // The account starts at its border, so rising above it is not news.
    QTest::newRow("deposit already at the border") << "start dep=8000 tariff=103; user dep=9000" << started;
    // An unlisted tariff falls back to the first border, 400, and its message 19.
    QTest::newRow("border of an unknown tariff")
        << "start dep=100 tariff=7; user dep=400" << started + " 19/2";
    QTest::newRow("highest border") << "start dep=100 tariff=205; user dep=450000" << started + " 23/2";
    QTest::newRow("border of another account")
        << "start dep=100 other; user dep=500" << QStringLiteral("2/2 81/0");
    // The deposit is above the first border, but no start has chosen one yet.
    QTest::newRow("border before a start") << "user dep=500" << QString();

    // Deals at level 4 of accounts other than real ones.
    QTest::newRow("three deals at level 4")
        << "start dep=100000 other; changed lvl=4 other; closed lvl=4 value=1 other; changed lvl=4 other"
        << QStringLiteral("2/2 81/0 24/2");
    QTest::newRow("deals at level 4 of a real account")
        << "start dep=100000; changed lvl=4; changed lvl=4; changed lvl=4" << started;
    // The count grows only at the required level, so three deals one level below it leave it at 0.
    QTest::newRow("deals at level 3")
        << "start dep=100000 other; changed lvl=3 other; changed lvl=3 other; changed lvl=3 other"
        << QStringLiteral("2/2 81/0");

    // The requote prompt comes back after a start, while the second long wait stays silent because
    // no start separates the two.
    QTest::newRow("requote once a start") << "requote; requote; start; requote; wait; wait"
                                          << "209/3 " + started + " 209/3 210/3";
}

void tst_SalesPrompts::scenarios()
{
    QFETCH(QString, sequence);
    QFETCH(QString, fired);
    // Each row builds its own engine, so counts and arming never carry over between rows.
    auto_sales::CAutoSalesMain engine;
    QCOMPARE(Play(engine, sequence).join(QLatin1Char(' ')), fired);
}

void tst_SalesPrompts::refusedPromptStaysArmed()
{
    auto_sales::CAutoSalesMain engine;
    // The store answers 1 to the first request and 0 afterwards. Of three margin calls the first
    // is refused, the second accepted and the third finds the rule spent, which makes two
    // requests.
    int refusals = 1;
    m_core.answer(
        m_store, MSG_PROVIDER_LOAD_MSG, [&refusals](ZQ_WPARAM, ZQ_LPARAM) { return refusals-- > 0 ? 1 : 0; });
    // The margin offer was refused: the next margin call offers it again, and only once.
    QCOMPARE(Play(engine, QStringLiteral("margin; margin; margin")),
        (QStringList { QStringLiteral("7/2"), QStringLiteral("7/2") }));
    // Without a store nothing is taken, and the rules stay armed.
    m_core.removePeers(MSG_STORE_INTERFACE_TYPE);
    auto_sales::CAutoSalesMain alone;
    QCOMPARE(Play(alone, QStringLiteral("requote")), QStringList());
    m_store
        = m_core.addPeer(MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    m_core.answer(m_store, MSG_PROVIDER_LOAD_MSG, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
    // The same engine offers the requote once a store exists again, so the attempt without one did
    // not use up the rule.
    QCOMPARE(Play(alone, QStringLiteral("requote")), QStringList { QStringLiteral("209/3") });
}

void tst_SalesPrompts::otherEventsDoNothing()
{
    auto_sales::CAutoSalesMain engine;
    // Qt takes ownership of a posted event, so it is not deleted here.
    QCoreApplication::postEvent(&engine, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::sendPostedEvents(&engine);
    QCOMPARE(Loads(), QStringList());
    // The worker leaves an empty queue alone.
    QVERIFY(!engine.GetThread().RunPass());
}

void tst_SalesPrompts::loggedOutSessionQueuesOnlyFreeCauses()
{
    QWidget window;
    // The session is declared before the engines that refer to it, so it is destroyed after them.
    CIdsObject session(&window, nullptr);
    auto_sales::CAutoSalesMain engine;
    engine.SetIdsObject(&session);
    QVERIFY(!session.IsLogIn());
    // Account updates, margin calls, rebinding and the interface start must queue nothing while
    // the session is logged out.
    emit session.UserInfoChanged();
    session.MarginCallExecuted();
    emit session.RebindInstrument();
    engine.StartInterfaceIds();
    QCOMPARE(engine.GetThread().QueuedCount(), 0);
    // A requote, a position list and a long wait are taken whatever the login.
    emit session.RequoteReceived(QByteArray());
    emit session.PositionsUpdated();
    engine.AddLonWaitpriceEvent(&session);
    QCOMPARE(engine.GetThread().QueuedCount(), 3);
    CTraderData record;
    // Records come out oldest first, so the checks follow the order in which the signals were
    // sent.
    QVERIFY(engine.GetThread().GetTraderData(record));
    QCOMPARE(int(record.cause), int(auto_sales::CauseRequote));
    QCOMPARE(record.session, &session);
    // A session without a login reports no real account and no tariff of its own, so the record
    // shows another account and tariff 103.
    QVERIFY(record.notRealAccount);
    QCOMPARE(record.tariffId, 103);
    QVERIFY(!record.firstEnter);
    QVERIFY(engine.GetThread().GetTraderData(record));
    QCOMPARE(int(record.cause), int(auto_sales::CausePositionsUpdated));
    // A position list asks for no tip number, whereas the long wait below carries one from 81 to
    // 140.
    QCOMPARE(record.numberAbout, -1);
    QVERIFY(engine.GetThread().GetTraderData(record));
    QCOMPARE(int(record.cause), int(auto_sales::CauseLongWaitPrice));
    QVERIFY(record.numberAbout >= 81 && record.numberAbout <= 140);
    // Clearing the session's work arms every rule again.
    auto_sales::CAutoSalesMain armed;
    armed.SetIdsObject(&session);
    // The second requote is silent, which leaves the rule spent before the clear.
    QCOMPARE(Play(armed, QStringLiteral("requote; requote")), QStringList { QStringLiteral("209/3") });
    // The queue is kept: a record from before the clear is still evaluated after it.
    armed.GetThread().AddTraderData(Record(QStringLiteral("requote")));
    session.ClearWork(CIdsObject::CloseBySession);
    QCOMPARE(armed.GetThread().QueuedCount(), 1);
    // The queued requote can fire only because the clear armed the rule again.
    QVERIFY(armed.GetThread().RunPass());
    QCoreApplication::sendPostedEvents(&armed, events::CSalesEvent::SalesEventType);
    QCOMPARE(Loads(), QStringList { QStringLiteral("209/3") });
}

void tst_SalesPrompts::workerTakesOneRecordAPassAndStops()
{
    auto engine = std::make_unique<auto_sales::CAutoSalesMain>();
    auto_sales::CSalesThread& worker = engine->GetThread();
    // Both records are queued before the thread starts, so their order does not depend on timing.
    worker.AddTraderData(Record(QStringLiteral("requote")));
    worker.AddTraderData(Record(QStringLiteral("start")));
    worker.Start();
    // The second record comes a pass later; the prompts reach the store in order.
    QTRY_COMPARE_WITH_TIMEOUT(m_core.count(MSG_PROVIDER_LOAD_MSG, m_store), 3, 20000);
    // Counting the requests left them in place, so they can still be read here together.
    QCOMPARE(
        Loads(), (QStringList { QStringLiteral("209/3"), QStringLiteral("1/2"), QStringLiteral("81/0") }));
    QVERIFY(worker.isRunning());
    // Stop only asks the thread to end; wait joins it before the engine is destroyed. The worker
    // reference comes from the engine and must not be used after the reset.
    worker.Stop();
    QVERIFY(worker.wait(30000));
    QVERIFY(worker.isFinished());
    engine.reset();
}

QTEST_MAIN(tst_SalesPrompts)
#include "tst_salesprompts.moc"
