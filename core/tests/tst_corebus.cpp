/*
 * Sends messages to a real core through the global SendMessage and checks the answer, the values
 * written back and what the loaded modules receive. Before a test function or data row runs, init
 * builds a fresh core, loads two fixture libraries and hands them the address of probe. The probe
 * appends to g_deliveries and answers with g_reaction, which lets a test act in the middle of a
 * delivery. Tests on events and relays first register interfaces, then send and compare the
 * recorded deliveries. Both globals are shared by the whole process, so init resets them, and
 * cleanup detaches the probe before the core is destroyed.
 */
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "core/host/ccore.h"
#include "core/registry/cinterfacemodule.h"
#include "core/tests/fixtures/fixtureprobe.h"

#include <QtTest>
#include <cstring>
#include <memory>
#include <xercesc/util/PlatformUtils.hpp>

namespace {
// What the probe fixtures receive, in order: "<module index> <message> <object or 0>".
struct Delivery
{
    // Compares equal to the CConnectedModule pointer of the receiving module, as relays() checks
    // against m_b.
    void* module;
    void* object;
    unsigned message;
    // Kept as the raw number. For events it is the address of the sender's own ZQEvent, so it may
    // be dereferenced only while that variable lives, and reading it after the send shows the
    // event's final state, not its state at delivery.
    ZQ_WPARAM p1;
};
// Nested sends append here while an outer delivery is still running, so no reference into the
// vector may be held across a send.
std::vector<Delivery> g_deliveries;
// When empty, the probe answers 0. Tests store lambdas that capture their locals by reference, so
// it must not be called once the test function has returned.
std::function<int(const Delivery&)> g_reaction;

// The address travels to the fixtures as an integer, so the compiler cannot check this signature
// against the one they call. A change here has to be made in the fixtures too.
int probe(void* module, void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM)
{
    const Delivery d { module, object, message, p1 };
    // Recording comes before the reaction, so a message sent from within the reaction lands behind
    // the one that caused it. The reaction gets the local copy because a nested push_back may move
    // the vector's storage.
    g_deliveries.push_back(d);
    return g_reaction ? g_reaction(d) : 0;
}

QString fixture(const char* target)
{
    // The folder macro must be a string literal, since it is joined to the rest at compile time.
    // "FixtureAlpha" becomes that folder plus "/libFixtureAlpha.so".
    return QStringLiteral(ZQ_FIXTURE_DIR "/lib%1.so").arg(QLatin1String(target));
}

// Passes an address as the first message parameter. Nothing is copied, so the record must outlive
// the send, and results are read from the same record afterwards.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

coreAddInterface interfaceRecord(
    void* module, void* object, const char* type, const char* provider, const char* name)
{
    // Zeroing the record and copying at most size - 1 characters keeps a final zero in the three
    // texts. Longer texts are cut without notice, which the 35 and 40 character cases below rely
    // on.
    coreAddInterface r {};
    std::strncpy(r.type, type, sizeof(r.type) - 1);
    std::strncpy(r.provider, provider, sizeof(r.provider) - 1);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.module = module;
    r.object = object;
    return r;
}
} // namespace

// The core's switch, registry, events and relays, against a real core in this process
// with real fixture modules loaded.
class tst_CoreBus : public QObject
{
    Q_OBJECT

private:
    // Owns the core. A test may reset it early, as stoppedBusAnswersZero does, so cleanup has to
    // allow for null.
    std::unique_ptr<CCore> m_core;
    // Borrowed from the core's module list like m_b, and not valid after m_core is reset.
    CConnectedModule* m_a = nullptr;
    CConnectedModule* m_b = nullptr;

    int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ::SendMessage(m_core.get(), message, p1, p2);
    }
    // Returns what the core left in r.object: a handle when the registration was accepted, null
    // when it was refused as a duplicate. The answer of the send is no help, being 0 in both
    // cases. With an unknown module the caller's own object pointer would come back instead.
    void* registerInterface(
        CConnectedModule* module, void* object, const char* type, const char* provider, const char* name)
    {
        coreAddInterface r = interfaceRecord(module, object, type, provider, name);
        send(CORE_ADD_INTERFACE, P(&r));
        return r.object;
    }

private slots:
    void init();
    void cleanup();

    void loadResults_data();
    void loadResults();
    void loadSuffix_data();
    void loadSuffix();
    void configurationNamesStayInPluginFolder();
    void sameFileTwice();
    void moduleInfos();

    void answers_data();
    void answers();
    void stoppedBusAnswersZero();

    void registration_data();
    void registration();
    void registrationFromUnknownModule();
    void lookup();
    void reverseLookupCutsTexts();

    void eventsByName();
    void eventMasks_data();
    void eventMasks();
    void eventSubscribersCountAndList();
    void emitInsideDelivery();
    void unsubscribeDuringDelivery();

    void relays();
};

