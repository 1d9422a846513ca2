// The onboarding tips as a module requests them: the catalogue of the platform's factory, the
// tip window requests the message store receives, the "Tips window event" and a tips manager
// that skips what it cannot point at.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "framework/levels/baseeventpropertyprovider.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/moduleexports.h"
#include "framework/tips/basetipsmanager.h"
#include "framework/tips/macfactory.h"
#include "framework/tips/messagelistviewmodel.h"
#include "framework/tips/messageviewmodel.h"
#include "framework/tips/objectwindow.h"
#include "framework/tips/tipswindowclient.h"
#include "framework/tips/tipswindowlist.h"
#include "framework/tips/windowsfactory.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <cstring>

namespace {

// Hands out the same plain provider for levels and for properties and ignores the level number.
// That is enough here, because the tests use the LevelsManager only to set the current level.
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

// The module the clients and managers are built on. Its initialization registers a LevelsManager,
// which managerSkipsWhatItCannotPoint fetches again to change the level before it asks for tips.
class TipsTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("TipsTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override
    {
        SetProvider(
            LevelsManagerType, std::make_shared<levels::LevelsManager>(std::make_shared<Factory>(), 1));
        return 0;
    }
};

// What the store saw of one tip window request, its text read while the sender's buffer lived.
struct Request
{
    MsgStoreTipWindow window;
    QString text;
};

Request Decode(const MsgStoreTipWindow& window)
{
    Request request { window, QString() };
    // textLength counts the terminating zero, so a length of 5 is read as the 4 characters of
    // "Hint". A null text leaves the string empty, and the length is then not used.
    if (window.text)
        request.text = QString::fromUtf16(window.text, window.textLength - 1);
    return request;
}

// The tips of a level, as a module's manager gives them.
class Manager : public MsgGui::BaseTipsManager
{
public:
    using MsgGui::BaseTipsManager::BaseTipsManager;
    std::vector<MsgGui::MessageDesc> tips;
    std::vector<MsgGui::MessageDesc> GetWindowDescList(int level) const override
    {
        levels.push_back(level);
        return tips;
    }
    // Mutable because GetWindowDescList is const yet logs the level of each call; the log shows
    // both how often and for which level the base class asked.
    mutable std::vector<int> levels;
};

// The message for a single tip window. A list of windows travels as 7511 and the count of open
// windows is asked for with 7521, as AddStore answers them.
constexpr unsigned kShow = 7510;

} // namespace

ZQ_DECLARE_MODULE(TipsTestModule)

