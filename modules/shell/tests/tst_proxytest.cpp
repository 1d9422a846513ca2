// The proxy test from the settings window's proxy page, against a real tinyproxy on 127.0.0.1,
// on the kit's fake core with three modules that answer it as the link, dealing and news
// modules do.

#include "api/coremessages.h"
#include "api/mainwindowmessages.h"
#include "common/text/fixedcopy.h"
#include "framework/module/moduleexports.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/settings/proxy/formtestproxy.h"
#include "modules/shell/settings/proxy/item.h"
#include "modules/shell/settings/proxy/listproxyanswer.h"
#include "modules/shell/settings/settingsmodel.h"
#include "modules/shell/settings/settingswindow.h"
#include "net/tests/tinyproxy.h"
#include "shellformtest.h"
#include "shelltexts.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

ZQ_DECLARE_MODULE(ShellModule)

namespace {

// What the proxy test form showed once it finished.
struct Outcome
{
    // Stays false when no form appeared within the wait, which the test reads as a failure.
    bool shown = false;
    // Starts at the failing value: the test expects false, so a form that was never looked at
    // cannot pass.
    bool closableBefore = true;
    QString name;
    QString state;
    // One "server result" text per row, top row first, so the order of the list is checked too.
    QStringList rows;
    // Every value the list signalled after the watch connected, in order.
    QList<int> progress;
};

} // namespace

// The proxy and the three module peers are set up once and shared by all rows, while the settings
// window is new for each row. A click on the Test button runs the whole proxy test before it
// returns, so Watch has to be armed first.
class tst_ProxyTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the window: members are destroyed in reverse order, so a window left over by
    // a failed check goes before the core.
    ZqTest::FakeCore m_core;
    ShellTexts m_texts;
    TinyProxy m_proxy;
    // Empty when tinyproxy started. Otherwise it holds the reason, and the rows that need the
    // proxy are skipped with it instead of failing.
    QString m_proxyError;
    std::unique_ptr<Gui::SettingsWindow> m_window;
    // One entry for each request a module answered, in the order they were asked, as "name
    // user:password seconds".
    QList<QByteArray> m_asked;

    // A module that tests its servers: one row per server, the result as the test asks.
    void AddServerModule(const char* type, const char* name, QStringList servers)
    {
        void* peer = m_core.addPeer(type, "QUORVEL", name);
        // The lambda outlives this call. It holds its own copy of the server list but only the
        // pointer to the name, so the name has to be a string literal or live as long as the core.
        m_core.answer(peer, MWI_TEST_PROXY, [this, servers, name](ZQ_WPARAM p1, ZQ_LPARAM) {
            // The request carries a pointer to the caller's record. The peer reads the credentials
            // from it and writes its rows into the same record.
            auto* test = reinterpret_cast<mwiTesProxy*>(p1);
            m_asked << QByteArray(name) + ' ' + QByteArray(test->user) + ':' + QByteArray(test->password)
                    + ' ' + QByteArray::number(test->timeout);
            test->count = int32_t(servers.size());
            for (int i = 0; i < servers.size(); ++i) {
                Common::CopyFixed(test->entries[i].label, servers[i].toLatin1().constData());
                Common::CopyFixed(test->entries[i].host, "127.0.0.1");
                // 0 for the first server and 1 for the second, so a module with two servers gives
                // one "Ok" and one "Wrong" row and a module with one server gives "Ok".
                test->entries[i].result = i % 2;
            }
            return 0;
        });
    }
    QQuickItem* Item(const char* name)
    {
        return ShellTest::FindItem(m_window->rootObject(), QString::fromLatin1(name));
    }
    void Click(QQuickItem* item, QPointF at = QPointF(-1, -1))
    {
        ShellTest::ClickItem(m_window.get(), item, at);
    }
    void Type(const char* input, const QString& text)
    {
        ShellTest::TypeInto(m_window.get(), Item(input), text);
    }
    // Watches the test form that the Test button opens, and closes it once the test finished.
    void Watch(Outcome* outcome)
    {
        // The zero timer only queues the work. It fires from the event loop that runs while the
        // form is up, inside the caller's click, so the outcome has to live until that click
        // returns.
        QTimer::singleShot(0, [outcome] {
            Gui::FormTestProxy* form = nullptr;
            // Up to 300 waits of 10 ms, about three seconds. If the form does not come, the lambda
            // returns and shown stays false.
            for (int i = 0; i < 300 && !form; ++i) {
                if (QWidget* modal = QApplication::activeModalWidget())
                    form = modal->findChild<Gui::FormTestProxy*>();
                if (!form)
                    QTest::qWait(10);
            }
            if (!form)
                return;
            outcome->shown = true;
            // Read before the first wait of this lambda that follows the form's discovery, while
            // the test is still under way.
            outcome->closableBefore = form->IsCanBeClosed();
            // The form is the context object, so the connection ends with it and the lambda cannot
            // run on a form that is gone.
            QObject::connect(form->Results(), &ProxyConnectModel::ListProxyAnswer::percentFromModuleChanged,
                form, [outcome, form] { outcome->progress << form->Results()->percentFromModule(); });
            // Closing while the test runs does nothing.
            form->CloseForm();
            // About 30 seconds at most. The waits run the event loop, which the test needs to go
            // on.
            for (int i = 0; i < 3000 && !form->IsCanBeClosed(); ++i)
                QTest::qWait(10);
            // One more short turn of the event loop, so that the texts shown in the form catch up
            // with the final state before they are read.
            QTest::qWait(20);
            outcome->name = ShellTest::FindItem(form->rootObject(), QStringLiteral("proxyName"))
                                ->property("text")
                                .toString();
            outcome->state = ShellTest::FindItem(form->rootObject(), QStringLiteral("proxyState"))
                                 ->property("text")
                                 .toString();
            for (int row = 0; row < form->Results()->rowCount(); ++row) {
                const ProxyConnectModel::Item* item = form->Results()->item(row);
                outcome->rows << item->nameServer() + QLatin1Char(' ') + item->result();
            }
            // The test is finished now, so this call does close the form, and the click that
            // opened it can return.
            form->CloseForm();
        });
    }

