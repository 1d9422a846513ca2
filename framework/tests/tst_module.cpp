/*
 * A small test module is linked into this binary and driven from both sides. Calls go in through
 * the exported entry points or the module object, and whatever the module or its proxies send out
 * lands in a FakeCore that records it and answers through a replaceable hook. The module is a
 * single object that outlives each test, so tests share its state: reset() clears part of it and
 * tests undo the rest themselves. The first tests depend on their order, because they check the
 * module before and during its one call to Initialize. Distinct return values (42, 7, 0, 1) show
 * which layer answered.
 */
#include "api/coremessages.h"
#include "api/mainwindowrecords.h"
#include "common/text/fixedcopy.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/baseeventpropertyprovider.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/moduleexports.h"
#include "framework/module/moduleprovidersearcher.h"
#include "framework/proxies/cmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "testsupport/fakecore.h"

#include <QtTest>

#include <array>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

typedef ZqTest::FakeCore::Message SentMessage;

// The core as the module sees it: records every send and answers through a hook.
std::function<int(const SentMessage&)> answer;
// Points at the fake core inside the test object, so that the free function sent() can reach it.
// The constructor sets it before a test runs.
ZqTest::FakeCore* core = nullptr;

std::vector<SentMessage> sent()
{
    // The list is returned by value, so a caller holds a snapshot that later sends don't change.
    return core->messages();
}

// Stands in for a property manager and notes what is routed to it. Its answer 7 differs from the
// module switch's 42, so a test can tell which of them handled a message.
class CountingProvider : public BaseModuleProvider
{
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::PropertyManagerType;
    int ProcessTheMessage(unsigned message, ZQ_WPARAM, ZQ_LPARAM) override
    {
        // Recorded before the throw, so a message that fails still counts as delivered.
        messages.push_back(message);
        if (throwing)
            throw std::runtime_error("provider failed");
        return 7;
    }
    std::vector<unsigned> messages;
    bool throwing = false;
};

// Claims the same kind as CountingProvider but is an unrelated class, for the typed lookup that
// must not return an object of the wrong type.
class OtherProvider : public BaseModuleProvider
{
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::PropertyManagerType;
};

// One property, (1, 2), at 3 until the core sends another container.
class PropertyFactory : public levels::BasePropertyProviderFactory
{
public:
    // PropertyManager is the only user of this factory here, so no provider for levels is made.
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int) const override { return nullptr; }
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override
    {
        auto provider = std::make_unique<levels::BaseEventPropertyProvider>();
        provider->GetProperties().AddProperty<int>(1, 2, 3);
        return provider;
    }
};

int PropertyValue(const levels::PropertyContainer* container)
{
    // -1 stands both for a missing container and for a container without property (1, 2).
    return container ? container->GetProperty<int>(1, 2, -1) : -1;
}

class CTestModule : public CModule
{
public:
    // The description is left unset on purpose of the test below, which expects the framework's
    // default text there.
    void InitializeModuleInfo() override
    {
        Common::CopyFixed(Info().name, "Test module");
        Info().coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
        Info().majorVersion = 2;
        Info().buildNumber = 95;
        SetModuleName("CTestModule");
    }
    int DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM, ZQ_LPARAM) override
    {
        // The message is noted before 9999 throws, so the list also shows messages whose handling
        // failed.
        switchMessages.push_back(message);
        if (message == 9999)
            throw std::runtime_error("module switch failed");
        return 42;
    }
    int DoInitialize(bool first) override
    {
        // The flag is true for the first initialization and false when MWI_REINITIALIZE repeats
        // it.
        initializations.push_back(first);
        return 0;
    }
    int DoCoreReciveEvent(const ZQEvent& event) override
    {
        events.push_back(int(event.code));
        return 0;
    }
    // Records the manager's answer, the replaced value and the value the manager holds by now.
    int OnPropertyContainerSet(int answer, const levels::PropertyContainer* previous) override
    {
        // The manager is looked up at the time of the call, after it has handled the message, so
        // the third value shows what it holds now and not what it held before.
        const auto manager = GetProvider<levels::PropertyManager>();
        containerSets.push_back({ answer, PropertyValue(previous),
            PropertyValue(
                manager && manager->GetProvider() ? &manager->GetProvider()->GetProperties() : nullptr) });
        // A negative hookAnswer means "pass the manager's answer on"; any other value replaces it.
        return hookAnswer < 0 ? answer : hookAnswer;
    }

    std::vector<unsigned> switchMessages;
    std::vector<bool> initializations;
    std::vector<int> events;
    // The manager's answer, the replaced container's value and the manager's value after it.
    std::vector<std::array<int, 3>> containerSets;
    int hookAnswer = -1;
};

CTestModule* module()
{
    // The cast holds because ZQ_DECLARE_MODULE below makes a CTestModule the module of this
    // binary.
    return static_cast<CTestModule*>(GetModule());
}

