// The element highlight store and the shared highlight manager on the kit's fake core: groups per
// account and level, presses and their messages, the element kinds, the file per account and
// the login and game-mode events.

#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "framework/highlight/basehighlightmanager.h"
#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/highlight/highlightproperties.h"
#include "framework/module/moduleexports.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <memory>

namespace {

// The smallest module the highlight classes can be built on: it answers 0 to everything and has no
// behaviour of its own, so what a test sees comes from the store or the manager.
class HighlightTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("HighlightTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

// The shared manager with the level left to the test.
class Manager : public zq_common::BaseHighlightManager
{
public:
    using zq_common::BaseHighlightManager::BaseHighlightManager;
    void ChangeLevel(int level) override { GetProperties()->OnChangeLevel(level); }
};

// The same value as MSG_PROVIDER_LOAD_MSG, written out as a number, so renumbering the constant
// makes the request tests fail instead of moving along with it.
constexpr unsigned kLoadMessage = 7522;

// Evaluates an expression with the external xmllint tool. Only standard output is read, so a
// malformed file or expression gives an empty string, just as string() does for a missing
// attribute. Expected values should therefore not be empty.
QString XPath(const QString& file, const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, file });
    // Also false when the tool could not be started. The marker text then shows up in the failed
    // comparison, where an empty string would look like a missing node.
    if (!lint.waitForFinished(10000))
        return QStringLiteral("<xmllint did not finish>");
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

} // namespace

ZQ_DECLARE_MODULE(HighlightTestModule)

