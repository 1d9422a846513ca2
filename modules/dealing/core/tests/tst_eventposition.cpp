#include "modules/dealing/core/events/eventposition.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/protocol/tests/dealingtestkit.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <QtTest>

#include <cstring>

namespace {
// Keeps what a posted event carried when the queue delivered it.
class Window : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::Type(64010))
            return QObject::event(e);
        auto* request = static_cast<events::EventPosition*>(e);
        position = request->GetPosition();
        code = request->getCode();
        otherDeal = request->isOtherDeal();
        if (request->GetExPos())
            lot = request->GetExPos()->lot;
        ++delivered;
        return true;
    }
    const CPositionNlf* position = nullptr;
    int code = -1;
    bool otherDeal = false;
    int64_t lot = 0;
    int delivered = 0;
};

zqdChangeExPos request(const char* name, int64_t lot)
{
    zqdChangeExPos r;
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.instrument, name, sizeof r.instrument - 1);
    r.lot = lot;
    return r;
}
} // namespace

// The event by which a session asks its window for a trade form.
class tst_EventPosition : public QObject
{
    Q_OBJECT

private slots:
    void position_data();
    void position();
    void extendedPosition();
    void postedEventReachesWindow();
};

void tst_EventPosition::position_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<double>("lots");
    QTest::addColumn<bool>("given");
    QTest::newRow("open position") << true << 1.5 << true;
    QTest::newRow("sold position") << true << -0.01 << true;
    QTest::newRow("lot 0 is a new deal") << true << 0.0 << false;
    QTest::newRow("no position") << false << 0.0 << false;
}

void tst_EventPosition::position()
{
    QFETCH(bool, set);
    QFETCH(double, lots);
    QFETCH(bool, given);
    CPositionNlf open;
    open.setLot(lots);
    DealingTest::Session session;
    const instruments::Item* item = session.getInstrumentForId(1);
    QVERIFY(item);
    const events::EventPosition e(64010, 1, set ? &open : nullptr, item, true);
    QCOMPARE(e.GetPosition(), given ? &open : nullptr);
    QCOMPARE(e.GetInstr(), item);
    QCOMPARE(e.getCode(), 1);
    QVERIFY(e.isOtherDeal());
    QCOMPARE(int(e.type()), 64010);
}

void tst_EventPosition::extendedPosition()
{
    events::EventPosition e(64010, 0, nullptr, nullptr, false);
    QCOMPARE(e.GetExPos(), nullptr);
    zqdChangeExPos first = request("EUR/USD", 100000);
    e.SetExPosData(&first);
    // A copy: the caller's record may change or go.
    first.lot = 7;
    QCOMPARE(int64_t(e.GetExPos()->lot), int64_t(100000));
    QCOMPARE(QByteArray(e.GetExPos()->instrument), QByteArray("EUR/USD"));
    QVERIFY(e.GetExPos() != &first);

    const zqdChangeExPos second = request("GBP/USD", 200000);
    e.SetExPosData(&second);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(e.GetExPos()), sizeof second),
        QByteArray(reinterpret_cast<const char*>(&second), sizeof second));
    e.SetExPosData(nullptr);
    QCOMPARE(e.GetExPos(), nullptr);
}

void tst_EventPosition::postedEventReachesWindow()
{
    Window window;
    CPositionNlf open;
    open.setLot(2.0);
    auto* e = new events::EventPosition(64010, 2, &open, nullptr, false);
    const zqdChangeExPos r = request("USD/JPY", 300000);
    e->SetExPosData(&r);
    QCoreApplication::postEvent(&window, e);
    QCOMPARE(window.delivered, 0);
    QCoreApplication::sendPostedEvents(&window);
    QCOMPARE(window.delivered, 1);
    QCOMPARE(window.position, &open);
    QCOMPARE(window.code, 2);
    QVERIFY(!window.otherDeal);
    QCOMPARE(window.lot, int64_t(300000));
}

QTEST_GUILESS_MAIN(tst_EventPosition)
#include "tst_eventposition.moc"