void tst_CoreBus::init()
{
    g_deliveries.clear();
    g_reaction = nullptr;
    m_core = std::make_unique<CCore>();
    m_core->modules().AddModule(fixture("FixtureAlpha"), nullptr);
    m_core->modules().AddModule(fixture("FixtureBeta"), nullptr);
    // QCOMPARE returns from init on a mismatch, so module(0) and module(1) are not asked for
    // unless both libraries were loaded.
    QCOMPARE(m_core->modules().GetCount(), 2);
    m_a = m_core->modules().module(0);
    m_b = m_core->modules().module(1);
    m_core->InicModuleFunction(&::SendMessage);
    // The probe goes in last, so messages the modules receive while loading do not appear in
    // g_deliveries.
    for (CConnectedModule* m : { m_a, m_b })
        m->receiveFunction()(nullptr, FIXTURE_SET_PROBE, reinterpret_cast<ZQ_WPARAM>(&probe), 0);
}

void tst_CoreBus::cleanup()
{
    // Taking the probe away while the core still exists keeps messages sent during its destruction
    // from being recorded or from running a reaction whose captured locals are gone. Without a
    // core, m_a and m_b dangle and must not be touched.
    if (m_core) {
        for (CConnectedModule* m : { m_a, m_b })
            m->receiveFunction()(nullptr, FIXTURE_SET_PROBE, 0, 0);
    }
    m_core.reset();
    g_reaction = nullptr;
}

// The result tells how far loading got: 1 when the file cannot be opened as a library, 2, 4 and 5
// for a missing export, 6 for a descriptor that is not accepted. No row yields 3.
void tst_CoreBus::loadResults_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("result");
    QTest::newRow("plain exports") << fixture("FixtureAlpha") << 0;
    QTest::newRow("underscored exports") << fixture("FixtureUnderscore") << 0;
    QTest::newRow("no GetModuleInfo") << fixture("FixtureNoInfo") << 2;
    QTest::newRow("no Initialize") << fixture("FixtureNoInitialize") << 4;
    QTest::newRow("no ReceiveMessage") << fixture("FixtureNoReceive") << 5;
    QTest::newRow("core interface version 7") << fixture("FixtureVersion7") << 6;
    QTest::newRow("descriptor left empty") << fixture("FixtureSilent") << 6;
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/libNothing.so") << 1;
    QTest::newRow("not a library") << QStringLiteral(ZQ_SOURCE_DIR "/CMakeLists.txt") << 1;
}

void tst_CoreBus::loadResults()
{
    QFETCH(QString, path);
    QFETCH(int, result);
    // This module is built directly and not added to the core's list, so a failed load can be
    // examined on the object itself.
    CConnectedModule module(m_core.get(), path);
    QCOMPARE(module.Load(nullptr), result);
    // A receive function is available after result 0 alone. Result 6 withholds it too, although
    // the exports were found by then.
    QCOMPARE(module.receiveFunction() != nullptr, result == 0);
    // The version 7 fixture also gives 6 but is left out here. The placeholder name is expected
    // where the module filled in nothing.
    if (result == 6 && path.contains(QLatin1String("Silent")))
        QCOMPARE(QByteArray(module.descriptor().name), QByteArray("<Unknown module>"));
}

// The result depends on the file name's ending, and case matters: "libX.dylib" gives 0,
// "libX.DYLIB" gives 1.
void tst_CoreBus::loadSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::newRow(".so") << "libX.so" << 0;
    QTest::newRow(".dylib") << "libX.dylib" << 0;
    QTest::newRow(".dll") << "X.dll" << 0;
    QTest::newRow("upper-case DYLIB") << "libX.DYLIB" << 1;
    QTest::newRow("data file") << "gm.cfg" << 1;
}

void tst_CoreBus::loadSuffix()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    const int before = m_core->modules().GetCount();
    // None of these files exists, yet an accepted ending still answers 0. The return value
    // therefore does not say that a module was loaded; the module count does.
    QCOMPARE(m_core->LoadModule(QStringLiteral("/nonexistent/") + name, nullptr), result);
    QCOMPARE(m_core->modules().GetCount(), before);
}