template <class T> ZQ_WPARAM ptr(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

ZQ_DECLARE_MODULE(CTestModule)

class tst_Module : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order of their declaration. This one must stay ahead of
    // initializeStoresLinkAndInitializes, since the core link made there remains for all later
    // tests.
    void proxiesBeforeInitialize();
    void moduleInfo();
    void initializeStoresLinkAndInitializes();
    void dispatch_data();
    void dispatch();
    void eventFilter();
    void propertyRouting_data();
    void propertyRouting();
    void propertyContainerHook_data();
    void propertyContainerHook();
    void providers();
    void sendCheckMain();
    void frameworkExceptionStopsAtBoundary();
    void logLinesReachTheCore_data();
    void logLinesReachTheCore();
    void getInterface();
    void proxyRecords();
    void proxyInterfaceLists();
    void proxyDataItems();
    void proxyRefusesLongSerializerPath();
    void proxyConfigurations();
    void proxyLevelAndInstrumentsManager_data();
    void proxyLevelAndInstrumentsManager();
    void proxyGameMode_data();
    void proxyGameMode();

public:
    tst_Module()
    {
        core = &m_core;
        // The lambda reads the hook on each call, so a test can change its answers by assigning to
        // it. Without a hook each send is answered with 0.
        m_core.answerEvery([](const SentMessage& m) { return answer ? answer(m) : 0; });
    }

private:
    ZqTest::FakeCore m_core;
    // Clears the recorded sends, the hook and the switch messages only. Providers, events,
    // initializations, containerSets and hookAnswer carry over, so a test that touches them has to
    // clean up or compare with an earlier value.
    void reset()
    {
        m_core.clear();
        answer = nullptr;
        module()->switchMessages.clear();
    }
};

void tst_Module::proxiesBeforeInitialize()
{
    // This local proxy hides the global pointer of the same name inside the function; sent() still
    // uses the global one.
    CCoreModuleWrapper core;
    // Without a core link a plain send gives -1, and the wrappers built on it turn that into
    // false, 0, null or an empty list.
    QCOMPARE(core.SendMessage(CORE_NOOP, 0, 0), -1);
    QVERIFY(!core.SendMessageWrap(CORE_NOOP, 0, 0));
    QCOMPARE(core.GetDeltaTime(), 0);
    QVERIFY(core.GetInterfaces().empty());
    QCOMPARE(core.CoreGetConfigCount(), 0);
    QCOMPARE(core.CoreGetListEventSubscribers("x", 0, nullptr), 0);
    QVERIFY(!module()->GetInterface("MAINWINDOW", "", ""));
    QCOMPARE(module()->InsertTranslate("zone", "key", "text"), 0);
    // Nothing may reach the fake core, so the results above come from the missing link and not
    // from an answer of 0.
    QVERIFY(sent().empty());
}

void tst_Module::moduleInfo()
{
    // A null record is accepted and answered with 0, the same as a filled one.
    QCOMPARE(::GetModuleInfo(nullptr), 0);
    MODULE_INFO info;
    // Filling the record with 0xff first means the zero found near the end of the reserved bytes
    // must have been written by the call.
    std::memset(&info, 0xff, sizeof(info));
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.name), QByteArray("Test module"));
    QCOMPARE(QByteArray(info.description), QByteArray("Noname module"));
    QCOMPARE(int(info.coreInterfaceVersion), 2);
    QCOMPARE(int(info.buildNumber), 95);
    QCOMPARE(int(info.reserved[995]), 0);
    // The framework has also set the process's TZ variable by this point, which affects local time
    // conversions in the whole process.
    QCOMPARE(QByteArray(qgetenv("TZ")), QByteArray("GST0"));
}

void tst_Module::initializeStoresLinkAndInitializes()
{
    // Only the address of this variable matters; it serves as a unique module handle.
    int moduleHandle = 0;
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), &moduleHandle), 0);
    QCOMPARE(module()->GetCoreHandle(), m_core.handle());
    QCOMPARE(module()->GetModuleHandle(), static_cast<void*>(&moduleHandle));
    // The exact list shows that DoInitialize ran once, with true, and that nothing had started it
    // earlier.
    QCOMPARE(module()->initializations, std::vector<bool>({ true }));
}

