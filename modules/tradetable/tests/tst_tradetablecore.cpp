#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/registrymessages.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "core/host/ccore.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

using Sent = ZqTest::InProcessCore::Message;

// The text that names what a message asks for or registers, kept as its record.
void KeepNames(ZqTest::MessageLog& log)
{
    const auto queried = [](ZQ_WPARAM p1, ZQ_LPARAM) {
        return p1 ? QByteArray(reinterpret_cast<const coreNameInterface*>(p1)->type) : QByteArray();
    };
    log.copyRecord(CORE_GET_INTERFACE, queried);
    log.copyRecord(CORE_GET_INTERFACE_COUNT, queried);
    log.copyRecord(CORE_EVENT_SUBSCRIBE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        return p1 ? QByteArray(reinterpret_cast<const coreSubscribeEvents*>(p1)->name) : QByteArray();
    });
    log.copyRecord(CORE_ADD_INTERFACE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* r = reinterpret_cast<const coreAddInterface*>(p1);
        return r ? QByteArray(r->type) + '/' + r->provider + '/' + r->name : QByteArray();
    });
}

QByteArray Key(const Sent& s)
{
    return QByteArray::number(s.message) + (s.record.isEmpty() ? QByteArray() : ' ' + s.record);
}

// Whether the keys appear in this order among what was sent.
bool InOrder(const std::vector<Sent>& sent, const QList<QByteArray>& keys)
{
    int next = 0;
    for (const Sent& s : sent) {
        if (next < keys.size() && Key(s) == keys[next])
            ++next;
    }
    return next == keys.size();
}

} // namespace

// The trade table library in a core of this process beside the kit's fixture dealing module and
// price source.
class tst_TradeTableCore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("ZQ_FIXTURE_STAY", "1");
        m_core->folders().manager().SetPreffixData(m_prefix.path());
        KeepNames(m_core.log());
        QVERIFY(m_core.Load({ QStringLiteral(ZQ_DEALING_FIXTURE), QStringLiteral(ZQ_PRICE_FIXTURE),
                                QStringLiteral(ZQ_TRADETABLE_MODULE) },
                    &ZqTest::InProcessCore::Record)
            >= 0);
        QVERIFY(Dealing());
        ::SendMessage(Dealing(), FIXTURE_DEALING_LOGIN, 1, 0);
        m_core.StartObjects();
    }
    void cleanupTestCase() { m_core.Stop(); }

    void createInterfaceRegistersAndTranslates()
    {
        QVERIFY(
            InOrder(m_core.messages(), { "3000 Windowcomponent/QUORVEL/TradeTable", "3110 DealingEvent" }));
        QCOMPARE(
            QCoreApplication::translate("CTranslateTradeTable", "tr0007"), QStringLiteral("Add instrument"));
        QCOMPARE(QCoreApplication::translate("CTranslateTradeTable", "B0000"), QStringLiteral("Trade Table"));
    }

    void startRunsItsStepsInOrder()
    {
        QVERIFY(InOrder(m_core.messages(),
            { QByteArray::number(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER), "3001 CANDLE",
                QByteArray::number(ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT), "3002 DEALING", "3001 DEALING",
                QByteArray::number(ZQDEALING_GET_COUNT_ACCOUNT),
                QByteArray::number(ZQDEALING_GET_LIST_ACCOUNT) }));
    }

    // The account read at start is active: a new table asks for its default lot; the account
    // events of the fixture through the core's "DealingEvent" take it away and back.
    void accountEventsThroughTheCore()
    {
        QWidget host;
        QCOMPARE(defaultLotAsks(&host), 1);
        ::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingDelAccount, 0);
        QCOMPARE(defaultLotAsks(&host), 0);
        ::SendMessage(Dealing(), FIXTURE_DEALING_LOGIN, 1, 0);
        ::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingAddAccount, 0);
        QCOMPARE(defaultLotAsks(&host), 1);
        ::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingDelAccount, 0);
    }

private:
    void* Dealing() const { return m_core.Interface("DEALING", "QUORVEL", "VantorDealingQuorvel"); }
    void* TradeTable() const { return m_core.Interface("Windowcomponent", "QUORVEL", "TradeTable"); }
    // Creates and drops a table; how often it asked the dealing desk for the default lot.
    int defaultLotAsks(QWidget* host)
    {
        m_core.log().clear();
        zqwcCreateComponent request { host, nullptr, nullptr, 0 };
        if (::SendMessage(TradeTable(), ZQ_WINDOW_COMPONENT_CREATE, P(&request), 0) != 0
            || !request.component)
            return -1;
        ::SendMessage(TradeTable(), ZQ_WINDOW_COMPONENT_DELETE, P(request.component), 0);
        int asks = 0;
        for (const Sent& s : m_core.messages()) {
            if (s.message == ZQDEALING_GET_DEFAULT_LOT_INFO && s.object == Dealing())
                ++asks;
        }
        // The table asks once when its list is made and once when it fills its cards.
        return asks / 2;
    }

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
};

QTEST_MAIN(tst_TradeTableCore)
#include "tst_tradetablecore.moc"