void tst_CoreBus::configurationNamesStayInPluginFolder()
{
    // A configuration file naming files outside their folder loads none of them.
    xercesc::XMLPlatformUtils::Initialize();
    QTemporaryDir dir;
    const QString folder = QFileInfo(fixture("FixtureAlpha")).absolutePath();
    QByteArray items;
    // Four names that are more than a plain file name: one climbing to a parent folder, one
    // entering a subfolder, a bare "..", and one with a backslash, which C++ escaping writes
    // twice.
    for (const char* name : { "../core/libFixtureAlpha.so", "sub/libFixtureAlpha.so", "..", "a\\b.so" })
        items += "<ConfigItem NameFile=\"" + QByteArray(name) + "\" Path=\"" + folder.toUtf8() + "\"/>";
    const QString path = dir.path() + QStringLiteral("/escape.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel subst=\"1.0\"?>\n<ConfigDlls><ListDlls>"
        + items + "</ListDlls></ConfigDlls>\n");
    // Closing flushes the text to disk before ReadFromXML opens the same path.
    file.close();
    auto* configuration = new CListConfigItem(path);
    configuration->ReadFromXML(false);
    // The items are already dropped while reading, before any attempt to load them.
    QCOMPARE(configuration->count(), 0);
    // Emptying the list first makes the new configuration the one that current() returns, and so
    // the one behind LoadModules below.
    m_core->configurations().freeAllData();
    m_core->configurations().addConfig(configuration);
    // A configuration whose items were all dropped still reads as a success.
    QCOMPARE(m_core->configurations().ReadFromXML(), 0);
    QCOMPARE(m_core->configurations().current(), configuration);
    const int before = m_core->modules().GetCount();
    m_core->LoadModules();
    QCOMPARE(m_core->modules().GetCount(), before);
    xercesc::XMLPlatformUtils::Terminate();
}

void tst_CoreBus::sameFileTwice()
{
    m_core->modules().AddModule(fixture("FixtureAlpha"), nullptr);
    int32_t count = 0;
    QCOMPARE(send(CORE_GET_COUNT_MODULE_INFOS, P(&count)), 0);
    // The core counts itself: core, alpha, beta and the second alpha make 4. Loading a file again
    // adds another module and does not reuse the first.
    QCOMPARE(count, 4);
}

void tst_CoreBus::moduleInfos()
{
    int32_t count = 0;
    QCOMPARE(send(CORE_GET_COUNT_MODULE_INFOS, P(&count)), 0);
    QCOMPARE(count, 3);

    std::vector<MODULE_INFO> infos(static_cast<size_t>(count));
    // The fill pattern makes untouched bytes recognisable, both after the refused call and in the
    // field that the successful call leaves alone.
    std::memset(infos.data(), 0x5a, infos.size() * sizeof(MODULE_INFO));
    // Capacity 0 is too small for 3 entries, so the call answers 1 and the first entry keeps its
    // pattern.
    coreListModuleInfo list { infos.data(), 0 };
    QCOMPARE(send(CORE_GET_MODULE_INFOS, P(&list)), 1);
    QCOMPARE(uint8_t(infos[0].name[0]), uint8_t(0x5a));

    list.capacity = count;
    QCOMPARE(send(CORE_GET_MODULE_INFOS, P(&list)), 0);
    // Entry 0 describes the core itself. The modules follow in load order, so module(0) is found
    // at index 1.
    QCOMPARE(QByteArray(infos[0].name), QByteArray("Ovmar.Core"));
    QCOMPARE(QByteArray(infos[0].description), QByteArray("Core"));
    QCOMPARE(infos[0].majorVersion, 2);
    QCOMPARE(infos[0].middleVersion, 4);
    QCOMPARE(infos[0].minorVersion, 2);
    QCOMPARE(infos[0].coreInterfaceVersion, 2);
    QCOMPARE(infos[0].buildNumber, 97);
    // The caller's translation zone of entry 0 is left as it was.
    QCOMPARE(uint8_t(infos[0].translationZone[0]), uint8_t(0x5a));
    QCOMPARE(QByteArray(infos[1].name), QByteArray("alpha"));
    QCOMPARE(QByteArray(infos[2].name), QByteArray("beta"));
}

void tst_CoreBus::answers_data()
{
    QTest::addColumn<uint>("message");
    QTest::addColumn<bool>("withOut"); // p1 points to an int32 primed with -7
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("written"); // -7: untouched

    QTest::newRow("core code") << uint(CORE_GET_CORE_CODE) << true << 0 << 114;
    // A null p1 still answers 0 here, while run mode, delta time and module count answer 1.
    QTest::newRow("core code, null p1") << uint(CORE_GET_CORE_CODE) << false << 0 << -7;
    QTest::newRow("run mode") << uint(CORE_GET_RUN_MODE) << true << 0 << 0;
    QTest::newRow("run mode, null p1") << uint(CORE_GET_RUN_MODE) << false << 1 << -7;
    QTest::newRow("delta time") << uint(CORE_GET_DELTA_TIME) << true << 0 << 3600;
    QTest::newRow("delta time, null p1") << uint(CORE_GET_DELTA_TIME) << false << 1 << -7;
    QTest::newRow("module count, null p1") << uint(CORE_GET_COUNT_MODULE_INFOS) << false << 1 << -7;
    QTest::newRow("no-op") << uint(CORE_NOOP) << false << 0 << -7;
    for (uint id : { 3200u, 3201u, 3202u, 3203u, 3205u })
        QTest::newRow(qPrintable(QStringLiteral("unsupported %1").arg(id))) << id << false << 1 << -7;
    QTest::newRow("3204 is a gap") << 3204u << false << 0 << -7;
    // Unknown ids answer 0 and leave the out value at -7, so an answer of 0 does not prove that a
    // message was handled.
    for (uint id : { 3016u, 3030u, 3041u, 4000u, 99999u })
        QTest::newRow(qPrintable(QStringLiteral("unknown %1").arg(id))) << id << true << 0 << -7;
    QTest::newRow("relay, null record") << uint(CORE_BROADCAST_MESSAGE) << false << 1 << -7;
    QTest::newRow("loading, null record") << uint(CORE_SYSTEM_IS_LOADING) << false << 1 << -7;
    QTest::newRow("log line") << uint(CORE_OUT_TO_LOGFILE) << false << 1 << -7;
    QTest::newRow("property change to the log") << uint(PROP_PROPERTY_CHANGE_DATA) << false << 1 << -7;
}