void tst_Module::dispatch_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("reachesSwitch");
    QTest::addColumn<bool>("mainWindowAfter");

    // An expected 42 comes from the module's own switch. With 0 or 1 the framework has answered by
    // itself and the switch must not see the message.
    QTest::newRow("create interfaces") << CORE_CREATE_INTERFACE << 42 << true << false;
    QTest::newRow("stop") << CORE_STOP_MODULE << 42 << true << false;
    QTest::newRow("start") << CORE_START_MODULE << 0 << false << false;
    // The flag lives in the module and survives from row to row. This row leaves it set and the
    // next one clears it, so the rows after that expect false and the order of these two matters.
    QTest::newRow("main window loading") << CORE_MAIN_WINDOW_IS_LOADING << 42 << true << true;
    QTest::newRow("main window closing") << CORE_MAIN_WINDOW_IS_CLOSING << 42 << true << false;
    QTest::newRow("level changed") << MWI_LEVEL_CHANGED << 42 << true << false;
    QTest::newRow("reinitialize") << MWI_REINITIALIZE << 0 << false << false;
    QTest::newRow("check container") << CORE_CHECK_PROPERTY_CONTAINER << 0 << false << false;
    // The routed property messages answer 1 when no manager is registered, so earlier tests must
    // not leave one behind.
    QTest::newRow("set container, no manager") << CORE_SET_PROPERTY_CONTAINER << 1 << false << false;
    QTest::newRow("get container, no manager") << CORE_GET_PROPERTY_CONTAINER << 1 << false << false;
    QTest::newRow("serialize, no manager") << CORE_PROPERTY_SERIALIZE << 1 << false << false;
    QTest::newRow("global parameters, null") << CORE_CHANGE_GLOBAL_PARAMETERS << 1 << false << false;
    QTest::newRow("module property, null") << CORE_GET_MODULE_PROPERTY << 1 << false << false;
}

void tst_Module::dispatch()
{
    QFETCH(unsigned, message);
    QFETCH(int, expected);
    QFETCH(bool, reachesSwitch);
    QFETCH(bool, mainWindowAfter);
    reset();
    // The count is taken beforehand because reset() keeps the list, which already holds the entry
    // from Initialize.
    const size_t initializations = module()->initializations.size();
    answer = [](const SentMessage& m) {
        // The core writes the time difference through the pointer in p1. Only the start row checks
        // it, where the module must have fetched and stored 3600.
        if (m.message == CORE_GET_DELTA_TIME)
            *reinterpret_cast<int32_t*>(m.p1) = 3600;
        return 0;
    };

    QCOMPARE(::ReceiveMessage(nullptr, message, 0, 0), expected);
    QCOMPARE(!module()->switchMessages.empty(), reachesSwitch);
    QCOMPARE(module()->IsMainWindowLoaded(), mainWindowAfter);
    if (message == CORE_START_MODULE)
        QCOMPARE(module()->GetDeltaTime(), 3600);
    if (message == MWI_REINITIALIZE) {
        // One more entry, and that entry false, shows that the message ran DoInitialize again as a
        // repeat.
        QCOMPARE(module()->initializations.size(), initializations + 1);
        QCOMPARE(module()->initializations.back(), false);
    }
}

void tst_Module::eventFilter()
{
    reset();
    int mine = 0;
    int other = 0;
    // Events are matched by this pointer: one whose receiver is a different interface is turned
    // away with 1 before DoCoreReciveEvent is called.
    module()->SetEventInterface(&mine);
    ZQEvent event;
    std::memset(&event, 0, sizeof(event));
    event.code = 5;

    event.receiverInterface = &other;
    QCOMPARE(::ReceiveMessage(nullptr, CORE_RECIVE_EVENT, ptr(&event), 0), 1);
    // A null event is refused in the same way and must not be read.
    QCOMPARE(::ReceiveMessage(nullptr, CORE_RECIVE_EVENT, 0, 0), 1);
    QVERIFY(module()->events.empty());

    event.receiverInterface = &mine;
    QCOMPARE(::ReceiveMessage(nullptr, CORE_RECIVE_EVENT, ptr(&event), 0), 0);
    QCOMPARE(module()->events, std::vector<int>({ 5 }));
    // An accepted event goes to DoCoreReciveEvent alone and doesn't pass through the module's
    // switch as well.
    QVERIFY(module()->switchMessages.empty());
    // reset() leaves the event list alone, so it is emptied here.
    module()->events.clear();
}

void tst_Module::propertyRouting_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("reachesManager");

    // The selector is the third member of the address. With 0 the message goes to the property
    // manager, whose 7 comes back.
    QTest::newRow("get, property manager") << CORE_GET_MODULE_PROPERTY << 0 << 7 << true;
    QTest::newRow("set, property manager") << CORE_SET_MODULE_PROPERTY << 0 << 7 << true;
    // Selector 1 asks for the levels manager. None is registered, so the answer is 1 although a
    // property manager is present.
    QTest::newRow("set, levels manager absent") << CORE_SET_MODULE_PROPERTY << 1 << 1 << false;
    // Selector 2 is answered with 0 and reaches no manager, which makes it look like success to
    // the sender.
    QTest::newRow("set, selector 2") << CORE_SET_MODULE_PROPERTY << 2 << 0 << false;
    QTest::newRow("container") << CORE_GET_PROPERTY_CONTAINER << 0 << 7 << true;
    QTest::newRow("serialize") << CORE_PROPERTY_SERIALIZE << 0 << 7 << true;
}

