// The automatic level switch reports on the kit's fake core: one 3581 to the dealing desk's
// window component for each feature at the level that introduces it, nothing at the others.

#include "framework/levels/autolevelswitchmanager.h"
#include "framework/levels/baseeventpropertyprovider.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/moduleexports.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QtTest>

#include <functional>

namespace {

// Both creators return providers without properties, since the test checks level numbers and sent
// messages and reads no property value.
class Factory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int) const override
    {
        return std::make_unique<levels::BaseEventPropertyProvider>();
    }
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override
    {
        return std::make_unique<levels::BaseEventPropertyProvider>();
    }
};

// Installs its own levels manager at level 1 while it initializes, so the test later fetches the
// manager from the module instead of building one.
class SwitchTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("SwitchTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override
    {
        SetProvider(
            LevelsManagerType, std::make_shared<levels::LevelsManager>(std::make_shared<Factory>(), 1));
        return 0;
    }
};

constexpr unsigned kAutoLevelSwitch = 3581;

} // namespace

ZQ_DECLARE_MODULE(SwitchTestModule)

class tst_AutoLevelSwitch : public QObject
{
    Q_OBJECT

private:
    // One core serves all rows and keeps what was sent, which is why reports() clears it before
    // each use.
    ZqTest::FakeCore m_core;
    void* m_dealing = nullptr;

private slots:
    void initTestCase()
    {
        // The peer is added before the module initializes, and its handle is kept to check who
        // received a report.
        m_dealing = m_core.addPeer("Windowcomponent", "QUORVEL", "DealingVantor");
        QCOMPARE(GetModule()->InitializeWrap(m_core.send(), m_core.handle(), nullptr), 0);
        QVERIFY(GetModule()->GetProvider<levels::LevelsManager>());
    }

    // Each row gives an index into the uses array of reports(), the one level that reports, and
    // the expected first message parameter. The "RSI" row has index 4, which calls
    // OnShowIndicator(4) and expects 18 at level 4.
    void reports_data()
    {
        QTest::addColumn<int>("feature");
        QTest::addColumn<int>("reportLevel");
        QTest::addColumn<int>("value");
        QTest::newRow("news on the chart of instrument 10") << 0 << 2 << 10;
        QTest::newRow("horizontal line") << 1 << 2 << 11;
        QTest::newRow("candle chart") << 2 << 3 << 12;
        QTest::newRow("trend line") << 3 << 3 << 13;
        QTest::newRow("RSI") << 4 << 4 << 18;
        QTest::newRow("Alligator") << 5 << 4 << 21;
        QTest::newRow("component added") << 6 << 5 << 22;
    }
    void reports()
    {
        QFETCH(int, feature);
        QFETCH(int, reportLevel);
        QFETCH(int, value);
        common::AutoLevelSwitchManager manager;
        manager.SetInstrumentIndex(10);
        // The order must match the feature column of reports_data(). The lambdas hold manager by
        // reference, so they may run only while it lives.
        const std::function<void()> uses[] = {
            [&] { manager.OnShowNewsOnGraphics(); },
            [&] { manager.OnDrawHorizontalLine(); },
            [&] { manager.OnDrawCandleGraphics(); },
            [&] { manager.OnDrawAnyLine(); },
            [&] { manager.OnShowIndicator(4); },
            [&] { manager.OnShowIndicator(7); },
            [&] { manager.OnAddComponent(); },
        };
        auto levels = GetModule()->GetProvider<levels::LevelsManager>();
        // For "candle chart" the report level is 3, so levels 1, 2, 4 and 5 expect no message and
        // level 3 expects exactly one.
        for (int level = 1; level <= 5; ++level) {
            levels->ChangeLevel(level);
            QCOMPARE(manager.GetLevel(), level);
            // Drops whatever the level change itself sent, so that the count below covers the
            // feature's use alone.
            m_core.clear();
            uses[feature]();
            const auto sent = m_core.take(kAutoLevelSwitch);
            QCOMPARE(int(sent.size()), level == reportLevel ? 1 : 0);
            if (!sent.empty()) {
                QCOMPARE(sent.front().object, m_dealing);
                QCOMPARE(int(sent.front().p1), value);
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_AutoLevelSwitch)
#include "tst_autolevelswitch.moc"
