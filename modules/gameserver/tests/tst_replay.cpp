/*
 * Checks the replay in two layers. The first tests load time objects into the process and take its
 * steps one by one through Run(), where each step gives some price ticks and news until an
 * exception marks the end of the data. The last two let the emitter do the same on its own thread
 * and watch the events it posts to a receiver. Data is loaded before the thread starts.
 */
#include "modules/gameserver/replay/emitter.h"
#include "modules/gameserver/replay/replayevents.h"
#include "modules/gameserver/replay/rtenddataexc.h"

#include <QtTest>

namespace {

// The four prices are stored in the order in which the replay later gives them out: open, high,
// low, close.
FileProcess::RtBody Candle(const char* name, double open, double high, double low, double close)
{
    FileProcess::RtBody body;
    body.name = QString::fromLatin1(name);
    body.candle = { 0, open, high, low, close, 0 };
    return body;
}

FileProcess::NewsBody Item(const char* title)
{
    FileProcess::NewsBody body;
    body.title = QString::fromLatin1(title);
    body.language = QStringLiteral("eng");
    return body;
}

struct Step
{
    QStringList ticks;
    QStringList news;
};

// Takes a single step and writes it as text, such as "EURUSD=0.5" for a tick and "eng:a" for a
// news item. The end-of-data exception passes through to the caller, which the tests use to find
// the end.
Step Run(gms::TimeProcess& process)
{
    std::vector<gms::PointTime> points;
    std::vector<gms::LanguageNews> news;
    process.emitProcess(points, news);
    Step step;
    for (const auto& p : points)
        step.ticks << QStringLiteral("%1=%2").arg(p.name).arg(p.value);
    for (const auto& n : news)
        step.news << QString::fromStdString(n.first) + QLatin1Char(':') + n.second.title;
    return step;
}

// Collects what the replay thread posts.
class Receiver : public QObject
{
public:
    QStringList seen;

protected:
    // Posted events arrive here when the event loop of the receiver's thread runs, not when the
    // replay thread posts them. The type number is checked before each cast, because it alone
    // tells which class the event has.
    void customEvent(QEvent* event) override
    {
        if (int(event->type()) == gms::EndDataEventType)
            seen << QStringLiteral("end");
        else if (int(event->type()) == gms::PostQuoteEventType)
            seen << static_cast<gms::PostQuoteEvent*>(event)->name;
        else if (int(event->type()) == gms::PostNewsEventType)
            seen << static_cast<gms::PostNewsEvent*>(event)->news.title;
    }
};

} // namespace

class tst_Replay : public QObject
{
    Q_OBJECT

private slots:
    void noTimeObjectsEndAtOnce();
    void oneCandleAndThreeNews();
    void newsOnlyObjectTakesOneStep();
    void twoInstrumentsPerStep();
    void rewindStartsAgain();
    void threadPostsTicksThenEnd();
    void stopDropsQueuedEvents();
};

void tst_Replay::noTimeObjectsEndAtOnce()
{
    gms::TimeProcess process;
    QVERIFY(process.empty());
    // A process that was never loaded is at its end from the first step and needs no backUp()
    // before it.
    QVERIFY_THROWS_EXCEPTION(gms::RtEndDataExc, Run(process));
}

void tst_Replay::oneCandleAndThreeNews()
{
    FileProcess::TimeObject time;
    time.rtBodies.push_back(Candle("EURUSD", 1, 4, 0.5, 2));
    time.newsBodies = { Item("a"), Item("b"), Item("c") };
    gms::TimeProcess process;
    process.backUp({ time });
    QVERIFY(!process.empty());
    QList<Step> steps;
    // Four steps give the four prices and the fifth is an empty closing step. Only the call after
    // that throws.
    for (int i = 0; i < 5; ++i)
        steps << Run(process);
    QCOMPARE(steps[0].ticks, QStringList({ "EURUSD=1" }));
    // The news is spread over the steps of the candle, one item a step: "a" comes with the open
    // and "c" with the low.
    QCOMPARE(steps[0].news, QStringList({ "eng:a" }));
    QCOMPARE(steps[1].ticks, QStringList({ "EURUSD=4" }));
    QCOMPARE(steps[2].ticks, QStringList({ "EURUSD=0.5" }));
    QCOMPARE(steps[2].news, QStringList({ "eng:c" }));
    QCOMPARE(steps[3].ticks, QStringList({ "EURUSD=2" }));
    QVERIFY(steps[3].news.isEmpty());
    QVERIFY(steps[4].ticks.isEmpty() && steps[4].news.isEmpty());
    QVERIFY_THROWS_EXCEPTION(gms::RtEndDataExc, Run(process));
}