void tst_Module::propertyRouting()
{
    QFETCH(unsigned, message);
    QFETCH(int, selector);
    QFETCH(int, expected);
    QFETCH(bool, reachesManager);
    reset();
    auto manager = std::make_shared<CountingProvider>();
    module()->SetProvider(CModule::PropertyManagerType, manager);
    corePropertyAddress address { 1, 2, selector };

    QCOMPARE(::ReceiveMessage(nullptr, message, ptr(&address), 0), expected);
    QCOMPARE(!manager->messages.empty(), reachesManager);
    // front() needs a non-empty list, so the message number is compared only in the rows that
    // reach the manager.
    if (reachesManager)
        QCOMPARE(manager->messages.front(), message);
    QVERIFY(module()->switchMessages.empty());
    // The module keeps the provider until it is reset. Left in place, it would break the tests
    // that expect no manager.
    module()->ResetProvider(CModule::PropertyManagerType);
}

// The manager takes the container first; the hook sees its answer and the container it
// replaced, and the hook's answer stands for the message.
void tst_Module::propertyContainerHook_data()
{
    QTest::addColumn<bool>("container");
    QTest::addColumn<bool>("manager");
    QTest::addColumn<int>("hookAnswer");
    QTest::addColumn<int>("managerAnswer");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("expected");

    // Traced: the manager holds 3, takes the container with 8 and answers 0. The hook then records
    // answer 0, replaced value 3 and held value 8, and with hookAnswer at -1 the message returns
    // 0.
    QTest::newRow("replaced") << true << true << -1 << 0 << 3 << 8 << 0;
    QTest::newRow("the hook's answer stands") << true << true << 4 << 0 << 3 << 8 << 4;
    // With a null container the manager answers 1 and keeps its 3. The hook still runs, and its
    // null previous container reads as -1.
    QTest::newRow("no container") << false << true << -1 << 1 << -1 << 3 << 1;
    // Without a manager the hook is called all the same, with answer 1 and nothing replaced.
    QTest::newRow("no manager") << true << false << -1 << 1 << -1 << -1 << 1;
}

void tst_Module::propertyContainerHook()
{
    QFETCH(bool, container);
    QFETCH(bool, manager);
    QFETCH(int, hookAnswer);
    QFETCH(int, managerAnswer);
    QFETCH(int, replaced);
    QFETCH(int, held);
    QFETCH(int, expected);
    reset();
    // reset() doesn't empty this list, and the check below expects exactly one entry.
    module()->containerSets.clear();
    module()->hookAnswer = hookAnswer;
    // A new manager is made for each row, so it starts again with value 3 whatever the row before
    // put in.
    if (manager)
        module()->SetProvider(CModule::PropertyManagerType,
            std::make_shared<levels::PropertyManager>(std::make_shared<PropertyFactory>()));
    levels::PropertyContainer next;
    next.AddProperty<int>(1, 2, 8);

    QCOMPARE(::ReceiveMessage(nullptr, CORE_SET_PROPERTY_CONTAINER, container ? ptr(&next) : 0, 0), expected);
    QCOMPARE(module()->containerSets.size(), size_t(1));
    QCOMPARE(module()->containerSets.front(), (std::array<int, 3> { managerAnswer, replaced, held }));
    QVERIFY(module()->switchMessages.empty());
    // Both settings stay in the module after the test, so the hook goes back to passing answers
    // through and the manager is removed.
    module()->hookAnswer = -1;
    module()->ResetProvider(CModule::PropertyManagerType);
}

void tst_Module::providers()
{
    // A kind without a provider gives null from the untyped and the typed lookup alike.
    QVERIFY(!module()->GetProvider(CModule::FontManagerType));
    QVERIFY(!module()->GetProvider<CountingProvider>());

    auto first = std::make_shared<CountingProvider>();
    module()->SetProvider(CModule::PropertyManagerType, first);
    QCOMPARE(module()->GetProvider<CountingProvider>(), first);
    // Registered under the same kind but of another class: the typed lookup finds nothing.
    QVERIFY(!module()->GetProvider<OtherProvider>());

    // The weak pointer watches the first provider without keeping it alive, to see when its last
    // owner lets go.
    std::weak_ptr<CountingProvider> watch = first;
    module()->SetProvider(CModule::PropertyManagerType, std::make_shared<CountingProvider>());
    // After the replacement the local pointer is the one remaining owner. Once it is reset the
    // object is gone, so the module has dropped its own share.
    QVERIFY(watch.lock());
    first.reset();
    QVERIFY(watch.expired());
    module()->ResetProvider(CModule::PropertyManagerType);
    QVERIFY(!module()->GetProvider(CModule::PropertyManagerType));
}