void tst_CoreBus::answers()
{
    QFETCH(uint, message);
    QFETCH(bool, withOut);
    QFETCH(int, answer);
    QFETCH(int, written);
    // Gives the delta time row its expected 3600; the other rows do not depend on it.
    m_core->SetDeltaTime(3600);
    int32_t out = -7;
    QCOMPARE(send(message, withOut ? P(&out) : 0), answer);
    QCOMPARE(out, written);
    // A null core gives -1 for any message in the table while the bus is running. After the stop
    // the same call gives 0.
    QCOMPARE(::SendMessage(nullptr, message, 0, 0), -1);
}

void tst_CoreBus::stoppedBusAnswersZero()
{
    // From here on the global SendMessage answers 0 without writing to p1, so n stays at -7 until
    // the core's own send fills in 114.
    m_core->RunStopObjects();
    int32_t n = -7;
    QCOMPARE(send(CORE_GET_CORE_CODE, P(&n)), 0);
    QCOMPARE(n, -7);
    QCOMPARE(send(CORE_UNSUPPORTED_OTHER), 0);
    QCOMPARE(::SendMessage(nullptr, CORE_GET_CORE_CODE, 0, 0), 0);
    // The core's own sends still reach the switch.
    QCOMPARE(m_core->SendMessageCore(m_core.get(), CORE_GET_CORE_CODE, P(&n), 0), 0);
    QCOMPARE(n, 114);
    // The global function can still be called with the core destroyed, and answers 0 as it does
    // after the stop. The cleanup that follows finds m_core null and skips the modules.
    m_core.reset();
    QCOMPARE(::SendMessage(nullptr, CORE_GET_CORE_CODE, P(&n), 0), 0);
}

// Type, provider and name together form the key, so a different name or type is accepted. An entry
// with empty provider and name also blocks later ones of its type that leave either text empty:
// after NEWTYPE with two empty texts, both ("", "x") and ("x", "") are refused.
void tst_CoreBus::registration_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("secondAccepted");

    QTest::newRow("same triple twice")
        << QStringList { "DEALING", "QUORVEL", "VantorDealingQuorvel" }
        << QStringList { "DEALING", "QUORVEL", "VantorDealingQuorvel" } << false;
    QTest::newRow("same type and provider, other name")
        << QStringList { "DEALING", "QUORVEL", "VantorDealingQuorvel" }
        << QStringList { "DEALING", "QUORVEL", "Other" } << true;
    QTest::newRow("new type with empty names, then empty provider")
        << QStringList { "NEWTYPE", "", "" } << QStringList { "NEWTYPE", "", "x" } << false;
    QTest::newRow("new type with empty names, then empty name")
        << QStringList { "NEWTYPE", "", "" } << QStringList { "NEWTYPE", "x", "" } << false;
    QTest::newRow("other type") << QStringList { "A", "B", "C" } << QStringList { "D", "B", "C" } << true;
}

void tst_CoreBus::registration()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, secondAccepted);
    int objA = 0, objB = 0;
    coreAddInterface r1
        = interfaceRecord(m_a, &objA, qPrintable(first[0]), qPrintable(first[1]), qPrintable(first[2]));
    // The answer is 0 whether or not the interface was taken. The record tells: object becomes a
    // handle or null, and module is cleared on success.
    QCOMPARE(send(CORE_ADD_INTERFACE, P(&r1)), 0);
    QVERIFY(r1.object != nullptr);
    QVERIFY(r1.module == nullptr);
    // The handle is a CInterfaceModule, not the registered object, which is reached through
    // object().
    QCOMPARE(static_cast<CInterfaceModule*>(r1.object)->object(), static_cast<void*>(&objA));

    // The second registration comes from the other module, so a refusal shows that the module is
    // not part of the key.
    coreAddInterface r2
        = interfaceRecord(m_b, &objB, qPrintable(second[0]), qPrintable(second[1]), qPrintable(second[2]));
    QCOMPARE(send(CORE_ADD_INTERFACE, P(&r2)), 0);
    QCOMPARE(r2.object != nullptr, secondAccepted);
}