void tst_Replay::newsOnlyObjectTakesOneStep()
{
    FileProcess::TimeObject newsOnly;
    newsOnly.newsBodies = { Item("a"), Item("b") };
    gms::TimeProcess process;
    process.backUp({ newsOnly });
    // An object with news but no candle still counts as empty, although the next step gives out
    // its news.
    QVERIFY(process.empty());
    // Without a candle there are no steps to spread the news over, so both items come at once and
    // no empty closing step follows.
    QCOMPARE(Run(process).news, QStringList({ "eng:a", "eng:b" }));
    QVERIFY_THROWS_EXCEPTION(gms::RtEndDataExc, Run(process));
}

// Two different instruments each step; every candle's four values in order.
void tst_Replay::twoInstrumentsPerStep()
{
    FileProcess::TimeObject time;
    time.rtBodies = { Candle("A", 1, 2, 3, 4), Candle("B", 1, 2, 3, 4), Candle("C", 1, 2, 3, 4) };
    gms::TimeProcess process;
    process.backUp({ time });
    QMap<QString, QStringList> byName;
    int steps = 0;
    // The number of steps depends on how the candles are paired, so the loop runs until the empty
    // closing step. With A and B paired for four steps and C alone for four more, that would be
    // the ninth.
    for (;;) {
        const Step step = Run(process);
        ++steps;
        if (step.ticks.isEmpty())
            break;
        QVERIFY(step.ticks.size() <= 2);
        QSet<QString> names;
        for (const QString& tick : step.ticks) {
            // A tick such as "A=1" is cut at the equals sign into the name and the value.
            const QString name = tick.section(QLatin1Char('='), 0, 0);
            QVERIFY(!names.contains(name));
            names << name;
            // Values are gathered by name across the steps, so the order within a candle can be
            // checked whatever it was paired with.
            byName[name] << tick.section(QLatin1Char('='), 1);
        }
    }
    // Two ticks a step while two candles are left, then one: 6 to 12 steps, and the closing one.
    QVERIFY2(steps >= 7 && steps <= 13, qPrintable(QString::number(steps)));
    for (const char* name : { "A", "B", "C" })
        QCOMPARE(byName[QString::fromLatin1(name)], QStringList({ "1", "2", "3", "4" }));
}

void tst_Replay::rewindStartsAgain()
{
    FileProcess::TimeObject time;
    time.rtBodies.push_back(Candle("EURUSD", 1, 4, 0.5, 2));
    gms::TimeProcess process;
    process.backUp({ time });
    Run(process);
    Run(process);
    // Without an argument the loaded data is kept and only the position goes back. After two steps
    // the next tick is the open again.
    process.backUp();
    QCOMPARE(Run(process).ticks, QStringList({ "EURUSD=1" }));
}

void tst_Replay::threadPostsTicksThenEnd()
{
    Receiver receiver;
    std::atomic<bool> active { true };
    // Declared after the receiver and the flag, so it is destroyed before them.
    gms::Emitter emitter(&receiver, active);
    FileProcess::TimeObject time;
    time.rtBodies.push_back(Candle("EURUSD", 1, 4, 0.5, 2));
    time.newsBodies.push_back(Item("n"));
    emitter.timeProcess().backUp({ time });
    emitter.start();
    // Four ticks, one news item and the end make six events; the empty closing step adds none. The
    // macro runs the event loop while it waits, which is what delivers them. In the first step the
    // tick comes before the news.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.seen.size(), 6, 15000);
    QCOMPARE(receiver.seen, QStringList({ "EURUSD", "n", "EURUSD", "EURUSD", "EURUSD", "end" }));
    emitter.stop();
}

void tst_Replay::stopDropsQueuedEvents()
{
    Receiver receiver;
    std::atomic<bool> active { true };
    gms::Emitter emitter(&receiver, active);
    emitter.timeProcess().backUp({});
    emitter.start();
    // Waiting blocks this thread without running its event loop, so whatever the replay thread
    // posted is still queued when stop() is called.
    emitter.wait();
    emitter.stop();
    // Would deliver any event that stop() had left in the queue, and the receiver would then have
    // seen the end.
    QCoreApplication::processEvents();
    QVERIFY(receiver.seen.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Replay)
#include "tst_replay.moc"