void tst_Module::sendCheckMain()
{
    reset();
    int target = 0;
    // Until the main window is loaded the call returns 0 without sending, so this 0 can't be told
    // from a real answer of 0.
    QCOMPARE(module()->SendMessageCheckMain(&target, 4711, 1, 2), 0);
    ::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_LOADING, 0, 0);
    // The hook answers 5, a value that can come only from a send that took place.
    answer = [](const SentMessage&) { return 5; };
    QCOMPARE(module()->SendMessageCheckMain(&target, 4711, 1, 2), 5);
    ::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_CLOSING, 0, 0);
    QCOMPARE(module()->SendMessageCheckMain(&target, 4711, 1, 2), 0);
    // Three calls, one send: only the call between the loading and the closing message got
    // through.
    QCOMPARE(sent().size(), size_t(1));
    QCOMPARE(sent()[0].object, static_cast<void*>(&target));
}

void tst_Module::frameworkExceptionStopsAtBoundary()
{
    reset();
    auto manager = std::make_shared<CountingProvider>();
    manager->throwing = true;
    module()->SetProvider(CModule::PropertyManagerType, manager);
    // Called directly on the module, the exception passes on to the caller. Only the exported
    // function below turns it into a return value.
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error, module()->ReceiveMessageWrap(nullptr, CORE_SET_PROPERTY_CONTAINER, 0, 0));

    // The exported entry answers failure and tells the core log instead.
    QList<QByteArray> lines;
    // The hook is set after the direct call above, so the log lines of that call are not in the
    // list.
    answer = [&](const SentMessage& m) {
        if (m.message == CORE_OUT_TO_LOGFILE)
            lines << reinterpret_cast<const coreLogMessage*>(m.p1)->text;
        return 0;
    };
    QCOMPARE(::ReceiveMessage(nullptr, CORE_SET_PROPERTY_CONTAINER, 0, 0), 1);
    // 9999 makes the module's own switch throw, where the call before it failed inside the
    // provider.
    QCOMPARE(::ReceiveMessage(nullptr, 9999, 0, 0), 1);
    // The framework's catch-all writes through the module log, with the handler's place; the
    // entry point adds what was thrown.
    QCOMPARE(lines.size(), 3);
    // The provider's failure gives two lines, one from the framework's handler and one from the
    // entry point with the exception's text. The failure in the switch adds the third.
    QVERIFY(lines[0].startsWith("Unknown throw in <CTestModule> int CModule::ReceiveMessageWrap"));
    QVERIFY(lines[1].startsWith("Unknown throw in <CTestModule> at ReceiveMessage: provider failed"));
    QVERIFY(lines[2].contains("module switch failed"));
    module()->ResetProvider(CModule::PropertyManagerType);
}

void tst_Module::logLinesReachTheCore_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("written");
    // Level 3 is the lowest that reaches the core: 2 leaves no line, while 3 and 5 give one.
    QTest::newRow("trace level 2 stays") << 2 << false;
    QTest::newRow("level 3") << 3 << true;
    QTest::newRow("error level 5") << 5 << true;
}

// A module's lines go to the core's log file under the module's name.
void tst_Module::logLinesReachTheCore()
{
    QFETCH(int, level);
    QFETCH(bool, written);
    reset();
    QList<QByteArray> lines;
    answer = [&](const SentMessage& m) {
        if (m.message == CORE_OUT_TO_LOGFILE) {
            const auto* record = reinterpret_cast<const coreLogMessage*>(m.p1);
            // Both texts are copied while the send is running, because the record belongs to the
            // sender.
            lines << QByteArray(record->source) + '|' + record->text;
        }
        return 0;
    };
    module()->ShowLogInfo(LogTypeError, coreLogMsgLevel(level), QStringLiteral("one line"));
    // The source is the name given to SetModuleName, not the "Test module" of the info record.
    QCOMPARE(lines, written ? QList<QByteArray> { "CTestModule|one line" } : QList<QByteArray> {});
}

void tst_Module::getInterface()
{
    reset();
    int mainWindow = 0;
    coreNameInterface seen;
    answer = [&](const SentMessage& m) {
        auto* q = reinterpret_cast<coreNameInterface*>(m.p1);
        // The request is copied before the hook writes the answer into the same record, so the
        // checks see what the module sent.
        seen = *q;
        q->handles[0] = &mainWindow;
        q->count = 1;
        return 0;
    };
    QCOMPARE(module()->GetInterface("MAINWINDOW", "", ""), static_cast<void*>(&mainWindow));
    QCOMPARE(sent().at(0).object, m_core.handle());
    QCOMPARE(sent().at(0).message, CORE_GET_INTERFACE);
    QCOMPARE(QByteArray(seen.type), QByteArray("MAINWINDOW"));
    QCOMPARE(int(seen.provider[0]), 0);
    // The count goes out as the room for handles, here one, and comes back as the number found.
    QCOMPARE(int(seen.count), 1);

    // A full-width name fills the field without a terminator and nothing is written beyond it.
    const QString wide(300, QLatin1Char('n'));
    QCOMPARE(module()->GetInterface("T", wide, "P"), static_cast<void*>(&mainWindow));
    // The 300 characters are cut to 255 and leave no room for a terminator, so the length must be
    // given when the field is read.
    QCOMPARE(QByteArray(seen.name, 255), QByteArray(255, 'n'));
    // An unchanged count shows that the long name did not spill into it.
    QCOMPARE(int(seen.count), 1);

    answer = [](const SentMessage& m) {
        reinterpret_cast<coreNameInterface*>(m.p1)->count = 0;
        return 1;
    };
    QVERIFY(!module()->GetInterface("MAINWINDOW", "", ""));
}

