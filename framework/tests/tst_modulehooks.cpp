#include "api/coremessages.h"
#include "api/corerecords.h"
#include "framework/api/frameworkmessages.h"
#include "framework/module/messagetable.h"
#include "framework/module/moduleexports.h"
#include "testsupport/testmetadata.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

constexpr unsigned kSum = 7001;
constexpr unsigned kFill = 7002;
constexpr unsigned kReset = 7003;

// Records which hooks and which switch calls a message reaches, in order.
class CHookModule : public CModule
{
public:
    CHookModule()
        : m_messages({
            MessageTable::On(kReset, this, &CHookModule::Reset),
            MessageTable::On(kSum, this, &CHookModule::Sum),
            MessageTable::On(kFill, this, &CHookModule::Fill),
        })
    {
    }

    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CHookModule");
    int DoInitialize(bool) override { return 0; }
    int DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override
    {
        calls.push_back("switch " + std::to_string(message));
        return m_messages.Answer(message, p1, p2);
    }

    int OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM) override { return hook("create"); }
    int OnMainWindowLoading() override
    {
        return hook(IsMainWindowLoaded() ? "loading, flag set" : "loading");
    }
    int OnMainWindowClosing() override
    {
        return hook(IsMainWindowLoaded() ? "closing" : "closing, flag clear");
    }
    int OnStopModule() override { return hook("stop"); }
    int OnLanguageChanged() override { return hook("language"); }
    int OnLevelChanged(ZQ_WPARAM p1, ZQ_LPARAM) override { return hook("level " + std::to_string(p1)); }

    std::vector<std::string> calls;
    int hookAnswer = 0;

private:
    int hook(const std::string& name)
    {
        calls.push_back(name);
        return hookAnswer;
    }
    int Sum(ZQ_WPARAM p1, ZQ_LPARAM p2) { return int(p1 + p2); }
    int Fill(int32_t* out)
    {
        if (!out)
            return 1;
        *out = 5;
        return 0;
    }
    int Reset()
    {
        calls.clear();
        return 0;
    }

    MessageTable m_messages;
};

CHookModule* module()
{
    return static_cast<CHookModule*>(GetModule());
}

using Calls = std::vector<std::string>;

} // namespace

ZQ_DECLARE_MODULE(CHookModule)

Q_DECLARE_METATYPE(Calls)

class tst_ModuleHooks : public QObject
{
    Q_OBJECT

private slots:
    void lifeCycle_data();
    void lifeCycle();
    void failingHookAnswerStands();
    void languageHookOnlyForLanguageChange_data();
    void languageHookOnlyForLanguageChange();
    void tableAnswers();
    void tableRefusesSecondRow();
};

void tst_ModuleHooks::lifeCycle_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<ZQ_WPARAM>("p1");
    QTest::addColumn<Calls>("expected");

    QTest::newRow("create interface")
        << CORE_CREATE_INTERFACE << ZQ_WPARAM(0) << Calls { "create", "switch 3007" };
    QTest::newRow("main window loading")
        << CORE_MAIN_WINDOW_IS_LOADING << ZQ_WPARAM(0) << Calls { "loading, flag set", "switch 3066" };
    QTest::newRow("main window closing")
        << CORE_MAIN_WINDOW_IS_CLOSING << ZQ_WPARAM(0) << Calls { "closing, flag clear", "switch 3081" };
    QTest::newRow("level changed") << MWI_LEVEL_CHANGED << ZQ_WPARAM(4) << Calls { "level 4", "switch 3571" };
    QTest::newRow("stop") << CORE_STOP_MODULE << ZQ_WPARAM(0) << Calls { "stop", "switch 3005" };
    QTest::newRow("own message") << kSum << ZQ_WPARAM(0) << Calls { "switch 7001" };
}

void tst_ModuleHooks::lifeCycle()
{
    QFETCH(unsigned, message);
    QFETCH(ZQ_WPARAM, p1);
    QFETCH(Calls, expected);
    module()->calls.clear();
    module()->hookAnswer = 0;

    QCOMPARE(::ReceiveMessage(nullptr, message, p1, 0), 0);
    QCOMPARE(module()->calls, expected);
}

void tst_ModuleHooks::failingHookAnswerStands()
{
    module()->calls.clear();
    module()->hookAnswer = 1;
    QCOMPARE(::ReceiveMessage(nullptr, CORE_CREATE_INTERFACE, 0, 0), 1);
    QCOMPARE(module()->calls, Calls { "create" });
    module()->hookAnswer = 0;
}

void tst_ModuleHooks::languageHookOnlyForLanguageChange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Calls>("expected");

    QTest::newRow("language") << int(ZQ_GLOBAL_PARAMETERS_LANGUAGE) << Calls { "language" };
    QTest::newRow("other parameter") << 2 << Calls {};
}

// The module switch never sees 3115: the framework answers it.
void tst_ModuleHooks::languageHookOnlyForLanguageChange()
{
    QFETCH(int, kind);
    QFETCH(Calls, expected);
    module()->calls.clear();
    coreGlobalParameters record { kind, 0 };
    QCOMPARE(
        ::ReceiveMessage(nullptr, CORE_CHANGE_GLOBAL_PARAMETERS, reinterpret_cast<ZQ_WPARAM>(&record), 0), 0);
    QCOMPARE(module()->calls, expected);
}

void tst_ModuleHooks::tableAnswers()
{
    QCOMPARE(::ReceiveMessage(nullptr, kSum, 40, 2), 42);
    int32_t value = 0;
    QCOMPARE(::ReceiveMessage(nullptr, kFill, reinterpret_cast<ZQ_WPARAM>(&value), 0), 0);
    QCOMPARE(value, 5);
    QCOMPARE(::ReceiveMessage(nullptr, kFill, 0, 0), 1);
    module()->calls.push_back("something");
    QCOMPARE(::ReceiveMessage(nullptr, kReset, 0, 0), 0);
    QVERIFY(module()->calls.empty());
    QCOMPARE(::ReceiveMessage(nullptr, 7999, 1, 1), 0);

    MessageTable table;
    QVERIFY(!table.Contains(kSum));
    QCOMPARE(table.Answer(kSum, 1, 1, -1), -1);
}

void tst_ModuleHooks::tableRefusesSecondRow()
{
    MessageTable table;
    QVERIFY(table.Add({ kSum, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; } }));
    QTest::ignoreMessage(
        QtCriticalMsg, "MessageTable: message 7001 is listed twice; the first row answers it");
    QVERIFY(!table.Add({ kSum, [](ZQ_WPARAM, ZQ_LPARAM) { return 2; } }));
    QVERIFY(table.Add({ kFill, [](ZQ_WPARAM, ZQ_LPARAM) { return 3; } }));
    QCOMPARE(table.Answer(kSum, 0, 0), 1);
    QCOMPARE(table.Answer(kFill, 0, 0), 3);
}

QTEST_MAIN(tst_ModuleHooks)
#include "tst_modulehooks.moc"
