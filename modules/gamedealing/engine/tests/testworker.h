#pragma once

#include "framework/module/cmodule.h"
#include "modules/gamedealing/engine/accounts/clistmainclient.h"
#include "modules/gamedealing/engine/cworkerservices.h"
#include "modules/gamedealing/engine/subscriptions/clistsubscruber.h"
#include "testsupport/testmetadata.h"

#include <QMutex>
#include <QStringList>

#include <atomic>

namespace Common {
class CSettingsIO;
}

// The module these tests run in; the quote subscriptions go out under its event interface.
class EngineTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("EngineTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
    void UseEventInterface(void* handle) { SetEventInterface(handle); }
};

// The worker as the engine sees it: the built-in instruments and their subscriptions, a quote
// feed, close ids, the English texts and a sink that records every reply. Current while it lives.
class TestWorker : public main_work::CWorkerServices
{
public:
    TestWorker();
    ~TestWorker() override;

    subs::CListSubscruber& Subscriptions() override { return m_subscriptions; }
    int NextCloseId() override { return ++m_closeId; }
    double StartDeposit() const override { return 5000.0; }
    QString Text(const char* key) const override;
    void SendDepositChanged(main_client::CMainClient& account) override;
    void SendDeposit(main_client::CMainClient& account) override;
    void SendReject(
        main_client::CMainClient& account, Link link, int source, const QString& text, int code) override;
    void SendPositionList(main_client::CMainClient& account) override;
    void SendUserInfo(main_client::CMainClient& account) override;

    // Publishes a quote of the instrument; its subscription.
    subs::CSubscriberItem* Quote(const QString& identifier, double close);
    // Publishes it and revalues every account, as the worker does on a quote.
    void Feed(main_client::CListMainclient& accounts, const QString& identifier, double close);
    QStringList Replies() const;

    const std::vector<ArenaDealing::ServersInstrumentPtr> instruments;

private:
    void Record(const QString& reply);

    subs::CListSubscruber m_subscriptions;
    std::atomic<int> m_closeId { 0 };
    mutable QMutex m_lock;
    QStringList m_replies;
};

// A deal request as the terminal sends it: lots in hundredths of a lot, the rate in points,
// limits as amounts (0 none).
PositionMDAddEx Deal(
    int instrumentId, float hundredths, float rate, double takeProfit = 0, double stopLoss = 0);
// A game account in an account list, with the worker's instruments.
main_client::CMainClient* NewAccount(main_client::CListMainclient& accounts, const TestWorker& worker,
    const QString& login = QStringLiteral("trader"));
// The text of a settings tree, and whether xmllint accepts it (its complaint otherwise).
QString Serialized(Common::CSettingsIO& tree);
QString Lint(const QString& xml);