void tst_Module::proxyRecords()
{
    reset();
    int eventInterface = 0;
    // The proxy calls below take no interface argument. They fill it in from the module, so it has
    // to be set before them.
    module()->SetEventInterface(&eventInterface);
    CCoreModuleWrapper core;
    coreBroadcastMessage broadcast;
    coreSubscribeEvents subscribe;
    ZQEvent emitted;
    // The records are copied inside the hook because the pointers are good only during the send.
    // The event arrives in p2, the other two in p1.
    answer = [&](const SentMessage& m) {
        if (m.message == CORE_BROADCAST_MESSAGE)
            broadcast = *reinterpret_cast<coreBroadcastMessage*>(m.p1);
        if (m.message == CORE_EVENT_SUBSCRIBE)
            subscribe = *reinterpret_cast<coreSubscribeEvents*>(m.p1);
        if (m.message == CORE_EMIT_EVENT)
            emitted = *reinterpret_cast<ZQEvent*>(m.p2);
        return 0;
    };

    QVERIFY(core.CoreBroadcastMessage(5003, 11, 22));
    QCOMPARE(static_cast<void*>(broadcast.module), static_cast<void*>(&eventInterface));
    QCOMPARE(unsigned(broadcast.message), 5003u);
    QCOMPARE(ZQ_WPARAM(broadcast.p1), ZQ_WPARAM(11));
    QCOMPARE(ZQ_LPARAM(broadcast.p2), ZQ_LPARAM(22));

    QVERIFY(core.CoreEventSubscribe("DealingEvent"));
    QCOMPARE(QByteArray(subscribe.name), QByteArray("DealingEvent"));
    QCOMPARE(static_cast<void*>(subscribe.subscriberInterface), static_cast<void*>(&eventInterface));
    // The subscriber is the pair of event interface and module object, and the mask -1 has every
    // bit set.
    QCOMPARE(static_cast<void*>(subscribe.subscriberObject), static_cast<void*>(module()));
    QCOMPARE(int(subscribe.mask), -1);

    int event = 0;
    // One call makes the whole event: code, name, receiver and a payload whose length is the size
    // of coreHighlightInstrument.
    QVERIFY(core.EmitHighlightActiveInstrument(&event, "EURUSD"));
    QCOMPARE(int(emitted.code), 3230);
    QCOMPARE(QByteArray(emitted.text), QByteArray("HighlightActiveInstrumentEvent"));
    QCOMPARE(static_cast<void*>(emitted.receiverInterface), static_cast<void*>(&eventInterface));
    QCOMPARE(int(emitted.length), int(sizeof(coreHighlightInstrument)));

    // Any call answered with 1 must come back as false, whatever its record holds.
    answer = [](const SentMessage&) { return 1; };
    QVERIFY(!core.CoreOutToLogfile(const_cast<char*>("x"), const_cast<char*>("y")));
    QVERIFY(!core.CoreEventGet("Quorvel Game Mode"));
}

void tst_Module::proxyInterfaceLists()
{
    reset();
    CCoreModuleWrapper core;
    // The count is asked for first; 0 must give an empty list.
    answer = [](const SentMessage& m) {
        if (m.message == CORE_GET_INTERFACE_COUNT)
            *reinterpret_cast<int32_t*>(m.p2) = 0;
        return 0;
    };
    QVERIFY(core.GetInterfaces().empty());

    int a = 0, b = 0;
    // Requests for another type than "Windowcomponent" are answered with 1, so the result below
    // also shows that both the count and the list are asked for that type.
    answer = [&](const SentMessage& m) {
        auto* q = reinterpret_cast<coreNameInterface*>(m.p1);
        if (QByteArray(q->type) != "Windowcomponent")
            return 1;
        if (m.message == CORE_GET_INTERFACE_COUNT) {
            *reinterpret_cast<int32_t*>(m.p2) = 2;
            return 0;
        }
        q->handles[0] = &a;
        q->handles[1] = &b;
        // The count is set to the number of handles written, which tells the proxy how many to
        // return.
        q->count = 2;
        return 0;
    };
    QCOMPARE(core.GetInterfaces(), std::vector<void*>({ &a, &b }));

    void* registered = &b;
    answer = [&](const SentMessage& m) {
        auto* r = reinterpret_cast<coreAddInterface*>(m.p1);
        r->module = nullptr;
        // The core answers 0 in both cases, so only the object it writes back tells a registration
        // from a refusal. For "refused" it is null and the proxy returns null.
        r->object = QByteArray(r->name) == "refused" ? nullptr : registered;
        return 0;
    };
    QCOMPARE(core.CoreAddInterface("CANDLE", "QUORVEL", "CANDLE_QUORVEL", &a, &a), registered);
    QVERIFY(!core.CoreAddInterface("CANDLE", "QUORVEL", "refused", &a, &a));
}