void tst_CoreBus::registrationFromUnknownModule()
{
    int obj = 0;
    int notAModule = 0;
    coreAddInterface r = interfaceRecord(&notAModule, &obj, "X", "Y", "Z");
    QCOMPARE(send(CORE_ADD_INTERFACE, P(&r)), 0);
    // The record comes back unchanged, so object is not null although nothing was registered. A
    // caller cannot take a non-null object alone as proof of a handle.
    QCOMPARE(r.object, static_cast<void*>(&obj));
    QCOMPARE(r.module, static_cast<void*>(&notAModule));
    QCOMPARE(send(CORE_ADD_INTERFACE, 0), 0);
}

void tst_CoreBus::lookup()
{
    int o[6] = {};
    void* wc1 = registerInterface(m_a, &o[0], "Windowcomponent", "QUORVEL", "QuoteVantorTable");
    void* wc2 = registerInterface(m_b, &o[1], "Windowcomponent", "QUORVEL", "GameModeServer");
    void* mw = registerInterface(m_b, &o[2], "MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    void* wc3 = registerInterface(m_a, &o[3], "Windowcomponent", "OTHER", "TradeTable");
    void* d = registerInterface(m_a, &o[4], "DEALING", "QUORVEL", "VantorDealingQuorvel");
    const std::string longType(35, 't');
    QVERIFY(registerInterface(m_a, &o[5], longType.c_str(), "P", "N") != nullptr);

    void* handles[8] = {};
    coreNameInterface q {};
    std::strcpy(q.type, "Windowcomponent");
    // On input count is the room in handles, on output the number of matches. It has to be set
    // again before the next query, or the 3 from this one would become the limit.
    q.count = 8;
    q.handles = handles;
    QCOMPARE(send(CORE_GET_INTERFACE, P(&q)), 0);
    // Empty provider and name match anything, so the entry from provider OTHER is included.
    QCOMPARE(q.count, 3);
    QCOMPARE(handles[0], wc1);
    QCOMPARE(handles[1], wc2);
    QCOMPARE(handles[2], wc3);

    std::strcpy(q.provider, "QUORVEL");
    std::strcpy(q.name, "GameModeServer");
    q.count = 8;
    QCOMPARE(send(CORE_GET_INTERFACE, P(&q)), 0);
    QCOMPARE(q.count, 1);
    QCOMPARE(handles[0], wc2);

    int32_t count = -1;
    QCOMPARE(send(CORE_GET_INTERFACE_COUNT, P(&q), P(&count)), 0);
    QCOMPARE(count, 1);

    // An empty type walks everything in type order and leaves the count alone.
    coreNameInterface all {};
    void* three[3] = {};
    all.count = 3;
    all.handles = three;
    QCOMPARE(send(CORE_GET_INTERFACE, P(&all)), 0);
    QCOMPARE(all.count, 3);
    // wc3 was registered after the MAINWINDOW entry but comes third, because entries are grouped
    // by type and the group registered first leads.
    QCOMPARE(three[0], wc1);
    QCOMPARE(three[1], wc2);
    QCOMPARE(three[2], wc3);
    QCOMPARE(send(CORE_GET_INTERFACE_COUNT, P(&all), P(&count)), 0);
    // The count query reports all 6 registered interfaces through p2 and is not limited by the
    // room of 3 given in the record.
    QCOMPARE(count, 6);
    Q_UNUSED(mw);
    Q_UNUSED(d);

    // The stored type is cut, so the text it was registered with no longer matches.
    coreNameInterface cut {};
    std::strcpy(cut.type, longType.c_str());
    cut.count = 8;
    cut.handles = handles;
    QCOMPARE(send(CORE_GET_INTERFACE, P(&cut)), 1);
    QCOMPARE(cut.count, 0);

    coreNameInterface unknown {};
    std::strcpy(unknown.type, "NOSUCH");
    unknown.count = 8;
    unknown.handles = handles;
    QCOMPARE(send(CORE_GET_INTERFACE, P(&unknown)), 1);
    QCOMPARE(send(CORE_GET_INTERFACE, 0), 1);
    // Finding nothing is not an error for the count query: it answers 0 and writes 0, where
    // CORE_GET_INTERFACE answers 1.
    QCOMPARE(send(CORE_GET_INTERFACE_COUNT, P(&unknown), P(&count)), 0);
    QCOMPARE(count, 0);

    // A known type with no room answers 0 and writes nothing.
    coreNameInterface noRoom {};
    std::strcpy(noRoom.type, "DEALING");
    noRoom.count = 0;
    noRoom.handles = handles;
    QCOMPARE(send(CORE_GET_INTERFACE, P(&noRoom)), 0);
}

void tst_CoreBus::reverseLookupCutsTexts()
{
    int o = 0;
    const std::string longName(40, 'n');
    void* h = registerInterface(m_a, &o, "Windowcomponent", "QUORVEL", longName.c_str());
    QVERIFY(h);
    coreInterfaceTriple t {};
    QCOMPARE(send(CORE_GET_INFO_INTERFACE, P(h), P(&t)), 0);
    QCOMPARE(QByteArray(t.type), QByteArray("Windowcomponent"));
    QCOMPARE(QByteArray(t.provider), QByteArray("QUORVEL"));
    // Of the 40 characters registered, 29 come back. A caller that compares names has to expect
    // the shortened text.
    QCOMPARE(QByteArray(t.name), QByteArray(29, 'n'));
    // The address of the registered object is not a handle, so the lookup fails with 1, as it does
    // for a null output record.
    QCOMPARE(send(CORE_GET_INFO_INTERFACE, P(&o), P(&t)), 1);
    QCOMPARE(send(CORE_GET_INFO_INTERFACE, P(h), 0), 1);
}

// Asking for an unknown name yields a new event, and asking again returns the same pointer. Names
// are compared with case, so the lower-case spelling gets an event of its own.
void tst_CoreBus::eventsByName()
{
    coreGetEvents g1 {}, g2 {}, g3 {};
    std::strcpy(g1.name, "Quorvel Game Mode");
    std::strcpy(g2.name, "Quorvel Game Mode");
    std::strcpy(g3.name, "quorvel game mode");
    QCOMPARE(send(CORE_EVENT_GET, P(&g1)), 0);
    QCOMPARE(send(CORE_EVENT_GET, P(&g2)), 0);
    QCOMPARE(send(CORE_EVENT_GET, P(&g3)), 0);
    QVERIFY(g1.event);
    QCOMPARE(g1.event, g2.event);
    QVERIFY(g3.event != g1.event);
    QCOMPARE(send(CORE_EVENT_GET, 0), 0);
}

// The rows agree with a rule that every bit of the mask must be set in kind, with -1 as an
// exception: 6 & 4 is 4, so mask 4 takes kind 6, while 4 & 5 is 4 and not 5, so mask 5 refuses
// kind 4.
void tst_CoreBus::eventMasks_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("-1 takes everything") << -1 << 6 << true;
    QTest::newRow("0 takes kind 0") << 0 << 0 << true;
    QTest::newRow("4 refuses kind 0") << 4 << 0 << false;
    QTest::newRow("4 takes kind 6") << 4 << 6 << true;
    QTest::newRow("5 refuses kind 4") << 5 << 4 << false;
}

