/*
 * Each test sets a second thread pushing quotes against the work of the test thread, and judges
 * the outcome only after that thread is joined. The first opens, enlarges and closes positions
 * through Apply, then recomputes the deposit from the journal and compares it with what each row
 * recorded. The second rewrites one subscriber's quote with bars whose fields all follow from
 * their time, so a copy mixing two writes gives itself away.
 */
#include "common/numbers/numbers.h"
#include "modules/gamedealing/engine/tests/testworker.h"

#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>

// Deals on one thread while a quote feed revalues the account on another: every change of the
// account happens under the account list's lock, so deposit and journal agree at every row.
class tst_ThreadedDeals : public QObject
{
    Q_OBJECT

private slots:
    void dealsWhileQuotesRevalue();
    void quotesArePublishedWhole();
};

void tst_ThreadedDeals::dealsWhileQuotesRevalue()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    QVERIFY(accounts.Apply(a, [](main_client::CMainClient& account) { account.ChangeDepo(20000); }));
    worker.Feed(accounts, "EUR", 1.2);

    constexpr int kDeals = 150;
    std::atomic<bool> dealing { true };
    std::thread feed([&] {
        for (int i = 0; dealing.load(); ++i) {
            // The rate cycles through 1.1990 to 1.2010, the same span the deals below use as 11990
            // to 12010.
            worker.Feed(accounts, "EUR", 1.2 + 0.0001 * ((i % 21) - 10));
            worker.Feed(accounts, "GBP", 1.5 + 0.0001 * (i % 7));
        }
    });
    int refused = 0;
    for (int i = 0; i < kDeals; ++i) {
        const float rate = float(11990 + (i % 21));
        accounts.Apply(a, [&](main_client::CMainClient& account) {
            CPositionNlf open(Deal(1, float(1 + i % 5), rate));
            ntPositionConfirmComm c;
            account.AddPosition(open, c);
            CPositionNlf more(Deal(1, 1, rate + 2));
            account.ChangePosition(more, c);
        });
        // A separate Apply releases the lock between opening and closing, so the feed can revalue
        // the open position.
        accounts.Apply(a, [&](main_client::CMainClient& account) {
            CPositionNlf held;
            if (!account.GetPosition(1, held)) {
                // Counted and checked after the join: a failing QVERIFY would return from this
                // lambda only.
                ++refused;
                return;
            }
            // The opposite sign closes the whole holding: a held.Lot of 30000 gives a deal of -3.
            CPositionNlf close(Deal(1, -float(held.Lot) / 10000.0f, rate - 3));
            ntPositionConfirmComm c;
            account.DeletePosition(close, c);
        });
    }
    dealing = false;
    feed.join();
    QCOMPARE(refused, 0);

    // Replay the money of every row after the balance change.
    double deposit = 20000;
    const auto& rows = a->Journal().Rows();
    int opens = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const report::COneReportData& row = rows[i];
        const QString text = row.Text();
        // Amounts are rounded to cents row by row: a commission of 1.504 takes 1.50 off. Rows with
        // other texts move no money here but are still compared.
        if (text == QLatin1String("New trade") || text == QLatin1String("Increasing position amount"))
            deposit -= Common::RoundDouble(row.Entry().commission, 2);
        else if (text == QLatin1String("Close position"))
            deposit += Common::RoundDouble(row.Entry().closedProfit, 2);
        else if (text == QLatin1String("Commission payback"))
            deposit += Common::RoundDouble(-row.Entry().commission, 2);
        opens += text == QLatin1String("New trade");
        QVERIFY2(
            std::fabs(deposit - row.Entry().deposit) < 1e-6, qPrintable(QString::number(i) + " " + text));
    }
    QCOMPARE(opens, kDeals);
    QVERIFY(std::fabs(deposit - a->getDepo()) < 1e-6);
    QVERIFY(a->Positions().Positions().empty());
}

void tst_ThreadedDeals::quotesArePublishedWhole()
{
    TestWorker worker;
    subs::CSubscriberItem* item = worker.Subscriptions().getSubsForId(1);
    std::atomic<bool> running { true };
    std::thread feed([&] {
        for (int i = 0; running.load(); ++i) {
            const double v = 1 + (i % 1000) * 0.001;
            const coreCalcDpa bar { int64_t(i % 1000), v, v, v, v, v };
            worker.Subscriptions().ChangeQuote(item, &bar);
        }
    });
    int torn = 0;
    for (int i = 0; i < 20000; ++i) {
        const subs::CSubscriberItem::Quote q = item->GetQuote();
        if (!q.ready)
            continue;
        // Same formula as the feed's, so exact comparison holds: time 250 must come with 1.25 in
        // every price and in the volume.
        const double v = 1 + q.bar.time * 0.001;
        if (q.bar.open != v || q.bar.high != v || q.bar.low != v || q.bar.close != v || q.bar.volume != v)
            ++torn;
    }
    running = false;
    feed.join();
    QCOMPARE(torn, 0);
}

QTEST_MAIN(tst_ThreadedDeals)
#include "tst_threadeddeals.moc"