void tst_Module::proxyDataItems()
{
    reset();
    CCoreModuleWrapper core;
    int item = 0;
    int owner = 0;
    coreDemandsIndicator request;
    answer = [&](const SentMessage& m) {
        if (m.message != CORE_CREATE_DPA_ITEM)
            return 1;
        // The request is saved as it was sent, then the created item is written into the sender's
        // record, from where the proxy returns it.
        request = *reinterpret_cast<coreDemandsIndicator*>(m.p1);
        reinterpret_cast<coreDemandsIndicator*>(m.p1)->item = &item;
        return 0;
    };
    coreNameInstrument key;
    std::memset(&key, 0, sizeof(key));
    Common::CopyFixed(key.name, u"EURUSD");
    Common::CopyFixed(key.type, "Bid");
    // The start time 120 and the alias are set so that their loss can be seen. The request carries
    // the name and the length 5, but 0 for the start time and an empty alias.
    key.period = { 'I', 5, 120 };
    Common::CopyFixed(key.alias, u"alias");

    QCOMPARE(core.CoreCreateDpaItem(&owner, key), static_cast<void*>(&item));
    QCOMPARE(static_cast<void*>(request.owner), static_cast<void*>(&owner));
    QCOMPARE(QString::fromUtf16(request.name.name), QStringLiteral("EURUSD"));
    QCOMPARE(int(request.name.period.lenPeriod), 5);
    QCOMPARE(int(request.name.period.startTimePeriod), 0);
    QCOMPARE(int(request.name.alias[0]), 0);

    // The hook still in place answers 1 to everything except the creation, so these calls show the
    // failure results: 0 and null.
    QCOMPARE(core.CoreGetCountDataArray(&item), 0);
    QVERIFY(!core.CoreGetOutDataArray(&item));

    answer = [](const SentMessage& m) {
        auto* record = reinterpret_cast<coreFullNamePathDpa*>(m.p2);
        // The proxy has to fill in the capacity before it sends; with another value the hook
        // refuses and the call fails.
        if (record->capacity != ZQ_FULL_NAME_CAPACITY)
            return 1;
        Common::CopyFixed(record->text, u"EURUSD Bid I 5");
        return 0;
    };
    coreFullNamePathDpa path;
    QString text;
    QVERIFY(core.CoreGetFullnameDpa(&item, path, text));
    QCOMPARE(text, QStringLiteral("EURUSD Bid I 5"));
}

void tst_Module::proxyRefusesLongSerializerPath()
{
    reset();
    CCoreModuleWrapper core;
    int serializer = 0;
    answer = [&](const SentMessage& m) {
        reinterpret_cast<coreSzCreate*>(m.p1)->serializer = &serializer;
        return 0;
    };
    // The short path goes through and accounts for the one send counted at the end.
    QCOMPARE(core.CoreSzStart("/tmp/desk.xml"), static_cast<void*>(&serializer));
    // 255 characters are refused before anything is sent, so the hook, which would hand out a
    // serializer, is not asked.
    QVERIFY(!core.CoreSzStart(QString(255, QLatin1Char('a'))));
    QCOMPARE(sent().size(), size_t(1));
}

void tst_Module::proxyConfigurations()
{
    reset();
    CCoreModuleWrapper core;
    // -1 is not a valid position, so the later 1 must have come from a request.
    int32_t askedPosition = -1;
    // Two configurations, the second current with three items, of which the core fills two.
    answer = [&](const SentMessage& m) {
        switch (m.message) {
        case CORE_GET_CONFIG_COUNT:
            *reinterpret_cast<int32_t*>(m.p1) = 2;
            return 0;
        case CORE_GET_CONFIG_LIST: {
            auto* r = reinterpret_cast<coreGetAllConfig*>(m.p1);
            // The loop respects the room the caller announced in count and writes no entry beyond
            // it.
            for (int i = 0; i < 2 && i < r->count; ++i) {
                Common::CopyFixed(r->list[i].name, i == 0 ? "First" : "Second");
                r->list[i].position = i;
                r->list[i].current = i == 1 ? 1 : 0;
                r->list[i].itemCount = i == 1 ? 3 : 0;
            }
            r->count = 2;
            return 0;
        }
        case CORE_GET_ALL_MODULES_CONFIG: {
            auto* r = reinterpret_cast<coreListConfigModule*>(m.p1);
            askedPosition = r->position;
            // The expected 3 is the itemCount of the current configuration, so the proxy must size
            // its list from the configuration record.
            if (r->count != 3)
                return 1;
            Common::CopyFixed(r->list[0].fileName, "libA.so");
            Common::CopyFixed(r->list[1].fileName, "libB.so");
            // Fewer entries than announced are reported: three were asked for and two are filled,
            // so the proxy has to cut its list to two.
            r->count = 2;
            return 0;
        }
        default:
            return 0;
        }
    };
    const std::vector<coreNameConfig> list = core.CoreGetConfigList();
    QCOMPARE(int(list.size()), 2);
    QCOMPARE(QByteArray(list[0].name), QByteArray("First"));
    QCOMPARE(QByteArray(core.GetCurrentConfiguration().name), QByteArray("Second"));
    const std::vector<coreNameModuleConfig> items = core.CoreGetAllModulesConfig();
    // The proxy found the current configuration by its flag and passed on its position, 1, not
    // that of the first entry.
    QCOMPARE(askedPosition, 1);
    QCOMPARE(int(items.size()), 2);
    QCOMPARE(QByteArray(items[1].fileName), QByteArray("libB.so"));

    // A core that lists nothing gives empty answers and a zeroed current record.
    answer = [](const SentMessage&) { return 1; };
    QVERIFY(core.CoreGetConfigList().empty());
    // An empty name shows that the record is cleared even when the core gives no list.
    QCOMPARE(QByteArray(core.GetCurrentConfiguration().name), QByteArray());
    QVERIFY(core.CoreGetAllModulesConfig().empty());
}

