/*
 * Drives the core's undo list through its messages and plays the part of the module that owns the
 * records. A record is opened with CORE_CREATE_UNDO_START, its memos are written, and
 * CORE_CREATE_UNDO_STOP closes it; CORE_DO_UNDO then hands the newest one back to its owner, who
 * ends the restore with CORE_UNDO_STOP. The core's calls to the owner pass through the fixture
 * module to probe(), which answers, counts or forwards them by way of globals. init() resets those
 * globals and builds a fresh core before each test.
 */
#include "api/coremessages.h"
#include "api/mainwindowmessages.h"
#include "api/undorecords.h"
#include "core/host/ccore.h"
#include "core/tests/fixtures/fixtureprobe.h"
#include "core/undo/cundomemoxml.h"
#include "core/undo/undoexception.h"
#include "framework/xml/cxmlworkdata.h"

#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <functional>
#include <memory>
#include <set>

namespace {
// This and g_owner serve as object identities: their addresses matter, their values do not.
int g_window = 0;
int g_owner = 0;
// Undo events that reached the probe since init(). Tests compare it with an earlier reading to see
// whether a step announced a change.
int g_events = 0;
// What probe() answers when the core asks for the owner of the main window. A test that needs
// records under different roots changes it between them.
CORE_OBJECT_SYSTEM g_root { nullptr, nullptr };
// The owner's handling of 3140; it gets a copy of the record the core lent it.
std::function<void(const coreUndoStart&)> g_restore;
// Every CORE_UNDO_START in order of arrival. A record pointer kept here may outlive its record, so
// compare it as a handle and do not follow it.
std::vector<coreUndoStart> g_starts;

// Runs inside the core's own call, with p1 pointing to a struct that depends on the message. A
// restore set in g_restore is therefore finished by the time CORE_DO_UNDO returns.
int probe(void*, void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (message == ZQ_WINDOW_COMPONENT_GET_OWNER_FOR_OBJ && object == &g_window) {
        auto* ask = reinterpret_cast<zqwcGetOwnerForObj*>(p1);
        ask->ownerInterface = g_root.m_if;
        ask->ownerObject = g_root.m_object;
        return 0;
    }
    if (message == CORE_RECIVE_EVENT) {
        const auto* e = reinterpret_cast<const ZQEvent*>(p1);
        // Both the text and the code have to match, so other events do not disturb the count.
        if (QByteArray(e->text) == ZQ_UNDO_EVENT && e->code == ZQ_UNDO_EVENT_CODE)
            ++g_events;
        return 0;
    }
    if (message == CORE_UNDO_START) {
        // Copied and stored before g_restore runs, because g_restore may send CORE_UNDO_STOP,
        // which removes the record while this call is still in progress.
        const coreUndoStart start = *reinterpret_cast<const coreUndoStart*>(p1);
        g_starts.push_back(start);
        if (g_restore)
            g_restore(start);
    }
    return 0;
}

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// Copies the bytes out by offset, which works whatever alignment the field has inside the struct.
// The 255 units are 254 characters and the terminator.
QString nameOf(const coreUndoData& d)
{
    char16_t units[255];
    std::memcpy(
        units, reinterpret_cast<const unsigned char*>(&d) + offsetof(coreUndoData, name), sizeof(units));
    return QString::fromUtf16(units);
}
} // namespace