private slots:
    void initTestCase()
    {
        // Installed before the module starts, so texts translated during the start already go
        // through it.
        QCoreApplication::installTranslator(&m_texts);
        // A stock proxy that takes a login and tunnels only to one port (not to itself).
        m_proxyError = m_proxy.Start(443, QStringLiteral("trader s3cret"));
        // The modules are expected to be asked in the order they are added here, while their rows
        // show in reverse, because each new row goes on top.
        AddServerModule("CANDLE", "CANDLE_QUORVEL", { "Quote server", "History server" });
        AddServerModule("DEALING", "VantorDealingQuorvel", { "Data real server", "Dealer real server" });
        AddServerModule("Windowcomponent", "zqNewsVantor", { "News server" });
        // Messages the core sends to an object of the module go through the module's own exported
        // entry point, as they do for a loaded module.
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        // Last, because the peers and the receiver have to be in place when the module starts.
        QVERIFY(m_core.start<ShellModule>());
    }

    void cleanupTestCase()
    {
        // The window goes before the module it belongs to is stopped.
        m_window.reset();
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        // Objects handed to deleteLater are deleted here, as no event loop runs afterwards to do
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void init() { m_asked.clear(); }

    void fromTheProxyPage_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("progress");
        // News is asked last, so its row is on top. Dealing comes next with its second server
        // (result 1, "Wrong") above its first (0, "Ok"), and the candle rows are at the bottom.
        // The progress has four equal steps of 25: the proxy itself and the three modules.
        QTest::newRow("good proxy") << "s3cret" << false << "Ok"
                                    << QStringList { "News server Ok", "Dealer real server Wrong",
                                           "Data real server Ok", "History server Wrong", "Quote server Ok" }
                                    << QList<int> { 25, 50, 75, 100 };
        // The proxy refuses the login, so no module is asked, no row appears and the progress goes
        // straight to 100.
        QTest::newRow("wrong password") << "guess" << false << "Wrong" << QStringList() << QList<int> { 100 };
        QTest::newRow("closed port") << "s3cret" << true << "Wrong" << QStringList() << QList<int> { 100 };
    }

    // The page's shown texts go to the test; the proxy's answer decides whether the modules are
    // asked, each in turn, with the plain credentials and the test time.
    void fromTheProxyPage()
    {
        if (!m_proxyError.isEmpty())
            QSKIP(qPrintable(m_proxyError));
        QFETCH(QString, password);
        QFETCH(bool, closedPort);
        QFETCH(QString, state);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, progress);
        m_window = std::make_unique<Gui::SettingsWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::setActiveWindow(m_window.get());
        QTRY_VERIFY(m_window->rootObject()->property("ready").toBool());
        Click(Item("useProxy"), QPointF(8, 8));
        // In the closed port row nothing listens at the address, so the proxy never answers at
        // all. The other rows use the port tinyproxy was started on.
        const quint16 port = closedPort ? UnusedPort() : m_proxy.port;
        Type("proxyAddress", QStringLiteral("127.0.0.1"));
        Type("proxyPort", QString::number(port));
        Type("proxyUser", QStringLiteral("trader"));
        Type("proxyPassword", password);
        Type("proxyTestTime", QStringLiteral("3"));
        Outcome outcome;
        // Has to come before the click: the click does not return until the form is closed, and
        // the watcher is what closes it.
        Watch(&outcome);
        Click(Item("testProxy"));
        QVERIFY(outcome.shown);
        QVERIFY(!outcome.closableBefore);
        QCOMPARE(outcome.name, QStringLiteral("127.0.0.1:%1").arg(port));
        QCOMPARE(outcome.state, state);
        QCOMPARE(outcome.rows, rows);
        // Only the tail is compared, because the list may signal other values before the first
        // finished step. For the good proxy the last four values have to be 25, 50, 75 and 100.
        QCOMPARE(outcome.progress.mid(outcome.progress.size() - progress.size()), progress);
        // The 3 is the test time typed above: it has to reach the modules as a number of the same
        // value.
        const QByteArray credentials = "trader:" + password.toLatin1() + " 3";
        QList<QByteArray> asked;
        if (!rows.isEmpty())
            asked << "CANDLE_QUORVEL " + credentials << "VantorDealingQuorvel " + credentials
                  << "zqNewsVantor " + credentials;
        QCOMPARE(m_asked, asked);
        // Nothing of the test is stored.
        QCOMPARE(m_window->GetSettingsModel()->property("proxyPassword").toString(), QString());
        // Closed here so that the next row starts with a new window and untouched fields.
        m_window.reset();
    }

    void resultRows()
    {
        mwiOneTestConnections entry;
        // Clears the record, as only the fields set below matter. The cast to void pointer keeps
        // the compiler from warning about a raw write over a class type.
        std::memset(static_cast<void*>(&entry), 0, sizeof entry);
        Common::CopyFixed(entry.label, "Data real server");
        Common::CopyFixed(entry.host, "dealer.example");
        QString name, address, result;
        // 0 is the only code of the three that reads "Ok". 7 shows that "Wrong" does not depend on
        // the code being exactly 1.
        for (int32_t code : { 0, 1, 7 }) {
            entry.result = code;
            Gui::FormTestProxy::CreateStrResult(entry, name, address, result);
            QCOMPARE(name, QStringLiteral("Data real server"));
            QCOMPARE(address, QStringLiteral("dealer.example"));
            QCOMPARE(result, code == 0 ? QStringLiteral("Ok") : QStringLiteral("Wrong"));
        }
        // Any answer of the proxy but a refusal of the credentials shows it there.
        QVERIFY(Gui::FormTestProxy::IsReachable(200));
        // A proxy that forbids the tunnel has still answered. This matters here, as the stock
        // proxy above tunnels to a single port and may turn the test's own target down.
        QVERIFY(Gui::FormTestProxy::IsReachable(403));
        QVERIFY(!Gui::FormTestProxy::IsReachable(407));
        QVERIFY(!Gui::FormTestProxy::IsReachable(401));
        // 0 is no HTTP status: it stands for a proxy that gave no answer.
        QVERIFY(!Gui::FormTestProxy::IsReachable(0));
    }
};

QTEST_MAIN(tst_ProxyTest)
#include "tst_proxytest.moc"