void tst_Module::proxyLevelAndInstrumentsManager_data()
{
    QTest::addColumn<int>("coreAnswer");
    QTest::addColumn<bool>("done");
    // Only 0 counts as done. Both 1 and -1 must become false, so a test for "not equal to 1" would
    // not do.
    QTest::newRow("answered") << 0 << true;
    QTest::newRow("refused") << 1 << false;
    QTest::newRow("unknown target") << -1 << false;
}

void tst_Module::proxyLevelAndInstrumentsManager()
{
    QFETCH(int, coreAnswer);
    QFETCH(bool, done);
    reset();
    answer = [&](const SentMessage&) { return coreAnswer; };
    int target = 0;
    CModuleWrapper proxy(&target);
    mwiLevelChanged change { 3, 2 };
    QCOMPARE(proxy.LevelChanged(&change), done);
    CCoreModuleWrapper core;
    // The address is only passed along and compared. No observer object stands behind it, so
    // nothing may call through it.
    auto* observer = reinterpret_cast<Common::InstrumentsManagerObserver*>(&target);
    QCOMPARE(core.SubscribeOnInstrumentsManager(observer), done);
    QCOMPARE(core.UnsubscribeFromInstrumentsManager(observer), done);

    const auto list = sent();
    // The three sends are recorded in call order: the level change to the target, then the
    // subscription and its removal. Each happens even when the answer is a refusal.
    QCOMPARE(int(list.size()), 3);
    QCOMPARE(list[0].object, static_cast<void*>(&target));
    QCOMPARE(list[0].message, MWI_LEVEL_CHANGED);
    QCOMPARE(list[0].p1, ptr(&change));
    QCOMPARE(list[0].p2, ZQ_LPARAM(0));
    QCOMPARE(list[1].message, CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER);
    QCOMPARE(list[1].p1, ptr(&target));
    QCOMPARE(list[2].message, CORE_UNSUBSCRIBE_FROM_INSTRUMENTS_MANAGER);
    QCOMPARE(list[2].p1, ptr(&target));
    QCOMPARE(list[2].p2, ZQ_LPARAM(0));
}

void tst_Module::proxyGameMode_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("on");
    QTest::newRow("switched on") << 0 << 0 << true;
    QTest::newRow("file refused") << 1 << 1 << false;
    // The core answers 0 but leaves the state at 1, and the result must be false: the answer alone
    // is not enough.
    QTest::newRow("answer without state") << 0 << 1 << false;
}

// The request carries the record the core writes its state into, and that state decides.
void tst_Module::proxyGameMode()
{
    // This local hides the hook of the same name, which is why the hook is assigned as ::answer.
    QFETCH(int, answer);
    QFETCH(int, state);
    reset();
    int32_t before = -1;
    ::answer = [&](const SentMessage& m) {
        if (m.message != CORE_GAME_MODE_ON || !m.p1)
            return 1;
        auto* record = reinterpret_cast<coreStateStartGameMode*>(m.p1);
        // The state is read before it is overwritten, to check what the proxy put there.
        before = record->state;
        record->state = state;
        return answer;
    };
    QTEST(CCoreModuleWrapper().CoreGameModeOn(), "on");
    // The record goes out with state 1, which means not switched on. A core that answers 0 without
    // writing a state is therefore not taken for success.
    QCOMPARE(before, 1);
    QTEST(CCoreModuleWrapper().SetCoreGameMode(true), "on");
    // One send per call: SetCoreGameMode(true) makes the same request as CoreGameModeOn.
    QCOMPARE(sent().size(), size_t(2));
}

QTEST_GUILESS_MAIN(tst_Module)
#include "tst_module.moc"
