#include "api/corerecords.h"
#include "api/modulemessages.h"
#include "framework/module/loadingstate.h"
#include "modules/chart/tests/chartfixture.h"

#include <QtTest>

#include <memory>
#include <vector>

// The loading phase a module reports to the core around its work, scopes nested or not.
class tst_LoadingState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scopes_data();
    void scopes();

private:
    ChartFixture m_chart;
};

void tst_LoadingState::initTestCase()
{
    m_chart.core().copyRecord(CORE_SYSTEM_IS_LOADING, sizeof(coreStateLoading));
    QVERIFY(m_chart.start());
    m_chart.core().take(CORE_SYSTEM_IS_LOADING);
}

void tst_LoadingState::scopes_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("one scope") << 1;
    QTest::newRow("two nested") << 2;
    QTest::newRow("three nested") << 3;
}

// Only the outermost scope starts and ends loading: an inner one ending leaves it on.
void tst_LoadingState::scopes()
{
    QFETCH(int, depth);
    auto states = [this] {
        std::vector<int> out;
        for (const auto& m : m_chart.core().take(CORE_SYSTEM_IS_LOADING))
            out.push_back(m.as<coreStateLoading>().state);
        return out;
    };
    std::vector<std::unique_ptr<LoadingState>> scopes;
    for (int i = 0; i < depth; ++i)
        scopes.push_back(std::make_unique<LoadingState>());
    QCOMPARE(states(), std::vector<int>({ 1 }));
    while (scopes.size() > 1) {
        scopes.pop_back();
        QVERIFY(states().empty());
    }
    scopes.clear();
    QCOMPARE(states(), std::vector<int>({ 0 }));
    // A later scope starts loading again.
    {
        LoadingState again;
    }
    QCOMPARE(states(), std::vector<int>({ 1, 0 }));
}

QTEST_MAIN(tst_LoadingState)
#include "tst_loadingstate.moc"