class tst_TipsClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Only the address counts: eventsByCode puts it in receiverInterface to mark an event as
        // the module's own, and the tests never read the int behind it.
        m_interface = reinterpret_cast<void*>(&m_eventInterface);
        QCOMPARE(GetModule()->InitializeWrap(m_core.send(), m_core.handle(), nullptr), 0);
        GetModule()->SetEventInterface(m_interface);
        // Has the core keep copies of these records, because the sender's own record need not
        // outlive the call. raisesTheTipsEvent reads the copies later through take().
        m_core.copyRecord(CORE_EVENT_SUBSCRIBE, sizeof(coreSubscribeEvents));
        m_core.copyRecord(CORE_EMIT_EVENT, sizeof(ZQEvent), true);
        AddStore();
    }
    // Runs before each test function, while initTestCase runs once. The copy rules and the store's
    // answers set up there must therefore survive clear(), and handles start from 41 again because
    // they derive from the size of m_requests.
    void init()
    {
        m_requests.clear();
        m_core.clear();
    }

    void catalogue_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("key");
        // The expected side as a number: 0 is TopLeft, 1 TopRight, 2 BottomLeft and 3 BottomRight,
        // while 6 is what a description without a tip carries.
        QTest::addColumn<int>("pointer");
        QTest::addColumn<QPoint>("mac");
        // These shifts follow the pointer side: top left stays at (0, 0), top right is (0, -5) and
        // both bottom sides are (0, 1). Tips 0 and 2 are the exceptions, and they are also the two
        // with a nonzero mac shift.
        QTest::addColumn<QPoint>("windows");
        QTest::newRow("activate tips") << 0 << 3 << "ma0332" << 2 << QPoint(13, 1) << QPoint(0, 0);
        QTest::newRow("deal button") << 1 << 1 << "ma0331" << 0 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("client support") << 2 << 2 << "ma0342" << 1 << QPoint(-3, -3) << QPoint(-2, -5);
        QTest::newRow("news tab") << 4 << 1 << "ma0333" << 0 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("news on chart") << 5 << 2 << "ma1202" << 3 << QPoint(0, 0) << QPoint(0, 1);
        QTest::newRow("horizontal line") << 6 << 3 << "ma1201" << 1 << QPoint(0, 0) << QPoint(0, -5);
        QTest::newRow("time frames") << 7 << 4 << "G0230" << 2 << QPoint(0, 0) << QPoint(0, 1);
        QTest::newRow("trade table") << 8 << 1 << "ma0334" << 1 << QPoint(0, 0) << QPoint(0, -5);
        QTest::newRow("other ways") << 9 << 2 << "ma1203" << 3 << QPoint(0, 0) << QPoint(0, 1);
        QTest::newRow("analytics tab") << 10 << 4 << "ma0344" << 0 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("random line") << 11 << 3 << "ma1204" << 1 << QPoint(0, 0) << QPoint(0, -5);
        QTest::newRow("position size") << 12 << 1 << "ma0340" << 0 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("add indicator") << 13 << 2 << "ma0341" << 0 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("switch panel") << 14 << 3 << "G0231" << 2 << QPoint(0, 0) << QPoint(0, 1);
        // The last three rows give values that name no tip. They must still yield a description
        // with its objects and class set, but with number 0, an empty text and no shift.
        QTest::newRow("3 names none") << 3 << 0 << "" << 6 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("past the end") << 15 << 0 << "" << 6 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("negative") << -1 << 0 << "" << 6 << QPoint(0, 0) << QPoint(0, 0);
    }
    void catalogue()
    {
        QFETCH(int, tip);
        QFETCH(int, number);
        QFETCH(QString, key);
        QFETCH(int, pointer);
        QFETCH(QPoint, mac);
        QFETCH(QPoint, windows);
        // Plain QObjects will do although the class says QML item: the description just records
        // the pointers and the class, and the type check belongs to CreateObjectWindow.
        QObject pointed, parent;
        MsgGui::MacFactory macFactory;
        MsgGui::WindowsFactory windowsFactory;
        const std::shared_ptr<MsgGui::TipFactory> platform = MsgGui::TipFactory::CreateFactory();
        // CreateFactory returns a MacFactory, so the third pair expects the mac shifts again. The
        // number, text and pointer must agree across all three factories, as they come from one
        // catalogue.
        const std::pair<MsgGui::TipFactory*, QPoint> factories[]
            = { { &macFactory, mac }, { &windowsFactory, windows }, { platform.get(), mac } };
        for (const auto& [factory, shift] : factories) {
            const MsgGui::MessageDesc desc
                = factory->CreateTip(MsgGui::Tips(tip), &pointed, &parent, QDeclarativeItemClass);
            QCOMPARE(desc.number, number);
            // The fake core translates nothing: the text is the key as the module's tr gives it.
            QCOMPARE(desc.text, key.isEmpty() ? QString() : GetModule()->tr(key.toLatin1().constData()));
            QCOMPARE(int(desc.pointer), pointer);
            QCOMPARE(desc.shift, shift);
            QCOMPARE(desc.pointed, &pointed);
            QCOMPARE(desc.parent, &parent);
            QCOMPARE(int(desc.classType), int(QDeclarativeItemClass));
        }
    }

    void hintText_data()
    {
        QTest::addColumn<QString>("text");
        // The size in UTF-16 units including the terminating zero: the four Cyrillic letters give
        // 4 + 1 = 5, whatever their length in bytes would be. An empty text gives 0 and not 1.
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("abc") << QStringLiteral("abc") << 4;
        QTest::newRow("non-Latin") << QStringLiteral("Курс") << 5;
    }
    void hintText()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        MsgStoreTipWindow window;
        // The pointer, the length 7 and the one-character buffer are set beforehand so that the
        // empty case can show that SetHintMsg touched none of them.
        const char16_t before = u'x';
        window.text = &before;
        window.textLength = 7;
        std::vector<char16_t> buffer { u'q' };
        QCOMPARE(window.SetHintMsg(&text, buffer), size);
        if (!size) {
            QCOMPARE(window.text, &before);
            QCOMPARE(window.textLength, 7);
            QCOMPARE(int(buffer.size()), 1);
            return;
        }
        QCOMPARE(int(buffer.size()), size);
        // The record points into the caller's buffer and owns no text, so the buffer must live,
        // and must not be resized, until the request has been answered.
        QCOMPARE(window.text, buffer.data());
        QCOMPARE(window.textLength, size);
        // The last unit is the terminator, which is what lets fromUtf16 below find the end without
        // being given a length.
        QCOMPARE(int(buffer.back()), 0);
        QCOMPARE(QString::fromUtf16(buffer.data()), text);
    }

    void showWindowSendsOneRequest()
    {
        Msg::TipsWindowClient client(GetModule());
        QObject pointed, view;
        // The store answers with the number of requests so far plus 40, so the first window after
        // init() gets handle 41.
        QCOMPARE(client.ShowWindow(QStringLiteral("Hint"), 4, 260, 200, &pointed, QDeclarativeItemClass,
                     &view, BottomLeft, QPoint(3, -5)),
            reinterpret_cast<void*>(intptr_t(41)));
        QCOMPARE(int(m_requests.size()), 1);
        const Request& r = m_requests.front();
        QCOMPARE(r.text, QStringLiteral("Hint"));
        QCOMPARE(r.window.textLength, 5);
        QCOMPARE(r.window.pointed, static_cast<const void*>(&pointed));
        QCOMPARE(r.window.view, static_cast<const void*>(&view));
        // Pins the number that QDeclarativeItemClass is sent as, so a renumbered enum fails here.
        QCOMPARE(int(r.window.classType), 1);
        QCOMPARE(r.window.width, 260);
        QCOMPARE(r.window.height, 200);
        QCOMPARE(r.window.number, 4);
        QCOMPARE(int(r.window.pointer), int(BottomLeft));
        QCOMPARE(r.window.shiftX, 3);
        QCOMPARE(r.window.shiftY, -5);
        // An empty text leaves the record's text unset.
        client.ShowWindow(QString(), 0, 1, 1, &pointed, QWidgetClass, nullptr, TopLeft, QPoint());
        QVERIFY(!m_requests.back().window.text);
        QCOMPARE(m_requests.back().window.textLength, 0);
        // The 3 is AddStore's fixed answer to message 7521 and does not count the two windows
        // shown above.
        QCOMPARE(client.GetOpenTipsWindowCount(), 3);
    }

    void windowListKeepsItsOrder()
    {
        Msg::TipsWindowClient client(GetModule());
        Msg::TipsWindowList list;
        // An empty list must give no handles and must not trouble the store at all, which the zero
        // count of 7511 shows.
        QVERIFY(client.ShowWindowList(list).empty());
        QCOMPARE(m_core.count(7511), 0);
        QWidget first, second;
        list.AddWindow(QStringLiteral("one"), 1, 10, 20, &first, TopRight, 1, 2);
        list.AddWindow(QStringLiteral("two"), 2, 30, 40, &second, Right, -1, -2);
        QCOMPARE(int(list.GetSize()), 2);
        // The store numbers the windows within one message from 100. Handles 100 and 101 thus show
        // that both windows went in a single 7511 message; two messages would each have begun at
        // 100.
        const std::vector<void*> handles = client.ShowWindowList(list);
        QCOMPARE(int(handles.size()), 2);
        QCOMPARE(handles[0], reinterpret_cast<void*>(intptr_t(100)));
        QCOMPARE(handles[1], reinterpret_cast<void*>(intptr_t(101)));
        QCOMPARE(int(m_requests.size()), 2);
        QCOMPARE(m_requests[0].text, QStringLiteral("one"));
        QCOMPARE(m_requests[0].window.pointed, static_cast<const void*>(&first));
        QCOMPARE(m_requests[1].text, QStringLiteral("two"));
        QCOMPARE(m_requests[1].window.shiftY, -2);
        // AddWindow was given no class, so the record has to state QWidgetClass on its own.
        QCOMPARE(int(m_requests[1].window.classType), int(QWidgetClass));
        list.Clear();
        QCOMPARE(int(list.GetSize()), 0);
    }

    // Without the store nothing answers: no handle, no count, null slots.
    void withoutStoreNothingIsShown()
    {
        // Removes the peer before the client is made, so the client has no chance to find the
        // store earlier and keep it.
        m_core.removePeers("MessageStoreComponent");
        Msg::TipsWindowClient client(GetModule());
        QObject pointed;
        QCOMPARE(client.ShowWindow(
                     QStringLiteral("x"), 1, 1, 1, &pointed, QWidgetClass, nullptr, TopLeft, QPoint()),
            nullptr);
        QCOMPARE(client.GetOpenTipsWindowCount(), 0);
        QVERIFY(m_requests.empty());
        // The store is otherwise added just once, in initTestCase, so it has to come back for the
        // tests that follow. m_store then names the new peer.
        AddStore();
    }

    // The message list as views use it: rows newest first, roles named after the properties.
    void messageListModel()
    {
        Msg::MessageListViewModel list;
        // Watches the model's signals and structure through the adds and deletes below and reports
        // a broken model rule as a failure of this test.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // objectName is declared by QObject itself and precedes the properties of a derived class,
        // so the message's own properties begin at UserRole + 2.
        QCOMPARE(list.roleNames().value(Qt::UserRole + 1), QByteArray("objectName"));
        QCOMPARE(list.roleNames().value(Qt::UserRole + 2), QByteArray("Header"));
        QCOMPARE(list.roleNames().value(Qt::UserRole + 8), QByteArray("read"));
        QCOMPARE(list.roleNames().value(Qt::UserRole + 11), QByteArray("ID"));
        QVERIFY(!list.data(QModelIndex(), Qt::UserRole + 2).isValid());
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1600000000);
        // The three messages share one time and arrive as 5, 9, 7, yet row 0 must hold 9 and row 2
        // must hold 5. The order thus follows the ID and neither the arrival nor the time.
        for (int id : { 5, 9, 7 })
            list.AddMessage(Msg::MessageViewModel(nullptr, id, QStringLiteral("H%1").arg(id),
                QStringLiteral("B"), QStringLiteral("P"), when, ExclamationIcon, 4, id == 7));
        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(list.data(list.index(0), Qt::UserRole + 11).toInt(), 9);
        QCOMPARE(list.data(list.index(2), Qt::UserRole + 2).toString(), QStringLiteral("H5"));
        QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
        // Only message 7 is added as read, which leaves 9 and 5.
        QCOMPARE(list.GetUnreadMessagesCount(), 2);
        list.SetSelectedIndex(1);
        QCOMPARE(list.GetSelectedMessageHeader(), QStringLiteral("H7"));
        // The selection stands on row 1, message 7, while the row above it is deleted; message 7
        // then moves up to row 0.
        list.DeleteMessage(list.GetMessage(9));
        QCOMPARE(list.rowCount(), 2);
        QCOMPARE(list.data(list.index(0), Qt::UserRole + 11).toInt(), 7);
        list.DeleteSelectedMessage();
        QCOMPARE(list.rowCount(), 1);
    }

    void eventsByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("ours");
        // The index of the expected signal in the spies array of eventsByCode, or -1 when no
        // signal may come.
        QTest::addColumn<int>("signal");
        QTest::newRow("show") << 3003 << true << 0;
        QTest::newRow("hide") << 3004 << true << 1;
        QTest::newRow("move") << 3005 << true << 2;
        QTest::newRow("closed") << 3015 << true << 3;
        QTest::newRow("other code") << 3006 << true << -1;
        // Uses the code of the show event, so only the foreign receiver interface can be the
        // reason for silence.
        QTest::newRow("another module") << 3003 << false << -1;
    }
    void eventsByCode()
    {
        QFETCH(int, code);
        QFETCH(bool, ours);
        QFETCH(int, signal);
        Msg::TipsWindowClient client(GetModule());
        QSignalSpy show(&client, &Msg::TipsWindowClient::ShowTipsWindowsSignal);
        QSignalSpy hide(&client, &Msg::TipsWindowClient::HideTipWindowsSignal);
        QSignalSpy move(&client, &Msg::TipsWindowClient::MoveTipWindowsSignal);
        QSignalSpy closed(&client, &Msg::TipsWindowClient::OnHideTipsWindowSignal);
        ZQEvent event;
        std::memset(static_cast<void*>(&event), 0, sizeof event);
        // The event's own address serves as an interface that surely differs from m_interface.
        event.receiverInterface = ours ? m_interface : &event;
        event.receiverObject = GetModule();
        event.code = code;
        client.ProcessEvent(&event);
        // A null event must be ignored, so the counts below still come from the first event alone.
        client.ProcessEvent(nullptr);
        QSignalSpy* spies[] = { &show, &hide, &move, &closed };
        // Checks all four spies and not just the expected one, so a code that raises a second
        // signal fails as well.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(spies[i]->count(), i == signal ? 1 : 0);
    }

    void raisesTheTipsEvent()
    {
        Msg::TipsWindowClient client(GetModule());
        QVERIFY(client.SubscribeEvents());
        const auto subscribed = m_core.take(CORE_EVENT_SUBSCRIBE);
        QCOMPARE(int(subscribed.size()), 1);
        QCOMPARE(
            QByteArray(subscribed.front().as<coreSubscribeEvents>().name), QByteArray("Tips window event"));
        // The manager gets a client of its own, so the hide event comes through the manager and
        // the show event straight from the client above. Both must use the same event, in call
        // order: 3004, then 3003.
        Manager manager(GetModule(), std::make_shared<Msg::TipsWindowClient>(GetModule()));
        QCOMPARE(manager.HideTips(), 0);
        QCOMPARE(client.ShowWindowsEvent(), 0);
        const auto emitted = m_core.take(CORE_EMIT_EVENT);
        QCOMPARE(int(emitted.size()), 2);
        QCOMPARE(emitted[0].as<ZQEvent>().code, 3004);
        QCOMPARE(emitted[1].as<ZQEvent>().code, 3003);
    }

    // Only descriptions whose object is of the stated kind become requests; the level asked for
    // is the module's current one and the size the manager's.
    void managerSkipsWhatItCannotPoint()
    {
        auto client = std::make_shared<Msg::TipsWindowClient>(GetModule());
        Manager manager(GetModule(), client);
        QWidget widget;
        QObject plain;
        // Declared before the component and the item so that it is destroyed after them, since
        // locals go in reverse order and QML objects need their engine.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem {}", QUrl());
        std::unique_ptr<QObject> item(component.create());
        // Stops the test here if Qt Quick did not load, where the later checks would fail for a
        // less obvious reason.
        QVERIFY(qobject_cast<QQuickItem*>(item.get()));
        auto factory = MsgGui::TipFactory::CreateFactory();
        // Of the five descriptions two can be pointed at: the first, a widget taken as a widget,
        // and the last, a QML item taken as one. The others carry a null object, a plain QObject
        // taken as a widget and a widget taken as a QML item.
        manager.tips = { factory->CreateTip(MsgGui::TipTimeFrames, &widget, nullptr, QWidgetClass),
            factory->CreateTip(MsgGui::TipNewsTab, nullptr, nullptr, QWidgetClass),
            factory->CreateTip(MsgGui::TipTradeTable, &plain, nullptr, QWidgetClass),
            factory->CreateTip(MsgGui::TipRandomLine, &widget, nullptr, QDeclarativeItemClass),
            factory->CreateTip(MsgGui::TipAnalyticsTab, item.get(), &widget, QDeclarativeItemClass) };
        manager.SetSize(300, 120);
        // Changed after the manager was built, so the { 3 } below shows that ShowTips reads the
        // level when called and asks for it once.
        GetModule()->GetProvider<levels::LevelsManager>()->ChangeLevel(3);
        manager.ShowTips(nullptr);
        QCOMPARE(manager.levels, std::vector<int>({ 3 }));
        QCOMPARE(int(m_requests.size()), 2);
        QCOMPARE(m_requests[0].window.number, 4);
        // Time frames and analytics tab both have number 4 in the catalogue, so it is the pointed
        // object that tells the two requests apart.
        QCOMPARE(m_requests[0].window.pointed, static_cast<const void*>(&widget));
        QCOMPARE(m_requests[0].window.width, 300);
        QCOMPARE(m_requests[0].window.height, 120);
        QCOMPARE(m_requests[1].window.pointed, static_cast<const void*>(item.get()));
        // The parent given to CreateTip arrives as the view of the request.
        QCOMPARE(m_requests[1].window.view, static_cast<const void*>(&widget));
        QCOMPARE(manager.GetMsgStoreInterface(), m_store);
        QCOMPARE(manager.GetOpenTipsCount(), 3);
    }

    // The geometry adapters: widgets and QML items, each only for its stated class.
    void objectWindows()
    {
        QWidget top;
        top.setGeometry(100, 80, 300, 200);
        // Owned by top, yet deleted by hand further down. A destroyed QObject leaves its parent's
        // child list, so top does not delete it a second time.
        auto* widget = new QWidget(&top);
        widget->setGeometry(12, 34, 56, 78);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The fractions let the checks below tell cutting off from rounding, and the outer item's
        // offset of (3, 4) tells scene coordinates from the item's own.
        component.setData("import QtQuick\nItem { x: 3; y: 4; Item { objectName: \"inner\"; x: 7.9; y: 16.4;"
                          " width: 20.7; height: 9.2 } }",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY(root);
        auto* item = root->findChild<QQuickItem*>(QStringLiteral("inner"));
        QVERIFY(item);
        QObject plain;

        // An empty pointer is due for a null object, for objects that are not of the stated class
        // and for the value 2, which is neither class.
        QVERIFY(!MsgGui::CreateObjectWindow(nullptr, QWidgetClass, nullptr, nullptr));
        QVERIFY(!MsgGui::CreateObjectWindow(&plain, QWidgetClass, nullptr, nullptr));
        QVERIFY(!MsgGui::CreateObjectWindow(item, QWidgetClass, nullptr, nullptr));
        QVERIFY(!MsgGui::CreateObjectWindow(widget, QDeclarativeItemClass, nullptr, nullptr));
        QVERIFY(!MsgGui::CreateObjectWindow(widget, WindowClassType(2), nullptr, nullptr));

        auto forWidget = MsgGui::CreateObjectWindow(widget, QWidgetClass, nullptr, nullptr);
        QVERIFY(forWidget);
        QCOMPARE(QRect(forWidget->x(), forWidget->y(), forWidget->width(), forWidget->height()),
            QRect(12, 34, 56, 78));
        // Compared with the widget's own answer and not with fixed numbers, because the result
        // depends on where the top window is placed.
        QCOMPARE(forWidget->mapToGlobal(QPoint(1, 2)), widget->mapToGlobal(QPoint(1, 2)));

        auto forItem = MsgGui::CreateObjectWindow(item, QDeclarativeItemClass, nullptr, &top);
        QVERIFY(forItem);
        // Sizes and positions are cut to whole numbers and not rounded: 7.9 reads as 7 and 20.7 as
        // 20. The position is relative to the parent item, so the outer (3, 4) does not appear.
        QCOMPARE(QRect(forItem->x(), forItem->y(), forItem->width(), forItem->height()), QRect(7, 16, 20, 9));
        // Scene point (10.9, 20.4) rounds to (11, 20), then goes through the view.
        QCOMPARE(forItem->mapToGlobal(QPoint(0, 0)), top.mapToGlobal(QPoint(11, 20)));
        // A plain QObject is no widget, so the cast in CreateObjectWindow yields a null view, and
        // the scene point comes back without a view's mapping: (1 + 10.9, 20.4) rounds to (12,
        // 20).
        auto noView = MsgGui::CreateObjectWindow(item, QDeclarativeItemClass, nullptr, &plain);
        QCOMPARE(noView->mapToGlobal(QPoint(1, 0)), QPoint(12, 20));

        // A destroyed object answers as none.
        delete widget;
        // Destroying the root takes the inner item with it, so forItem must notice the loss of an
        // object it does not own.
        root.reset();
        QCOMPARE(forWidget->width(), 0);
        QCOMPARE(forWidget->mapToGlobal(QPoint(5, 5)), QPoint());
        QCOMPARE(forItem->x(), 0);
        QCOMPARE(forItem->mapToGlobal(QPoint(5, 5)), QPoint());
    }

private:
    // Adds the message store as a peer of the fake core and sets its answers to the three messages
    // the tips client sends. Each answer writes its result through p2 and returns 0; tests then
    // read what arrived from m_requests.
    void AddStore()
    {
        m_store = m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
        m_core.answer(m_store, kShow, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            // Stored before the handle is computed, so the first request counts itself: 1 + 40 =
            // 41.
            m_requests.push_back(Decode(*reinterpret_cast<const MsgStoreTipWindow*>(p1)));
            *reinterpret_cast<void**>(p2) = reinterpret_cast<void*>(intptr_t(m_requests.size()) + 40);
            return 0;
        });
        m_core.answer(m_store, 7511, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            const auto* list = reinterpret_cast<const MsgStoreTipWindowList*>(p1);
            // The list record is const, but its handles pointer leads to the sender's own slots,
            // which take one handle for each window in list order.
            auto* handles = reinterpret_cast<const MsgStoreHandleList*>(p2)->handles;
            for (int i = 0; i < list->count; ++i) {
                // Windows of a list land in the same vector as single ones, so tests count and
                // read both in the same way.
                m_requests.push_back(Decode(list->windows[i]));
                handles[i] = reinterpret_cast<void*>(intptr_t(100 + i));
            }
            return 0;
        });
        m_core.answer(m_store, 7521, [](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<int32_t*>(p2) = 3;
            return 0;
        });
    }

    ZqTest::FakeCore m_core;
    int m_eventInterface = 0;
    void* m_interface = nullptr;
    // The peer added last; managerSkipsWhatItCannotPoint expects the manager to find this very
    // pointer.
    void* m_store = nullptr;
    // The windows received since init() last emptied it, in order of arrival.
    std::vector<Request> m_requests;
};

// The tests create widgets, which need the QApplication that this macro sets up when Qt Widgets is
// in use.
QTEST_MAIN(tst_TipsClient)
#include "tst_tipsclient.moc"
