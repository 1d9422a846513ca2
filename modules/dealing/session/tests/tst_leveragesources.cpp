#include "common/settings/csettingsio.h"
#include "modules/dealing/core/deliverers/idsleverageinfodeliverer.h"
#include "modules/dealing/core/deliverers/idspositionsinfodeliverer.h"
#include "modules/dealing/protocol/clistpositionnlf.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/protocol/tests/dealingtestkit.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/session/leverage/cidsvantorleverageinputinterface.h"

#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

namespace {

// The session's positions and instruments as the adapter sees them: the test kit's instruments
// and a position list read from an XML list.
class Account : public IdsModule::IdsLeverageInfoDeliverer, public IdsModule::IdsPositionsInfoDeliverer
{
public:
    explicit Account(const QString& positions)
    {
        Common::CSettingsIO tree(Common::CSettings::ReturnDummy, QStringLiteral("PositionsList"));
        tree.Parse(positions, Common::CSettings::ReturnDummy);
        m_positions.Init(tree);
    }
    bool IsLeverageEnabled() const override { return true; }
    bool IsUseBaseInstrumentForCalcPL() const override { return useBase; }
    double GetBasePriceByIdInstrument(int id, instruments::LastValueData) const override { return 10.0 + id; }
    double GetBasePriceByIdInstrumentFromPosition(int id, instruments::LastValueData) const override
    {
        return 20.0 + id;
    }
    instruments::Item* getInstrumentForId(int id) const override { return m_session.getInstrumentForId(id); }
    double GetLot() const override { return m_positions.GetLot(); }
    const CListPositionNlf& getDataPos() const override { return m_positions; }
    bool GetPosition(int id, CPositionNlf& out) const override { return m_positions.GetPosition(id, out); }
    void UpdatePositions(const CListPositionNlf&, CListPositionNlf&) const override { }

    bool useBase = false;

private:
    DealingTest::Session m_session;
    CListPositionNlf m_positions;
};

const char* const kPositions = R"(<PositionsList>
 <PositionsItem InstrId="5" Lot="30000" Price="14210" NumDigits="2" DateLastChange="2013-12-17 12:00:00.000"/>
 <PositionsItem InstrId="1" Lot="100000" Price="12345" NumDigits="4" DateLastChange="2013-12-17 10:00:00.000"/>
 <PositionsItem InstrId="2" Lot="-20000" Price="10210" NumDigits="2" DateLastChange="2013-12-17 11:00:00.000"/>
</PositionsList>)";

} // namespace

class tst_LeverageSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void inputFollowsSession_data();
    void inputFollowsSession();
    void unknownInstrumentDefaults();
};

void tst_LeverageSources::inputFollowsSession_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("order");
    QTest::newRow("time order") << -1 << "1:100000 2:-20000 5:30000";
    QTest::newRow("instrument 1 last") << 1 << "2:-20000 5:30000 1:100000";
    QTest::newRow("instrument 5 last") << 5 << "1:100000 2:-20000 5:30000";
    QTest::newRow("no position in 7") << 7 << "1:100000 2:-20000 5:30000";
}

void tst_LeverageSources::inputFollowsSession()
{
    QFETCH(int, last);
    QFETCH(QString, order);
    Account account(QString::fromLatin1(kPositions));
    Leverage::CIdsVantorLeverageInputInterface input(account, account);
    if (last < 0)
        input.Update();
    else
        input.Update(static_cast<unsigned char>(last));
    QStringList seen;
    for (int i = 0; i < input.GetPositionCount(); ++i)
        seen << QStringLiteral("%1:%2")
                    .arg(input.GetPositionInstrumentIndicator(i))
                    .arg(input.GetPositionLot(i));
    QCOMPARE(seen.join(' '), order);
    QCOMPARE(input.GetInstrumentLot(2), -20000.0);
    QCOMPARE(input.GetInstrumentLot(7), 0.0);
    QCOMPARE(input.GetSummOfAllLot(), account.GetLot());
}

void tst_LeverageSources::unknownInstrumentDefaults()
{
    Account account(QString::fromLatin1(kPositions));
    Leverage::CIdsVantorLeverageInputInterface input(account, account);
    QCOMPARE(input.GetPositionCount(), 0);
    QCOMPARE(input.GetStepLot(99), qint64(1000));
    QVERIFY(input.IsInstrumentUseLeverage(99));
    QCOMPARE(input.GetMaxLot(99), qint64(0));
    QCOMPARE(input.GetMaxLotDeal(99), qint64(0));
    const instruments::Item* eur = account.getInstrumentForId(1);
    QVERIFY(eur);
    QCOMPARE(input.GetStepLot(1), eur->GetStepLot());
    QCOMPARE(input.IsInstrumentUseLeverage(1), eur->UseLeverage());
    QCOMPARE(input.GetBaseInstrumentPrice(2), 1.0);
    QCOMPARE(input.GetBaseInstrumentPriceFromPosition(2), 1.0);
    account.useBase = true;
    QCOMPARE(input.GetBaseInstrumentPrice(2), 12.0);
    QCOMPARE(input.GetBaseInstrumentPriceFromPosition(2), 22.0);
}

QTEST_GUILESS_MAIN(tst_LeverageSources)
#include "tst_leveragesources.moc"
