/*
 * Drives the shell module through its exported entry points on a fake core and checks what it
 * reports, stores and sends. QtTest runs the slots in the order of their declaration, and they
 * share one module instance: the descriptor is read before Initialize, the next slot brings the
 * module up, and the last one stops it. The accounts tests hand a session record to the accounts
 * object, call it and then read the messages the fake core recorded. The property tests mostly
 * build their providers directly, apart from the running module.
 */
#include "api/brandingmessages.h"
#include "api/brandingrecords.h"
#include "api/configmessages.h"
#include "api/configrecords.h"
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/mainwindowrecords.h"
#include "framework/module/moduleexports.h"
#include "gui/qml/baseqmlform.h"
#include "modules/shell/desks/mariganetoolbar.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/properties/levelproperties.h"
#include "modules/shell/properties/mainmainpropertyproviderfactory.h"
#include "modules/shell/properties/mainmoduleproperties.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cstring>

ZQ_DECLARE_MODULE(ShellModule)

Q_DECLARE_METATYPE(std::function<int(dealing::Accounts&)>)

// The shell's classes on the kit's fake core: its descriptor, its property providers and its
// accounts object against a dealing peer.
class tst_ShellClasses : public QObject
{
    Q_OBJECT

private:
    ZqTest::FakeCore m_core;
    void* m_dealing = nullptr;
    // Stands for a session: its address is put into the account record and must come back in the
    // messages.
    char m_session = 0;
    // Counts the requests for the company type and is also the answer to them, so the value kept
    // tells which request it came from.
    int m_companyRequests = 0;

    // A UTF-16 text at a byte offset of a branding record.
    static void text(void* record, size_t offset, const char16_t* value)
    {
        std::memcpy(
            static_cast<char*>(record) + offset, value, std::char_traits<char16_t>::length(value) * 2);
    }

    ShellModule& Shell() { return *ShellModule::Instance(); }
    // A session record in which only the account type varies. Everything not set here is zero.
    zqdDealAccount Account(int32_t type)
    {
        zqdDealAccount account;
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        account.dealingInterface = m_dealing;
        account.account = &m_session;
        std::strcpy(account.name, "demo");
        account.type = type;
        return account;
    }

private slots:
    // Has to stay the first slot: the descriptor must be available while the module has no core
    // yet.
    void descriptorBeforeInitialize()
    {
        MODULE_INFO info;
        // Filled with a non-zero pattern, so a field the module leaves unwritten, or a text it
        // does not terminate, shows up in the comparisons.
        std::memset(&info, 0x77, sizeof info);
        QCOMPARE(::GetModuleInfo(&info), 0);
        QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.Main GUI module"));
        QCOMPARE(QByteArray(info.description), QByteArray("Main window module"));
        QCOMPARE(info.majorVersion, 2);
        QCOMPARE(info.middleVersion, 4);
        QCOMPARE(info.minorVersion, 2);
        QCOMPARE(info.coreInterfaceVersion, 2);
        QCOMPARE(info.buildNumber, 91);
        QCOMPARE(QByteArray(info.translationZone), QByteArray("CTranslateMainGui"));
    }