void tst_CoreBus::eventMasks()
{
    QFETCH(int, mask);
    QFETCH(int, kind);
    QFETCH(bool, delivered);
    int obj = 0;
    void* h = registerInterface(m_a, &obj, "EVENTS", "T", "A");
    coreSubscribeEvents s {};
    std::strcpy(s.name, "DealingEvent");
    s.subscriberInterface = h;
    s.subscriberObject = &obj;
    s.mask = mask;
    QCOMPARE(send(CORE_EVENT_SUBSCRIBE, P(&s)), 0);
    QVERIFY(s.event);
    // A second subscription of the same pair keeps the first mask.
    coreSubscribeEvents again = s;
    // The second mask would turn the outcome round if it took effect: 0x7fff would refuse the
    // kinds delivered here, and -1 would deliver the refused ones.
    again.mask = delivered ? 0x7fff : -1;
    QCOMPARE(send(CORE_EVENT_SUBSCRIBE, P(&again)), 0);

    ZQEvent e {};
    e.kind = kind;
    e.code = 42;
    g_deliveries.clear();
    QCOMPARE(send(CORE_EMIT_EVENT, P(s.event), P(&e)), 0);
    int count = 0;
    for (const Delivery& d : g_deliveries) {
        // Modules receive other messages as well, so only event deliveries are counted.
        if (d.message == CORE_RECIVE_EVENT) {
            ++count;
            QCOMPARE(d.object, static_cast<void*>(&obj));
            QCOMPARE(reinterpret_cast<ZQEvent*>(d.p1)->code, 42);
        }
    }
    QCOMPARE(count, delivered ? 1 : 0);
    // The emission writes the event pointer into the caller's structure even when no subscriber
    // takes it. The receiver field is checked only after a delivery.
    QCOMPARE(e.event, s.event);
    if (delivered)
        QCOMPARE(e.receiverInterface, h);
}