class tst_HighlightStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Only the address matters: it is a unique pointer the tests can compare with, and the int
        // behind it has no meaning.
        m_interface = reinterpret_cast<void*>(&m_eventInterface);
        QCOMPARE(GetModule()->InitializeWrap(m_core.send(), m_core.handle(), nullptr), 0);
        // Has to come before a manager is initialised, because its subscriptions carry this
        // pointer as subscriberInterface and incoming events are matched against it.
        GetModule()->SetEventInterface(m_interface);
        // MessageProviderClient::Load passes the address of a local request. The tests look at it
        // after that call has returned, so the fake core has to copy its bytes while the message
        // is being sent.
        m_core.copyRecord(kLoadMessage, sizeof(MsgMessageToLoad));
        m_core.copyRecord(CORE_EVENT_SUBSCRIBE, sizeof(coreSubscribeEvents));
    }
    void init()
    {
        // Without this, a file written for "demo" by one test would still be there for the next
        // one, and the check that the manager writes its file could pass on a leftover.
        QDir(Folder()).removeRecursively();
        m_core.clear();
    }

    // Without an account there is no place to put a group, so AddObject does nothing and AddGroup
    // returns null. The same calls take effect once OnChangeUser has named an account, and stop
    // doing so when it gets an empty name.
    void nothingRegisteredBeforeALogin()
    {
        zq_common::HighlightProperties store(GetModule());
        QPushButton button;
        store.AddObject(QStringLiteral("G"), QStringLiteral("button"), 1, &button, -1, MessageTypeNone);
        QVERIFY(!store.FindGroup(QStringLiteral("G")));
        QVERIFY(!store.IsGroupHighlight(QStringLiteral("G")));
        QVERIFY(store.OnChangeUser(QStringLiteral("demo")));
        store.AddObject(QStringLiteral("G"), QStringLiteral("button"), 1, &button, -1, MessageTypeNone);
        QVERIFY(store.IsGroupHighlight(QStringLiteral("G")));
        // A logout leaves the account's groups but registers nothing more.
        store.OnChangeUser(QString());
        // The group still exists under "demo", but lookups go through the current account, which
        // is now empty.
        QVERIFY(!store.IsGroupHighlight(QStringLiteral("G")));
        QVERIFY(!store.AddGroup(QStringLiteral("H"), 1));
    }

    // A request needs an id, a type and a store. The rows take away one of the three at a time,
    // and each of them leaves zero requests.
    void firstPressRequestsItsMessageOnce_data()
    {
        QTest::addColumn<bool>("withStore");
        QTest::addColumn<int>("messageId");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("requests");
        QTest::newRow("message 157 of type 1") << true << 157 << 1 << 1;
        QTest::newRow("no message id") << true << -1 << 1 << 0;
        QTest::newRow("no message type") << true << 157 << -1 << 0;
        QTest::newRow("no message store") << false << 157 << 1 << 0;
    }
    void firstPressRequestsItsMessageOnce()
    {
        QFETCH(bool, withStore);
        QFETCH(int, messageId);
        QFETCH(int, type);
        QFETCH(int, requests);
        // The peer has to be there before the first press, since the client looks the store up
        // only when it has something to send. Without it Load gives up before calling the send
        // function.
        void* peer = withStore ? m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore") : nullptr;
        {
            // Locals go in reverse order: the spy, the button, then the store. The store thus
            // outlives an element registered with it and has to cope with that.
            zq_common::HighlightProperties store(GetModule());
            store.OnChangeUser(QStringLiteral("demo"));
            QPushButton button;
            store.AddObject(QStringLiteral("G"), QStringLiteral("button"), 1, &button, messageId, type);
            QSignalSpy pressed(&store, &zq_common::HighlightProperties::ItemPressed);
            // Both clicks reach ItemPressed, hence a count of 2, but only the one that turns the
            // item pressed asks for the message, hence a single request for id 157.
            QTest::mouseClick(&button, Qt::LeftButton);
            QTest::mouseClick(&button, Qt::LeftButton);
            QCOMPARE(pressed.count(), 2);
            QVERIFY(!store.IsGroupHighlight(QStringLiteral("G")));
        }
        const auto sent = m_core.take(kLoadMessage);
        QCOMPARE(int(sent.size()), requests);
        if (requests) {
            QCOMPARE(sent.front().object, peer);
            // The packed record: two 4-byte numbers and two 1-byte flags make 10 bytes. With
            // default alignment it would be 12.
            QCOMPARE(sent.front().record.size(), 10);
            const auto request = sent.front().as<MsgMessageToLoad>();
            QCOMPARE(request.type, type);
            QCOMPARE(request.id, messageId);
            QVERIFY(!request.skipPolicy && !request.reload);
            QCOMPARE(int(sent.front().p2), 0);
        }
        // The core is shared by the whole test class, so a store left here would also answer in
        // the "no message store" row and in later tests.
        m_core.removePeers("MessageStoreComponent");
    }

    // "index" is what the item is registered with and "use" is the row or tab the user then picks.
    // The item counts as pressed only when the two agree; buttons have no rows and ignore both.
    void elementsPressTheirItem_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("use");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("button pressed") << "button" << -1 << 0 << true;
        QTest::newRow("combo row 3 of item 3") << "combo" << 3 << 3 << true;
        QTest::newRow("combo row 2 of item 3") << "combo" << 3 << 2 << false;
        // An item for the whole combo box has index -1, which no row can equal, so choosing row 3
        // leaves it unpressed.
        QTest::newRow("combo, whole element") << "combo" << -1 << 3 << false;
        QTest::newRow("tab 2 of item 2") << "tabs" << 2 << 2 << true;
        QTest::newRow("tab 1 of item 2") << "tabs" << 2 << 1 << false;
    }
    void elementsPressTheirItem()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(int, use);
        QFETCH(bool, pressed);
        zq_common::HighlightProperties store(GetModule());
        store.OnChangeUser(QStringLiteral("demo"));
        QPushButton button;
        QComboBox combo;
        QTabBar tabs;
        // Filled before registering: adding the first tab makes it current, which already emits
        // currentChanged. Tab 0 stays current, so the rows use tabs 1 and 2, as setting the
        // current index to 0 again would emit nothing.
        for (int i = 0; i < 4; ++i) {
            combo.addItem(QString::number(i));
            tabs.addTab(QString::number(i));
        }
        QObject* element = kind == QLatin1String("button") ? static_cast<QObject*>(&button)
            : kind == QLatin1String("combo")               ? static_cast<QObject*>(&combo)
                                                           : static_cast<QObject*>(&tabs);
        store.AddObject(QStringLiteral("G"), QStringLiteral("item"), 1,
            zq_common::ObjectWithIndex { element, index }, -1, MessageTypeNone);
        // Registering the same element again keeps one connection.
        store.AddObject(QStringLiteral("G"), QStringLiteral("item"), 1,
            zq_common::ObjectWithIndex { element, index }, -1, MessageTypeNone);
        // Created after both registrations, so it counts only the press below. A doubled
        // connection would show up here as 2 instead of 1.
        QSignalSpy spy(&store, &zq_common::HighlightProperties::ItemPressed);
        // The combo box signal is emitted by hand because activated reports a user's choice and is
        // not sent by setCurrentIndex. The tab bar does signal a change made from code, so there
        // the real call is used.
        if (kind == QLatin1String("button"))
            emit button.pressed();
        else if (kind == QLatin1String("combo"))
            emit combo.activated(use);
        else
            tabs.setCurrentIndex(use);
        QCOMPARE(spy.count(), pressed ? 1 : 0);
        QCOMPARE(
            store.FindGroup(QStringLiteral("G"))->FindItem(QStringLiteral("item"))->IsPressed(), pressed);
        QCOMPARE(store.IsGroupHighlight(QStringLiteral("G")), !pressed);
    }

    // QML elements by their type names; a plain item has no press to follow.
    void qmlElementsPressTheirItem_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("members");
        QTest::addColumn<QByteArray>("use");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("image button") << "ImageButton"
                                      << "signal clicked()" << QByteArray("clicked") << true;
        QTest::newRow("tab button") << "ButtonTab"
                                    << "signal clicked()" << QByteArray("clicked") << true;
        QTest::newRow("indicator button")
            << "SelectIndicatorButton"
            << "signal showMenu(int x, int y)" << QByteArray("showMenu") << true;
        // All three signals are declared, but only rightPartClicked is sent, so the row shows that
        // this part of the button is enough to press the item.
        QTest::newRow("combo button, right part")
            << "IconTextComboButton"
            << "signal clicked(); signal rightPartClicked(); signal pressed()"
            << QByteArray("rightPartClicked") << true;
        // For a type with no rule of its own, the clicked signal has to carry a bool. The next row
        // declares it without the argument, and the item stays unpressed.
        QTest::newRow("other QML type") << "Other"
                                        << "signal clicked(bool checked)" << QByteArray("clicked") << true;
        QTest::newRow("other QML type, wrong signal") << "Other"
                                                      << "signal clicked()" << QByteArray("clicked") << false;
    }
    void qmlElementsPressTheirItem()
    {
        QFETCH(QString, type);
        QFETCH(QString, members);
        QFETCH(QByteArray, use);
        QFETCH(bool, pressed);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // QML derives the class name of the created object from the file name in the URL. The
        // address "qrc:/ImageButton.qml" thus makes a plain Item look like an ImageButton, with no
        // such file needed.
        component.setData(QStringLiteral("import QtQuick\nItem { %1 }").arg(members).toUtf8(),
            QUrl(QStringLiteral("qrc:/%1.qml").arg(type)));
        // An object made by create() belongs to the caller. Declared after the engine and the
        // component, it is destroyed before them; the store, declared later still, goes first, so
        // here the element outlives the store.
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QVERIFY(qobject_cast<QQuickItem*>(item.get()));
        zq_common::HighlightProperties store(GetModule());
        store.OnChangeUser(QStringLiteral("demo"));
        store.AddObject(QStringLiteral("G"), QStringLiteral("qml"), 1, item.get(), -1, MessageTypeNone);
        QSignalSpy spy(&store, &zq_common::HighlightProperties::ItemPressed);
        // A signal can be invoked by name like a method, but the arguments have to match its
        // declaration. That is why showMenu gets two ints and the clicked(bool) variant gets a
        // bool.
        if (use == "showMenu")
            QVERIFY(QMetaObject::invokeMethod(item.get(), use.constData(), Q_ARG(int, 1), Q_ARG(int, 2)));
        else if (members.contains(QLatin1String("bool")))
            QVERIFY(QMetaObject::invokeMethod(item.get(), use.constData(), Q_ARG(bool, true)));
        else
            QVERIFY(QMetaObject::invokeMethod(item.get(), use.constData()));
        QCOMPARE(spy.count(), pressed ? 1 : 0);
    }

    void onlyTheCurrentLevelIsEnabled()
    {
        zq_common::HighlightProperties store(GetModule());
        store.OnChangeUser(QStringLiteral("demo"));
        QPushButton two, four;
        // Level 2 is kept at index 1 and level 4 at index 3. Neither is current yet, as a new
        // store starts at index 0.
        store.AddObject(QStringLiteral("Two"), QStringLiteral("b"), 2, &two, -1, MessageTypeNone);
        store.AddObject(QStringLiteral("Four"), QStringLiteral("b"), 4, &four, -1, MessageTypeNone);
        store.OnChangeLevel(4);
        QCOMPARE(store.LevelIndex(), 3);
        QVERIFY(store.IsGroupHighlight(QStringLiteral("Four")));
        // FindGroup takes no level, so the group of a level that is not current is reached through
        // AddGroup with its level.
        QVERIFY(!store.AddGroup(QStringLiteral("Two"), 2)->IsEnabled());
        store.SetGroupsEnabled(false);
        QVERIFY(!store.IsGroupHighlight(QStringLiteral("Four")));
        // A level change keeps highlighting off until it is switched on again.
        store.OnChangeLevel(2);
        QVERIFY(!store.IsGroupHighlight(QStringLiteral("Two")));
        store.SetGroupsEnabled(true);
        QVERIFY(store.IsGroupHighlight(QStringLiteral("Two")));
        // Levels the store has no room for leave the current one.
        store.OnChangeLevel(0);
        store.OnChangeLevel(9);
        QCOMPARE(store.LevelIndex(), 1);
    }

    void fileKeepsPressesPerAccount()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            QFAIL("xmllint is not installed (package libxml2-utils)");
        // The level attribute in the file is the index, not the level number: level="1" below is
        // what OnChangeLevel(2) selects. Valid values are therefore 0 to 7, and 9 has no slot.
        const QString path = Folder() + QStringLiteral("/demo/HighlightProperties.qvd");
        QVERIFY(QDir().mkpath(Folder() + QStringLiteral("/demo")));
        // What an earlier run left: an item no element registers this time, a level out of range.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(
            "<File><level level=\"1\"><group name=\"Two\" IsHighlight=\"true\">"
            "<item name=\"other\" pressed=\"true\"/></group>"
            "<group name=\"Loaded\" IsHighlight=\"true\"><item name=\"x\" pressed=\"false\"/></group></level>"
            "<level level=\"9\"><group name=\"Far\" IsHighlight=\"true\"/></level></File>");
        old.close();
        {
            zq_common::HighlightProperties store(GetModule());
            // Load runs before an account is chosen, so it cannot depend on the current one. What
            // it read for "demo" becomes visible when OnChangeUser names that account.
            store.Load();
            store.OnChangeUser(QStringLiteral("demo"));
            store.OnChangeLevel(2);
            // Loaded groups count only once an element is registered again.
            QVERIFY(store.FindGroup(QStringLiteral("Loaded")));
            QVERIFY(!store.IsGroupHighlight(QStringLiteral("Loaded")));
            QPushButton two;
            store.AddObject(QStringLiteral("Two"), QStringLiteral("b"), 2, &two, -1, MessageTypeNone);
            QVERIFY(store.IsGroupHighlight(QStringLiteral("Two")));
            // "other" was read as pressed, so "b" is the last item of the group still waiting. Its
            // press ends the group's highlight, which the file has to show as IsHighlight="false".
            emit two.pressed();
            store.Save();
        }
        QCOMPARE(
            XPath(path, QStringLiteral("string(/File/level[@level='1']/group[@name='Two']/@IsHighlight)")),
            QStringLiteral("false"));
        QCOMPARE(XPath(path,
                     QStringLiteral(
                         "string(/File/level[@level='1']/group[@name='Two']/item[@name='b']/@pressed)")),
            QStringLiteral("true"));
        // No element registered "other" in this run, yet its press has to survive saving. Dropping
        // such items would highlight them anew once their element is registered again.
        QCOMPARE(XPath(path,
                     QStringLiteral(
                         "string(/File/level[@level='1']/group[@name='Two']/item[@name='other']/@pressed)")),
            QStringLiteral("true"));
        QCOMPARE(XPath(path, QStringLiteral("count(/File/level[@level='1']/group[@name='Loaded'])")),
            QStringLiteral("1"));
        // The store's eight levels plus the level 9 already in the file: saving leaves in place
        // what the store has no room for.
        QCOMPARE(XPath(path, QStringLiteral("count(/File/level)")), QStringLiteral("9"));
        // Read again, the press holds for the account.
        zq_common::HighlightProperties store(GetModule());
        // A second store on the same file, standing in for the next run. Here "b" comes back as
        // pressed, so registering its button must not light the group again.
        store.Load();
        store.OnChangeUser(QStringLiteral("demo"));
        store.OnChangeLevel(2);
        QPushButton two;
        store.AddObject(QStringLiteral("Two"), QStringLiteral("b"), 2, &two, -1, MessageTypeNone);
        QVERIFY(!store.IsGroupHighlight(QStringLiteral("Two")));
        QVERIFY(store.FindGroup(QStringLiteral("Two"))->FindItem(QStringLiteral("b"))->IsPressed());
    }

    // Each name would lead out of the account's own folder if it were simply appended to the
    // users' folder. Highlighting still works for such accounts, but nothing is written.
    void accountNamesThatAreNoFolderStayInMemory_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("parent folder") << "..";
        QTest::newRow("path") << "a/b";
        QTest::newRow("climbing path") << "../x";
    }
    void accountNamesThatAreNoFolderStayInMemory()
    {
        QFETCH(QString, user);
        zq_common::HighlightProperties store(GetModule());
        store.OnChangeUser(user);
        QPushButton button;
        store.AddObject(QStringLiteral("G"), QStringLiteral("b"), 1, &button, -1, MessageTypeNone);
        QVERIFY(store.IsGroupHighlight(QStringLiteral("G")));
        QVERIFY(store.UserFolder(user).isEmpty());
        store.Save();
        // The checks follow the names: ".." would put the file in the root, "../x" in a folder
        // beside the users' folder, and "a/b" two levels below it.
        QDir root(m_core.root());
        QCOMPARE(root.entryList({ QStringLiteral("*.qvd") }, QDir::Files).size(), 0);
        QVERIFY(!QFile::exists(m_core.root() + QStringLiteral("/x/HighlightProperties.qvd")));
        QVERIFY(!QFile::exists(Folder() + QStringLiteral("/a/b/HighlightProperties.qvd")));
    }

    void managerFollowsLoginsAndGameMode()
    {
        auto manager = std::make_unique<Manager>(GetModule());
        manager->Init();
        const auto subscribed = m_core.take(CORE_EVENT_SUBSCRIBE);
        // Init makes one subscription per event name, in the order of the list below. Each names
        // this module as the receiver, and the mask of -1 has every bit set.
        QCOMPARE(int(subscribed.size()), 3);
        const char* names[] = { "DealingEvent", "Quorvel Game Mode", "Quorvel Competition Mode" };
        for (int i = 0; i < 3; ++i) {
            const auto record = subscribed[size_t(i)].as<coreSubscribeEvents>();
            QCOMPARE(QByteArray(record.name), QByteArray(names[i]));
            QCOMPARE(record.subscriberInterface, m_interface);
            QCOMPARE(record.subscriberObject, static_cast<void*>(GetModule()));
            QCOMPARE(record.mask, -1);
        }
        zq_common::HighlightProperties* store = manager->GetProperties();
        zqdDealAccount account;
        // Clears the whole record, so the name is zero-terminated and no field holds leftover
        // bytes.
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        std::strcpy(account.name, "demo");
        // Addressed to another interface: not this module's event.
        QCOMPARE(manager->ProcessEvent(&Event(ZqDealingAddAccount, &account, sizeof account, nullptr)), 1);
        QCOMPARE(store->User(), QString());
        QCOMPARE(
            manager->ProcessEvent(&Event(ZqDealingAddAccount, &account, sizeof account, m_interface, this)),
            0);
        QCOMPARE(store->User(), QString());
        QCOMPARE(manager->ProcessEvent(&Event(ZqDealingAddAccount, &account, sizeof account)), 0);
        QCOMPARE(store->User(), QStringLiteral("demo"));
        QPushButton button;
        // The manager was given no level, so index 0 is current, and level 1 is the one that maps
        // to it.
        store->AddObject(QStringLiteral("G"), QStringLiteral("b"), 1, &button, -1, MessageTypeNone);
        QVERIFY(manager->IsGroupHighlight(QStringLiteral("G")));
        // Game mode only suspends highlighting: the item stays registered and unpressed, so the
        // group lights up again once the mode is off.
        manager->ProcessEvent(&Event(ZQ_GAME_MODE_ON, nullptr, 0));
        QVERIFY(manager->IsGameMode());
        QVERIFY(!manager->IsGroupHighlight(QStringLiteral("G")));
        manager->ProcessEvent(&Event(ZQ_GAME_MODE_OFF, nullptr, 0));
        QVERIFY(!manager->IsGameMode());
        QVERIFY(manager->IsGroupHighlight(QStringLiteral("G")));
        // A short record names nobody, read no further than it goes.
        manager->ProcessEvent(&Event(ZqDealingAddAccount, &account, int(offsetof(zqdDealAccount, name)) + 2));
        QCOMPARE(store->User(), QStringLiteral("de"));
        // Puts the full name back first, so that the logout that follows names the account that is
        // current.
        manager->ProcessEvent(&Event(ZqDealingAddAccount, &account, sizeof account));
        manager->ProcessEvent(&Event(ZqDealingDelAccount, &account, sizeof account));
        QCOMPARE(store->User(), QString());
        // The manager's end writes what the account registered.
        manager.reset();
        QVERIFY(QFile::exists(Folder() + QStringLiteral("/demo/HighlightProperties.qvd")));
    }

private:
    QString Folder() const { return m_core.folder(ZqFoldUsers); }
    // Fills the one shared event and returns it, so each call overwrites the previous event. That
    // works because ProcessEvent is done with it before the next call.
    ZQEvent& Event(
        int code, void* data, int length, void* receiver = reinterpret_cast<void*>(1), void* object = nullptr)
    {
        std::memset(static_cast<void*>(&m_event), 0, sizeof m_event);
        // The address 1 stands for "not given" and selects the module's own interface. Null cannot
        // play that part, since a test passes it as a real, foreign receiver.
        m_event.receiverInterface = receiver == reinterpret_cast<void*>(1) ? m_interface : receiver;
        m_event.receiverObject = object ? object : static_cast<void*>(GetModule());
        m_event.code = code;
        m_event.length = length;
        m_event.data = data;
        return m_event;
    }

    ZqTest::FakeCore m_core;
    int m_eventInterface = 0;
    void* m_interface = nullptr;
    ZQEvent m_event;
};

QTEST_MAIN(tst_HighlightStore)
#include "tst_highlightstore.moc"