    void initialize()
    {
        // The peer is added before the module starts, since its handle is expected in the accounts
        // object right after the start.
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        // The module is brought up in three steps: Initialize gives it the core, then the
        // interface is created, then it is started. Later slots repeat only the last step.
        QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
        QCOMPARE(::ReceiveMessage(nullptr, CORE_CREATE_INTERFACE, 0, 0), 0);
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MODULE, 0, 0), 0);
        QCOMPARE(Shell().GetAccounts().GetDealingHandle(), m_dealing);
        QCOMPARE(Shell().GetProgramName(), QStringLiteral("Solvane"));
        QVERIFY(Shell().GetMainSettingsPath().endsWith(QLatin1String("/mainWindow.cfg")));
    }

    void formsTakeTheProductShortName()
    {
        // Lets messages from the fake core reach the module's entry point, as the form is built
        // outside the module and still has to get the product name.
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        m_core.answer(CORE_GET_CUSTOMIZE_NAME, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* branding = reinterpret_cast<csmNameCompany*>(p1);
            // Eight units are the seven letters of the name and its closing zero.
            std::memcpy(branding->productName, u"Solvane", 8 * sizeof(char16_t));
            return 0;
        });
        Gui::BaseQmlForm form(nullptr);
        QCOMPARE(form.GetFormTitle(), QStringLiteral("Solvane"));
    }

    void brandingAndProgramName_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("program");
        QTest::newRow("a current configuration") << true << QStringLiteral("Solvane Pro 2.4.2");
        // With no current configuration the title is empty, but the space and the version still
        // follow, so the name starts with a space.
        QTest::newRow("none current") << false << QStringLiteral(" 2.4.2");
    }
    void brandingAndProgramName()
    {
        QFETCH(bool, current);
        QFETCH(QString, program);
        // Reset for each data row, so that both starts count from one.
        m_companyRequests = 0;
        m_core.answer(CORE_GET_TYPE_COMPANY, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            reinterpret_cast<csmTypeCompany*>(p1)->typeCompany = ++m_companyRequests;
            return 0;
        });
        m_core.answer(CORE_GET_CUSTOMIZE_SITE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            void* site = reinterpret_cast<void*>(p1);
            // The three site links sit at fixed byte offsets of one record, and the fourth link
            // comes from another record. Different texts show that each getter reads its own
            // place.
            text(site, 0, u"https://site");
            text(site, 15356, u"https://chat");
            text(site, 41980, u"https://pulse");
            return 0;
        });
        m_core.answer(CORE_GET_ACCOUNT_INFO, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            text(reinterpret_cast<void*>(p1), 10240, u"https://mt4");
            return 0;
        });
        // Two configurations are announced, so the list that follows has a valid second entry to
        // write to.
        m_core.answer(CORE_GET_CONFIG_COUNT, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int32_t*>(p1) = 2;
            return 0;
        });
        m_core.answer(CORE_GET_CONFIG_LIST, [current](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* list = reinterpret_cast<coreGetAllConfig*>(p1);
            // The second entry carries the flag and the title, so the module has to look past the
            // first one to find the current configuration.
            list->list[1].current = current ? 1 : 0;
            std::strcpy(list->list[1].title, "Solvane Pro");
            return 0;
        });
        // Starting again makes the module fetch everything through the answers given above.
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MODULE, 0, 0), 0);
        QCOMPARE(Shell().GetProgramName(), program);
        QCOMPARE(Shell().SiteAddressLink(), QStringLiteral("https://site"));
        QCOMPARE(Shell().ChatSupportLink(), QStringLiteral("https://chat"));
        QCOMPARE(Shell().GetMarketPulseLink(), QStringLiteral("https://pulse"));
        QCOMPARE(Shell().GetOpenMetatraderLink(), QStringLiteral("https://mt4"));
        // Nothing was written at this link's place, and an untouched field must read as an empty
        // text.
        QCOMPARE(Shell().SiteSupportMailLink(), QString());
        // The settings window reads the second of the two requests.
        QCOMPARE(Shell().GetCompanyType(), 2);
    }

    void reinitializeReplacesOnlyThePropertyManager()
    {
        // The three providers are noted before the message so that the objects themselves can be
        // compared afterwards, not their contents.
        auto properties = Shell().GetProvider(CModule::PropertyManagerType);
        auto translation = Shell().GetProvider(CModule::TranslateManagerType);
        auto instruments = Shell().GetProvider(CModule::InstrumentsStorageType);
        QCOMPARE(::ReceiveMessage(nullptr, MWI_REINITIALIZE, 0, 0), 0);
        QVERIFY(Shell().GetProvider(CModule::PropertyManagerType) != properties);
        QCOMPARE(Shell().GetProvider(CModule::TranslateManagerType), translation);
        QCOMPARE(Shell().GetProvider(CModule::InstrumentsStorageType), instruments);
    }

    void levelMatrix_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("offered");
        // One string per id, one character per level from 1 to 5. "01111" for id 0 means not
        // offered on level 1 but on 2 to 5; "00001" for id 6 means on level 5 only.
        const char* matrix[7] = { "01111", "11111", "11111", "11111", "00111", "00111", "00001" };
        // Gives 35 rows. Levels count from 1 and characters from 0, hence the level - 1.
        for (int id = 0; id < 7; ++id)
            for (int level = 1; level <= 5; ++level)
                QTest::addRow("level %d, id %d", level, id) << level << id << (matrix[id][level - 1] == '1');
    }
    void levelMatrix()
    {
        QFETCH(int, level);
        QFETCH(int, id);
        QFETCH(bool, offered);
        auto provider = mainshell::MainPropertyProviderFactory().CreateLevelsProvider(level);
        QVERIFY(provider);
        // The fallback is the opposite of the expected value, so a property missing from the
        // provider fails instead of passing by chance.
        QCOMPARE(provider->GetProperties().GetProperty<bool>(0, id, !offered), offered);
    }

    void levelsOutsideTheRange()
    {
        // 0 and 6 are the neighbours of the valid range 1 to 5. Outside it the factory returns
        // null, so a caller with an unchecked level has to test for that.
        for (int level : { 0, 6, -1 })
            QVERIFY(!mainshell::MainPropertyProviderFactory().CreateLevelsProvider(level));
    }

    void defaults_data()
    {
        // Chooses between the two factories: true for the main properties, false for the module's.
        QTest::addColumn<bool>("main");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("module 6/0") << false << 6 << 0 << QVariant(false);
        QTest::newRow("module pop-ups") << false << 2 << 2 << QVariant(true);
        // Four rows, ids 1 to 4 of group 8, which all default to true.
        for (int id = 1; id <= 4; ++id)
            QTest::addRow("module 8/%d", id) << false << 8 << id << QVariant(true);
        QTest::newRow("use proxy") << true << 5 << 4 << QVariant(false);
        QTest::newRow("address") << true << 5 << 5 << QVariant(QString());
        QTest::newRow("port") << true << 5 << 6 << QVariant(3128);
        QTest::newRow("user") << true << 5 << 7 << QVariant(QString());
        QTest::newRow("password") << true << 5 << 8 << QVariant(QString());
        QTest::newRow("test time") << true << 5 << 9 << QVariant(10);
        QTest::newRow("remember login") << true << 0 << 2 << QVariant(true);
    }
    void defaults()
    {
        QFETCH(bool, main);
        QFETCH(int, group);
        QFETCH(int, id);
        QFETCH(QVariant, value);
        auto provider = main ? mainshell::MainMainPropertyProviderFactory().CreatePropertyProvider()
                             : mainshell::MainPropertyProviderFactory().CreatePropertyProvider();
        const levels::PropertyContainer& properties = provider->GetProperties();
        // These totals equal the rows the table has for each provider, seven and six. A property
        // added to a provider therefore needs its row here too.
        QCOMPARE(int(properties.GetPropertyList().size()), main ? 7 : 6);
        // GetProperty is a template, so the value's type picks the call. In each branch the
        // fallback differs from the default under test: the negated flag, -1 or "x".
        switch (value.typeId()) {
        case QMetaType::Bool:
            QCOMPARE(properties.GetProperty<bool>(group, id, !value.toBool()), value.toBool());
            break;
        case QMetaType::Int:
            QCOMPARE(properties.GetProperty<int>(group, id, -1), value.toInt());
            break;
        default:
            QCOMPARE(properties.GetProperty<QString>(group, id, QStringLiteral("x")), value.toString());
        }
    }

    void proxyData()
    {
        // The port is not set, so the 3128 expected below is the default showing through.
        mainshell::MainModuleProperties properties;
        properties.GetProperties().SetProperty<bool>(5, 4, true);
        properties.GetProperties().SetProperty<QString>(5, 5, QStringLiteral("10.0.0.1"));
        properties.GetProperties().SetProperty<QString>(5, 7, QStringLiteral("dXNlcg=="));
        properties.GetProperties().SetProperty<QString>(5, 8, QStringLiteral("cGFzcw=="));
        mwiProxyState state;
        // A visible pattern instead of zeros: it shows that the host and user texts are terminated
        // and that the spare bytes are left alone.
        std::memset(&state, 0x41, sizeof state);
        // With false the user name comes out as stored, still in base64. With true, further down,
        // both it and the password come out as plain text.
        properties.GetProxyData(&state, false);
        QCOMPARE(state.use, 1);
        QCOMPARE(QByteArray(state.host), QByteArray("10.0.0.1"));
        QCOMPARE(state.port, 3128);
        QCOMPARE(QByteArray(state.user), QByteArray("dXNlcg=="));
        QCOMPARE(state.spare[0], char(0x41));
        properties.GetProxyData(&state, true);
        QCOMPARE(QByteArray(state.user), QByteArray("user"));
        QCOMPARE(QByteArray(state.password), QByteArray("pass"));
    }

    void accountKinds_data()
    {
        // The account's type and the kind the shell makes of it are different numberings: types 0
        // and 1 swap places, 2 and 3 stay, and 5 becomes 4.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::newRow("real") << 0 << 1;
        QTest::newRow("type 1") << 1 << 0;
        QTest::newRow("type 2") << 2 << 2;
        QTest::newRow("type 3") << 3 << 3;
        QTest::newRow("temporary") << 5 << 4;
    }
    void accountKinds()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        dealing::Accounts& accounts = Shell().GetAccounts();
        const zqdDealAccount account = Account(type);
        accounts.ReceiveMessage(ZqDealingAddAccount, &account);
        QCOMPARE(accounts.GetKind(), kind);
        QVERIFY(accounts.IsDealingLoggined());
        QCOMPARE(accounts.IsRealAccount(), type == 0);
        // Drops what the login sent, so that the count below belongs to CanChangeDeposit alone.
        m_core.clear();
        // Kind 0 may change its deposit without asking the dealing module.
        QCOMPARE(accounts.CanChangeDeposit(), kind == 0);
        // For the other kinds the dealing module is asked exactly once. The test sets no answer to
        // that question, and the deposit is then expected to stay closed.
        QCOMPARE(m_core.count(ZQDEALING_IS_TEMPORARY_ACCOUNT, m_dealing), kind == 0 ? 0 : 1);
        accounts.ReceiveMessage(ZqDealingDelAccount, &account);
        QVERIFY(!accounts.IsDealingLoggined());
        // Logged out gives the same kind as a temporary account, so the kind alone does not tell
        // whether there is a session.
        QCOMPARE(accounts.GetKind(), 4);
    }

    void sessionWords_data()
    {
        // The call itself is a column, so one test body serves all the methods. The lambdas turn
        // the bool results into int to share a single signature.
        QTest::addColumn<std::function<int(dealing::Accounts&)>>("call");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("operation"); // -1: p1 is the session itself
        QTest::newRow("busy") << std::function<int(dealing::Accounts&)>(
            [](dealing::Accounts& a) { return int(a.IsDealingBusy()); })
                              << int(ZQDEALING_IS_BUSY) << -1;
        QTest::newRow("temporary") << std::function<int(dealing::Accounts&)>(
            [](dealing::Accounts& a) { return int(a.IsTemporaryAccount()); })
                                   << int(ZQDEALING_IS_TEMPORARY_ACCOUNT) << -1;
        QTest::newRow("login registration") << std::function<int(dealing::Accounts&)>(
            [](dealing::Accounts& a) { return int(a.NeedInLoginRegistration(3)); })
                                            << int(ZQDEALING_DELAY_SWITCH_LEVEL) << -1;
        QTest::newRow("logout dialog") << std::function<int(dealing::Accounts&)>(
            [](dealing::Accounts& a) { return a.ShowDealingLogoutDialog(); })
                                       << int(ZQDEALING_CLOSE_ACCOUNT) << -1;
        // This row and the next send the same message. Only the operation tells them apart: 1
        // closes a position and 0 opens a deal.
        QTest::newRow("close position") << std::function<int(dealing::Accounts&)>(
            [](dealing::Accounts& a) { return a.ShowClosePositionWindow(); })
                                        << int(ZQDEALING_SET_POSITION) << 1;
        QTest::newRow("deal") << std::function<int(dealing::Accounts&)>(
            [](dealing::Accounts& a) { return a.ShowDealPositionWindow(); })
                              << int(ZQDEALING_SET_POSITION) << 0;
        QTest::newRow("wizard") << std::function<int(dealing::Accounts&)>(
            [](dealing::Accounts& a) { return a.ShowWizardWindow(); })
                                << int(ZQDEALING_SET_POSITION_WIZARD) << 3;
        QTest::newRow("change position") << std::function<int(dealing::Accounts&)>(
            [](dealing::Accounts& a) { return a.ShowChangePositionWindow(); })
                                         << int(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW) << 0;
        QTest::newRow("limits") << std::function<int(dealing::Accounts&)>(
            [](dealing::Accounts& a) { return a.ShowLimitWindow(); })
                                << int(ZQDEALING_SET_ORDER) << 0;
    }
    void sessionWords()
    {
        QFETCH(std::function<int(dealing::Accounts&)>, call);
        QFETCH(int, message);
        QFETCH(int, operation);
        dealing::Accounts& accounts = Shell().GetAccounts();
        const zqdDealAccount account = Account(0);
        accounts.ReceiveMessage(ZqDealingAddAccount, &account);
        // For these messages p1 points to a record that need not outlive the call. The fake core
        // is told its size beforehand, so it can keep a copy to read afterwards. Orders use a
        // different record from the position messages.
        if (operation >= 0)
            m_core.copyRecord(unsigned(message),
                message == int(ZQDEALING_SET_ORDER) ? sizeof(zqdChangeOrder) : sizeof(zqdChangePos));
        // Removes the messages of the login but keeps the copying arranged above.
        m_core.clear();
        call(accounts);
        const auto sent = m_core.take(unsigned(message));
        // Exactly one message, so a method that sent its request twice would fail.
        QCOMPARE(int(sent.size()), 1);
        QCOMPARE(sent[0].object, m_dealing);
        // A negative operation marks the calls that pass the bare session. The others pass a
        // record, which must name the dealing module, the session and the operation.
        if (operation < 0) {
            QCOMPARE(reinterpret_cast<void*>(sent[0].p1), static_cast<void*>(&m_session));
        } else if (message == int(ZQDEALING_SET_ORDER)) {
            const auto order = sent[0].as<zqdChangeOrder>();
            QCOMPARE(order.dealingInterface, m_dealing);
            QCOMPARE(order.session, static_cast<void*>(&m_session));
            QCOMPARE(order.operation, operation);
        } else {
            const auto change = sent[0].as<zqdChangePos>();
            QCOMPARE(change.dealingInterface, m_dealing);
            QCOMPARE(change.session, static_cast<void*>(&m_session));
            QCOMPARE(change.operation, operation);
        }
        // The accounts object is shared with the slots that follow, and the next one requires that
        // nobody is logged in.
        accounts.ReceiveMessage(ZqDealingDelAccount, &account);
    }

    void withoutSessionTheBoxShows()
    {
        dealing::Accounts& accounts = Shell().GetAccounts();
        QVERIFY(!accounts.IsDealingLoggined());
        QString shown;
        // Queued before the call, because ShowLimitWindow does not return while its box is open.
        // The timer fires in the box's own event loop, notes the text and closes it.
        QTimer::singleShot(0, [&shown] {
            // If the active modal widget is not a message box, nothing is noted and the comparison
            // of the text fails.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        m_core.clear();
        QCOMPARE(accounts.ShowLimitWindow(), 0);
        // This program installs no translator, so the box shows the text's key.
        QCOMPARE(shown, QStringLiteral("Main0002"));
        QCOMPARE(m_core.count(ZQDEALING_SET_ORDER), 0);
    }

    // The mode names the component being added, tells its listeners, and un-maximizes the
    // frames of the window's desks whichever way it goes.
    void addingComponentMode()
    {
        Gui::MainWindow window;
        // The desk becomes the window's central widget and the tool bar is a child of the desk, so
        // all of them go with the window at the end of the test.
        auto* desk = new QWidget(&window);
        window.setCentralWidget(desk);
        auto* toolBar = new Marigane::MariganeToolBar(nullptr, desk);
        QSignalSpy spy(&window, &Gui::MainWindow::AddingComponentMode);
        // Only its address is used: the window has to give back the pointer it was given.
        int component = 0;

        // Maximized first, so that the unchecked button afterwards is the mode's doing and not the
        // initial state.
        toolBar->SetMaximizeButtonState(true);
        window.RunAddingComponentMode(&component);
        QVERIFY(window.IsAddingComponentMode());
        QCOMPARE(window.GetInterfaceAddingComponent(), static_cast<void*>(&component));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toBool(), true);
        QVERIFY(!toolBar->GetMaximizeButton()->isChecked());

        // Set again, since entering the mode has just cleared it and leaving has to be shown to
        // clear it too.
        toolBar->SetMaximizeButtonState(true);
        window.ResetAddingComponentMode();
        QVERIFY(!window.IsAddingComponentMode());
        QVERIFY(!window.GetInterfaceAddingComponent());
        // One signal for each direction, two in all. The argument says whether the mode was
        // entered or left.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toBool(), false);
        QVERIFY(!toolBar->GetMaximizeButton()->isChecked());
    }

    // QtTest calls this after the last test, even when tests have failed, so the module is stopped
    // before the fake core is destroyed.
    void cleanupTestCase() { ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0); }
};

QTEST_MAIN(tst_ShellClasses)
#include "tst_shellclasses.moc"