void tst_CoreBus::eventSubscribersCountAndList()
{
    int objs[3] = {};
    void* handles[3];
    for (int i = 0; i < 3; ++i) {
        // Subscribers 0 and 2 belong to m_a and 1 to m_b, so the count and list span both modules
        // in the order of subscription.
        handles[i]
            = registerInterface(i % 2 ? m_b : m_a, &objs[i], "EVENTS", "T", qPrintable(QString::number(i)));
        coreSubscribeEvents s {};
        std::strcpy(s.name, "NewsIndicatorEvent");
        s.subscriberInterface = handles[i];
        s.subscriberObject = &objs[i];
        s.mask = -1;
        send(CORE_EVENT_SUBSCRIBE, P(&s));
    }
    coreEventsInfo info {};
    std::strcpy(info.name, "NewsIndicatorEvent");
    QCOMPARE(send(CORE_GET_COUNT_EVENT_SUBSCRIBERS, P(&info)), 0);
    QCOMPARE(info.count, 3);

    CORE_OBJECT_SYSTEM list[3] = {};
    // With room for 2 of the 3 subscribers the call still answers 0, fills two entries and leaves
    // list[2] null.
    info.count = 2;
    info.list = list;
    QCOMPARE(send(CORE_GET_LIST_EVENT_SUBSCRIBERS, P(&info)), 0);
    QCOMPARE(info.count, 2);
    QCOMPARE(list[0].m_if, handles[0]);
    QCOMPARE(list[1].m_object, static_cast<void*>(&objs[1]));
    QVERIFY(list[2].m_if == nullptr);

    // Counting an event that never existed does not create it.
    coreEventsInfo none {};
    std::strcpy(none.name, "Never");
    // Primed with 9 so that the 0 below must have been written by the call.
    none.count = 9;
    QCOMPARE(send(CORE_GET_COUNT_EVENT_SUBSCRIBERS, P(&none)), 0);
    QCOMPARE(none.count, 0);
    QVERIFY(!m_core->events().findEvent("Never"));

    // Unsubscribing removes exactly that pair.
    CORE_OBJECT_SYSTEM who { handles[1], &objs[1] };
    coreGetEvents g {};
    std::strcpy(g.name, "NewsIndicatorEvent");
    send(CORE_EVENT_GET, P(&g));
    QCOMPARE(send(CORE_EVENT_UNSUBSCRIBE, P(g.event), P(&who)), 0);
    QCOMPARE(send(CORE_GET_COUNT_EVENT_SUBSCRIBERS, P(&info)), 0);
    QCOMPARE(info.count, 2);
}

void tst_CoreBus::emitInsideDelivery()
{
    int objA = 0, objB = 0;
    void* ha = registerInterface(m_a, &objA, "EVENTS", "T", "A");
    void* hb = registerInterface(m_b, &objB, "EVENTS", "T", "B");
    auto subscribe = [&](const char* name, void* h, void* o) {
        coreSubscribeEvents s {};
        std::strcpy(s.name, name);
        s.subscriberInterface = h;
        s.subscriberObject = o;
        s.mask = -1;
        send(CORE_EVENT_SUBSCRIBE, P(&s));
        return s.event;
    };
    void* first = subscribe("First", ha, &objA);
    subscribe("First", hb, &objB);
    void* second = subscribe("Second", hb, &objB);

    // The nested emission needs a structure of its own, since emitting writes the event and
    // receiver fields into the one passed.
    ZQEvent inner {};
    inner.code = 2;
    g_reaction = [&](const Delivery& d) {
        // Reacting to code 1 at object A alone keeps the nested event, which carries code 2 and
        // goes to B, from starting another emission.
        if (d.message == CORE_RECIVE_EVENT && reinterpret_cast<ZQEvent*>(d.p1)->code == 1
            && d.object == &objA)
            send(CORE_EMIT_EVENT, P(second), P(&inner));
        return 0;
    };
    ZQEvent outer {};
    outer.code = 1;
    send(CORE_EMIT_EVENT, P(first), P(&outer));

    QStringList seen;
    for (const Delivery& d : g_deliveries) {
        if (d.message == CORE_RECIVE_EVENT)
            seen << QStringLiteral("%1:%2")
                        .arg(d.object == &objA ? "A" : "B")
                        .arg(reinterpret_cast<ZQEvent*>(d.p1)->code);
    }
    // The nested emission runs to its end before the outer one goes on: A gets 1, B gets 2 from
    // inside that call, then B gets 1. The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    QCOMPARE(seen, (QStringList { "A:1", "B:2", "B:1" }));
    // One structure serves all receivers in turn, so after the send it names the last one, B.
    QCOMPARE(outer.receiverObject, static_cast<void*>(&objB));
}