// The undo list of the core, run by a fixture owner module that writes and reads its memos
// through the core's serializer messages.
class tst_UndoList : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CCore> m_core;
    // Borrowed from the core's module list, so it must not be used after m_core is reset.
    CConnectedModule* m_module = nullptr;
    // Interface pointer of the owner. Records are opened with it, and it is also half of the root
    // pairs in the tests.
    void* m_ownerIf = nullptr;

    int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ::SendMessage(m_core.get(), message, p1, p2);
    }
    // Returns the object field as it stands after the message, so whatever the core put there is
    // what the caller keeps. The three strings are copied without a length check and have to fit
    // their fields.
    void* registerInterface(void* object, const char* type, const char* provider, const char* name)
    {
        coreAddInterface r {};
        std::strcpy(r.type, type);
        std::strcpy(r.provider, provider);
        std::strcpy(r.name, name);
        r.module = m_module;
        r.object = object;
        send(CORE_ADD_INTERFACE, P(&r));
        return r.object;
    }
    // The order matters: the module is loaded and given the send function, then the probe is
    // installed, and then the interfaces are registered, so calls that reach the module find the
    // probe in place. With mainWindow false the core has no main window to ask for a root.
    void start(bool mainWindow)
    {
        m_core = std::make_unique<CCore>();
        m_core->modules().AddModule(QStringLiteral(ZQ_FIXTURE_DIR "/libFixtureAlpha.so"), nullptr);
        QCOMPARE(m_core->modules().GetCount(), 1);
        m_module = m_core->modules().module(0);
        m_core->InicModuleFunction(&::SendMessage);
        // Calls the module directly, past the core, and passes the probe's address as an integer.
        // cleanup() sends 0 the same way to take it out.
        m_module->receiveFunction()(nullptr, FIXTURE_SET_PROBE, reinterpret_cast<ZQ_WPARAM>(&probe), 0);
        if (mainWindow)
            registerInterface(&g_window, "MAINWINDOW", "QUORVEL", "quorvelMainWindow");
        m_ownerIf = registerInterface(&g_owner, "Windowcomponent", "QUORVEL", "UndoOwner");
        m_core->CreateInterface(0, nullptr);
        coreSubscribeEvents s {};
        std::strcpy(s.name, ZQ_UNDO_EVENT);
        s.subscriberInterface = m_ownerIf;
        s.subscriberObject = &g_owner;
        // Sets all bits of the mask.
        s.mask = -1;
        send(CORE_EVENT_SUBSCRIBE, P(&s));
    }
    // Opens a record and writes `text` into its main memo and each extra memo.
    coreCreateUndo open(const QString& name, const QString& text, int extra = 0, void* object = &g_owner)
    {
        coreCreateUndo u;
        // With everything zero, a record that the core did not open is recognised by its null
        // pointer, and count and entries are then empty as well.
        std::memset(&u, 0, sizeof(u));
        std::u16string units = name.toStdU16String();
        units.resize(std::min<size_t>(units.size(), 300));
        std::vector<char16_t> buffer(units.begin(), units.end());
        buffer.push_back(0);
        // The copy is limited to the field. A short name brings its terminator along; a name
        // longer than the field fills it to the end without one.
        std::memcpy(reinterpret_cast<unsigned char*>(&u) + offsetof(coreCreateUndo, name), buffer.data(),
            std::min(sizeof(u.name), buffer.size() * 2));
        u.ownerInterface = m_ownerIf;
        u.ownerObject = object;
        send(CORE_CREATE_UNDO_START, P(&u), extra);
        if (u.record) {
            writeMemo(u.serializer, text);
            // Runs to the count the core returned and not to the requested number: a request for
            // -2 gives 0 entries.
            for (int i = 0; i < u.count; ++i) {
                // Written through the pointer the core returned, so the core sees these owners
                // without a further message; roundTripRestoresTheMemos checks that they come back.
                u.entries[i].m_if = m_ownerIf;
                u.entries[i].m_object = &g_owner;
                // The index makes the extra memos distinguishable: "old state" becomes "old
                // state0" in the first.
                writeMemo(u.entries[i].serializer, text + QString::number(i));
            }
        }
        return u;
    }
    void writeMemo(void* serializer, const QString& text)
    {
        CXMLWorkData memo(m_core.get(), serializer, "Memo", &::SendMessage);
        memo.writeString("Text", text);
        memo.writeParameters();
    }
    QString readMemo(void* serializer)
    {
        CXMLWorkData memo(m_core.get(), serializer, "Memo", &::SendMessage);
        // The default tells a memo without the text from one whose text is empty.
        return memo.readString("Text", QStringLiteral("<none>"));
    }
    int count()
    {
        // Starts at -1, so an unanswered message cannot pass for an empty list.
        int32_t n = -1;
        send(CORE_GET_UNDO_COUNT, P(&n));
        return n;
    }
    coreUndoData top()
    {
        coreUndoData d;
        // The core leaves the struct alone when the list is empty, so the caller then gets a null
        // record and an empty name.
        std::memset(&d, 0, sizeof(d));
        send(CORE_GET_UNDO_TOP, P(&d));
        return d;
    }
    // Ends the restore from within the callback, so the record is already gone when CORE_DO_UNDO
    // returns.
    void finishOnRestore()
    {
        g_restore = [this](const coreUndoStart& s) { send(CORE_UNDO_STOP, P(s.record)); };
    }

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize("en_US"); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void init()
    {
        g_events = 0;
        g_root = CORE_OBJECT_SYSTEM { nullptr, nullptr };
        g_restore = nullptr;
        g_starts.clear();
        start(true);
    }

    // The probe is taken out first, while the module is still loaded. After that nothing sent
    // during the core's destruction can reach g_restore, whose lambda may refer to locals of the
    // finished test.
    void cleanup()
    {
        m_module->receiveFunction()(nullptr, FIXTURE_SET_PROBE, 0, 0);
        m_core.reset();
        g_restore = nullptr;
    }

    void roundTripRestoresTheMemos()
    {
        const coreCreateUndo u = open(QStringLiteral("Delete line"), QStringLiteral("old state"), 1);
        QVERIFY(u.record);
        QVERIFY(m_core->undo().UnodIsInProcess());
        // Opening a record announces nothing; the event comes when it is closed.
        QCOMPARE(g_events, 0);
        QCOMPARE(send(CORE_CREATE_UNDO_STOP, P(u.record)), 0);
        QCOMPARE(g_events, 1);
        QVERIFY(!m_core->undo().UnodIsInProcess());
        QCOMPARE(count(), 1);
        QCOMPARE(nameOf(top()), QStringLiteral("Delete line"));

        QString main, extra;
        bool restoringSeen = false;
        g_restore = [&](const coreUndoStart& s) {
            main = readMemo(s.serializer);
            // A failed check in here leaves the lambda and not the test. The texts are therefore
            // carried out in locals and compared after the undo.
            QCOMPARE(s.count, 1);
            QCOMPARE(s.entries[0].m_object, static_cast<void*>(&g_owner));
            extra = readMemo(s.entries[0].serializer);
            // Has to be read before CORE_UNDO_STOP, which ends the restoring state.
            restoringSeen = m_core->undo().UnodIsInProcess();
            send(CORE_UNDO_STOP, P(s.record));
        };
        QCOMPARE(send(CORE_DO_UNDO), 0);
        QCOMPARE(int(g_starts.size()), 1);
        QCOMPARE(g_starts[0].record, u.record);
        QCOMPARE(g_starts[0].ownerObject, static_cast<void*>(&g_owner));
        QCOMPARE(main, QStringLiteral("old state"));
        QCOMPARE(extra, QStringLiteral("old state0"));
        QVERIFY(restoringSeen);
        QCOMPARE(count(), 0);
        QCOMPARE(g_events, 2);
        // The record is gone: a second stop for it changes nothing.
        QCOMPARE(send(CORE_UNDO_STOP, P(u.record)), 0);
        QCOMPARE(g_events, 2);
    }

    void newestRecordIsUndoneFirst()
    {
        // Both records are open at the same time, and each is closed through its own handle.
        const coreCreateUndo a = open(QStringLiteral("A"), QStringLiteral("a"));
        const coreCreateUndo b = open(QStringLiteral("B"), QStringLiteral("b"));
        send(CORE_CREATE_UNDO_STOP, P(a.record));
        send(CORE_CREATE_UNDO_STOP, P(b.record));
        coreUndoData list[3];
        // The count works both ways: it goes in as the capacity of the array, 3, and comes back as
        // the number of entries filled, 2.
        coreUndoList request { 3, list };
        send(CORE_GET_UNDO_LIST, P(&request));
        QCOMPARE(request.count, 2);
        QCOMPARE(nameOf(list[0]), QStringLiteral("B"));
        QCOMPARE(nameOf(list[1]), QStringLiteral("A"));
        QCOMPARE(list[1].record, a.record);

        // No g_restore is set in this test, so B stays in the restoring state until the explicit
        // stop below.
        send(CORE_DO_UNDO);
        QCOMPARE(int(g_starts.size()), 1);
        QCOMPARE(g_starts[0].record, b.record);
        // Until the owner reports the end, the restoring record blocks further undos.
        send(CORE_DO_UNDO);
        QCOMPARE(int(g_starts.size()), 1);
        send(CORE_UNDO_STOP, P(b.record));
        QCOMPARE(count(), 1);
        QCOMPARE(top().record, a.record);
    }

    void recordingRecordBlocksUndo()
    {
        const coreCreateUndo a = open(QStringLiteral("A"), QStringLiteral("a"));
        send(CORE_CREATE_UNDO_STOP, P(a.record));
        // B is never closed. Although A beneath it is complete, undo must not skip B to reach it.
        // If A were started after all, finishOnRestore() would remove it and the count would show
        // 1.
        open(QStringLiteral("B"), QStringLiteral("b"));
        finishOnRestore();
        QCOMPARE(send(CORE_DO_UNDO), 0);
        QVERIFY(g_starts.empty());
        QCOMPARE(count(), 2);
    }

    void emptyListUndoesNothing()
    {
        QCOMPARE(send(CORE_DO_UNDO), 0);
        QVERIFY(g_starts.empty());
        coreUndoData d;
        // The fill pattern reveals a write: the first byte is still 0x5a if the core left the
        // struct alone.
        std::memset(&d, 0x5a, sizeof(d));
        send(CORE_GET_UNDO_TOP, P(&d));
        QCOMPARE(uint8_t(reinterpret_cast<unsigned char*>(&d)[0]), uint8_t(0x5a));
    }

    void listStopsAtTheCapacity()
    {
        for (int i = 0; i < 5; ++i)
            send(CORE_CREATE_UNDO_STOP, P(open(QString::number(i), QStringLiteral("x")).record));
        // Five records are named "0" to "4" and there is room for one, so the newest, "4", is the
        // one returned.
        coreUndoData one[1];
        coreUndoList request { 1, one };
        send(CORE_GET_UNDO_LIST, P(&request));
        QCOMPARE(request.count, 1);
        QCOMPARE(nameOf(one[0]), QStringLiteral("4"));
        // Without an array the request is ignored, and its count stays at the 9 that went in.
        coreUndoList none { 9, nullptr };
        send(CORE_GET_UNDO_LIST, P(&none));
        QCOMPARE(none.count, 9);
        QCOMPARE(count(), 5);
    }

    void unknownHandleChangesNothing()
    {
        const coreCreateUndo a = open(QStringLiteral("A"), QStringLiteral("a"));
        send(CORE_CREATE_UNDO_STOP, P(a.record));
        const int events = g_events;
        // An address the core never handed out stands for an unknown handle. Both messages still
        // return 0.
        int stranger = 0;
        QCOMPARE(send(CORE_UNDO_STOP, P(&stranger)), 0);
        QCOMPARE(send(CORE_CREATE_UNDO_STOP, P(&stranger)), 0);
        QCOMPARE(g_events, events);
        QCOMPARE(count(), 1);
    }

    void eraseForRootTakesOnlyThatRoot()
    {
        int chart1 = 0, chart2 = 0;
        // Set before the record is opened, since the core learns the root by asking the probe.
        g_root = CORE_OBJECT_SYSTEM { m_ownerIf, &chart1 };
        send(CORE_CREATE_UNDO_STOP, P(open(QStringLiteral("on chart 1"), QStringLiteral("x")).record));
        g_root = CORE_OBJECT_SYSTEM { m_ownerIf, &chart2 };
        const coreCreateUndo kept = open(QStringLiteral("on chart 2"), QStringLiteral("x"));
        send(CORE_CREATE_UNDO_STOP, P(kept.record));
        g_root = CORE_OBJECT_SYSTEM { m_ownerIf, &chart1 };
        send(CORE_CREATE_UNDO_STOP, P(open(QStringLiteral("on chart 1 again"), QStringLiteral("x")).record));
        QCOMPARE(count(), 3);

        const int events = g_events;
        CORE_OBJECT_SYSTEM root { m_ownerIf, &chart1 };
        QCOMPARE(send(CORE_ERASE_UNDO_FOR_ROOT, P(&root)), 0);
        QCOMPARE(count(), 1);
        QCOMPARE(top().record, kept.record);
        // Two records were removed, but the change is announced once.
        QCOMPARE(g_events, events + 1);

        int nobody = 0;
        CORE_OBJECT_SYSTEM unknown { m_ownerIf, &nobody };
        send(CORE_ERASE_UNDO_FOR_ROOT, P(&unknown));
        QCOMPARE(count(), 1);
        // A root without records removes nothing and is announced all the same.
        QCOMPARE(g_events, events + 2);

        send(CORE_RELEASE_UNDO_LIST);
        QCOMPARE(count(), 0);
        QCOMPARE(g_events, events + 3);
    }

    // The second column is the number of entries expected; a negative request counts as none.
    void extraMemos_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("entries");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -2 << 0;
        QTest::newRow("three") << 3 << 3;
    }

    void extraMemos()
    {
        QFETCH(int, extra);
        QFETCH(int, entries);
        const coreCreateUndo u = open(QStringLiteral("A"), QStringLiteral("a"), extra);
        QCOMPARE(u.count, entries);
        QCOMPARE(u.entries == nullptr, entries == 0);
        // A set drops duplicates, so three extra memos must give four different serializers, the
        // main one included.
        std::set<void*> handles { u.serializer };
        for (int i = 0; i < u.count; ++i)
            handles.insert(u.entries[i].serializer);
        QCOMPARE(int(handles.size()), entries + 1);
        send(CORE_CREATE_UNDO_STOP, P(u.record));
        std::vector<QString> texts;
        // Collects the texts in entry order, which must match the order of writing: a0, a1, a2.
        g_restore = [&](const coreUndoStart& s) {
            for (int i = 0; i < s.count; ++i)
                texts.push_back(readMemo(s.entries[i].serializer));
            send(CORE_UNDO_STOP, P(s.record));
        };
        send(CORE_DO_UNDO);
        QCOMPARE(int(texts.size()), entries);
        for (int i = 0; i < entries; ++i)
            QCOMPARE(texts[size_t(i)], QStringLiteral("a") + QString::number(i));
    }

    void refreshSkipsTheRecordBeingRestored()
    {
        int replacement = 0;
        const coreCreateUndo a = open(QStringLiteral("A"), QStringLiteral("a"));
        const coreCreateUndo b = open(QStringLiteral("B"), QStringLiteral("b"));
        send(CORE_CREATE_UNDO_STOP, P(a.record));
        send(CORE_CREATE_UNDO_STOP, P(b.record));
        // The refresh is sent while B is being restored and names the old owner pair and its
        // replacement. No stop follows, so B is still in the list when the owners are compared.
        g_restore = [&](const coreUndoStart& s) {
            coreUndoRefresh r { s.record, { m_ownerIf, &g_owner }, { m_ownerIf, &replacement } };
            send(CORE_UNDO_REFRESH, P(&r));
        };
        send(CORE_DO_UNDO);
        coreUndoData list[2];
        coreUndoList request { 2, list };
        send(CORE_GET_UNDO_LIST, P(&request));
        QCOMPARE(list[0].ownerObject, static_cast<void*>(&g_owner));
        QCOMPARE(list[1].ownerObject, static_cast<void*>(&replacement));
        send(CORE_UNDO_STOP, P(b.record));
        // Cleared so that the undo of A does not send another refresh.
        g_restore = nullptr;
        send(CORE_DO_UNDO);
        QCOMPARE(g_starts.back().ownerObject, static_cast<void*>(&replacement));
    }

    // A record that fails to close is dropped without an event. If it stayed in the recording
    // state it would block the undo of A, as recordingRecordBlocksUndo shows.
    void failedClosingFreesTheList()
    {
        const coreCreateUndo a = open(QStringLiteral("A"), QStringLiteral("small"));
        send(CORE_CREATE_UNDO_STOP, P(a.record));
        // Lowered after A is closed, so the limit affects B alone, whose text of 200 characters
        // exceeds 64 bytes.
        m_core->undo().setMemoLimit(64);
        const coreCreateUndo big = open(QStringLiteral("B"), QString(200, QLatin1Char('b')));
        const int events = g_events;
        QCOMPARE(send(CORE_CREATE_UNDO_STOP, P(big.record)), 1);
        QCOMPARE(count(), 1);
        QCOMPARE(g_events, events);
        finishOnRestore();
        send(CORE_DO_UNDO);
        QCOMPARE(int(g_starts.size()), 1);
        QCOMPARE(g_starts[0].record, a.record);
        QCOMPARE(count(), 0);
    }

    void longNamesAreCut()
    {
        const coreCreateUndo u = open(QString(300, QLatin1Char('n')), QStringLiteral("x"));
        send(CORE_CREATE_UNDO_STOP, P(u.record));
        QCOMPARE(nameOf(top()), QString(254, QLatin1Char('n')));
    }

    void copiedMemoOwnsItsBytes()
    {
        CUndoMemoXml source;
        source.ShiftMemo(4, 64);
        std::memcpy(source.data(), "abcd", 4);
        CUndoMemoXml copy;
        copy.CopyMemo(source, 64);
        QCOMPARE(copy.length(), 4);
        QVERIFY(copy.data() != source.data());
        // The copy must still read "abcd" after this change, which it could not if the two shared
        // a buffer.
        source.data()[0] = 'z';
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(copy.data()), 4), QByteArray("abcd"));

        // An empty source empties the copy; a source over the limit fails and leaves it empty.
        copy.CopyMemo(CUndoMemoXml(), 64);
        QCOMPARE(copy.length(), 0);
        QVERIFY(!copy.data());
        // Filled again first, so that the empty result below comes from the failed copy and not
        // from the empty source before it.
        copy.CopyMemo(source, 64);
        try {
            copy.CopyMemo(source, 3);
            QFAIL("no failure over the limit");
        } catch (const UndoException& e) {
            QCOMPARE(QByteArray(e.what()), QByteArray("Undo error <CUndoMemoXml::CopyMemo>"));
        }
        QCOMPARE(copy.length(), 0);
    }

    void withoutMainWindowNothingIsAnnounced()
    {
        // Replaces the core that init() built. The owner still subscribes to the events, so a
        // count of 0 is due to the absent main window, while the record itself is kept.
        cleanup();
        start(false);
        const coreCreateUndo u = open(QStringLiteral("A"), QStringLiteral("a"));
        send(CORE_CREATE_UNDO_STOP, P(u.record));
        QCOMPARE(count(), 1);
        QCOMPARE(g_events, 0);
    }
};

QTEST_MAIN(tst_UndoList)
#include "tst_undolist.moc"