void tst_CoreBus::unsubscribeDuringDelivery()
{
    int objs[3] = {};
    void* hs[3];
    void* event = nullptr;
    for (int i = 0; i < 3; ++i) {
        hs[i] = registerInterface(m_a, &objs[i], "EVENTS", "T", qPrintable(QString::number(i)));
        coreSubscribeEvents s {};
        std::strcpy(s.name, "DealingEvent");
        s.subscriberInterface = hs[i];
        s.subscriberObject = &objs[i];
        s.mask = -1;
        send(CORE_EVENT_SUBSCRIBE, P(&s));
        // The name is the same in each pass, so this is one event with three subscribers.
        event = s.event;
    }
    // The first receiver removes itself and the third; the delivery in progress stays whole.
    g_reaction = [&](const Delivery& d) {
        if (d.message == CORE_RECIVE_EVENT && d.object == &objs[0]) {
            CORE_OBJECT_SYSTEM self { hs[0], &objs[0] };
            CORE_OBJECT_SYSTEM third { hs[2], &objs[2] };
            send(CORE_EVENT_UNSUBSCRIBE, P(event), P(&self));
            send(CORE_EVENT_UNSUBSCRIBE, P(event), P(&third));
        }
        return 0;
    };
    ZQEvent e {};
    send(CORE_EMIT_EVENT, P(event), P(&e));
    int delivered = 0;
    for (const Delivery& d : g_deliveries)
        delivered += d.message == CORE_RECIVE_EVENT;
    // The third subscriber still receives the event after its removal, because the emission keeps
    // to those subscribed when it began. An object must therefore stay alive until the emission in
    // progress has ended, even if it was unsubscribed meanwhile.
    QCOMPARE(delivered, 3);

    g_deliveries.clear();
    g_reaction = nullptr;
    send(CORE_EMIT_EVENT, P(event), P(&e));
    // The removals count from the next emission on, which leaves objs[1] as the one receiver.
    QCOMPARE(int(g_deliveries.size()), 1);
    QCOMPARE(g_deliveries[0].object, static_cast<void*>(&objs[1]));

    // Once stopping, nothing is delivered.
    m_core->RunStopObjects();
    g_deliveries.clear();
    // SendMessageCore still reaches the switch after the stop, so the empty list shows that the
    // emission itself holds back, not just the global entry point.
    m_core->SendMessageCore(m_core.get(), CORE_EMIT_EVENT, P(event), P(&e));
    QVERIFY(g_deliveries.empty());
}

void tst_CoreBus::relays()
{
    int objA = 0, objB = 0;
    registerInterface(m_a, &objA, "Windowcomponent", "QUORVEL", "A");
    registerInterface(m_b, &objB, "Windowcomponent", "QUORVEL", "B");
    constexpr unsigned inner = 7777;

    // 3083 from A reaches every module but A, with a null object.
    coreBroadcastMessage b { m_a, inner, 11, 22 };
    g_deliveries.clear();
    QCOMPARE(send(CORE_BROADCAST_MESSAGE, P(&b)), 0);
    QCOMPARE(int(g_deliveries.size()), 1);
    QCOMPARE(g_deliveries[0].module, static_cast<void*>(m_b));
    QVERIFY(!g_deliveries[0].object);
    QCOMPARE(g_deliveries[0].p1, ZQ_WPARAM(11));

    // An unknown sender reaches everybody.
    int stranger = 0;
    coreBroadcastMessage s { &stranger, inner, 0, 0 };
    g_deliveries.clear();
    send(CORE_BROADCAST_MESSAGE, P(&s));
    QCOMPARE(int(g_deliveries.size()), 2);

    // 3176 reaches every interface, the sender's included, each with its object.
    g_deliveries.clear();
    // The same record with m_a as sender is used again, but the sender is not skipped here, which
    // gives two deliveries instead of one.
    QCOMPARE(send(CORE_BROADCAST_TO_INTERFACES, P(&b)), 0);
    QCOMPARE(int(g_deliveries.size()), 2);
    QCOMPARE(g_deliveries[0].object, static_cast<void*>(&objA));
    QCOMPARE(g_deliveries[1].object, static_cast<void*>(&objB));

    // 3062 and 3115 come back to every module, the sender too.
    coreStateLoading loading {};
    // State 1 switches the loading flag on and state 2 switches it off.
    loading.state = 1;
    g_deliveries.clear();
    QCOMPARE(send(CORE_SYSTEM_IS_LOADING, P(&loading), 5), 0);
    QVERIFY(m_core->isSystemLoading());
    QCOMPARE(int(g_deliveries.size()), 2);
    loading.state = 2;
    send(CORE_SYSTEM_IS_LOADING, P(&loading), 5);
    QVERIFY(!m_core->isSystemLoading());
    // The list was not cleared between the two sends, so 2 + 2 deliveries are expected.
    QCOMPARE(int(g_deliveries.size()), 4);

    g_deliveries.clear();
    coreGlobalParameters global { 1, 0 };
    QCOMPARE(send(CORE_CHANGE_GLOBAL_PARAMETERS, P(&global), 4), 0);
    QCOMPARE(int(g_deliveries.size()), 2);

    // 3081 is re-broadcast only when a main window exists.
    g_deliveries.clear();
    // Both registered interfaces are of type Windowcomponent, which does not count as a main
    // window.
    QCOMPARE(send(CORE_MAIN_WINDOW_IS_CLOSING), 0);
    QVERIFY(g_deliveries.empty());
}

// Q_OBJECT stands in a .cpp file, so the generated moc code has to be included here, after the
// class definition it refers to.
QTEST_MAIN(tst_CoreBus)
#include "tst_corebus.moc"
