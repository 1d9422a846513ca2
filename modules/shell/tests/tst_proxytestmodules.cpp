// The proxy test of the settings window with the real link, dealing and news modules in a core
// of this process, through a real tinyproxy on 127.0.0.1 that tunnels to one server port only:
// each module's reachable server reads "Ok", the others "Wrong", the last module's rows on top.

#include "api/mainwindowmessages.h"
#include "core/host/ccore.h"
#include "net/tests/tinyproxy.h"
#include "shellformtest.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/serverconfig.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QMainWindow>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The top modal dialog's form, once one other than `below` shows.
QQuickWidget* ModalForm(QWidget* below = nullptr)
{
    // Up to 500 waits of 10 ms, about five seconds, then null. The dialog passed as below is
    // skipped, because it stays the active modal widget until the next one opens over it.
    for (int i = 0; i < 500; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != below)
            if (auto* form = modal->findChild<QQuickWidget*>())
                return form;
        QTest::qWait(10);
    }
    return nullptr;
}

} // namespace

// The test starts from the main window's shortcut and works through two nested dialogs. Each
// dialog blocks the call that opened it, so the work for a dialog is queued on a timer before the
// step that opens it.
class tst_ProxyTestModules : public QObject
{
    Q_OBJECT

private:
    // Holds the home folder and the configuration for this run. It is declared first, so it is
    // destroyed, and its folder removed, after the core is gone.
    QTemporaryDir m_prefix;
    // Only listens. The test sends nothing back on its connections, so being reachable through the
    // proxy is enough for a server to read "Ok".
    QTcpServer m_server;
    TinyProxy m_proxy;
    std::unique_ptr<ZqTest::InProcessCore> m_core;

    QMainWindow* MainWindow() const
    {
        // The window comes back through the pointer passed in the message. It stays null when
        // nothing fills it in, and the cast then returns null too.
        QWidget* window = nullptr;
        ::SendMessage(m_core->get()->mainWindowInterface(), MWI_GET_WINDOW_HANDLE,
            reinterpret_cast<ZQ_WPARAM>(&window), 0);
        return qobject_cast<QMainWindow*>(window);
    }

private slots:
    void initTestCase()
    {
        // Set before the core loads, so that whatever looks up the home folder later stays inside
        // the temporary one.
        qputenv("HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("home"))));
        // Port 0 lets the system choose a free port, so parallel runs do not collide.
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        const QString reached = QString::number(m_server.serverPort());
        const QString refused = QString::number(UnusedPort());
        // The proxy may tunnel to the listening port only, so the refused port fails on two
        // counts: nobody listens there and the proxy does not allow it.
        const QString failure = m_proxy.Start(m_server.serverPort(), QString());
        if (!failure.isEmpty())
            QSKIP(qPrintable(failure));
        const QString etc = m_prefix.filePath(QStringLiteral("etc"));
        QVERIFY(QDir().mkpath(etc));
        // %1 is the reachable port and %2 the refused one. Each module gets one of both: real time
        // and history for the link module, data and dealer for dealing, first and second for news.
        QVERIFY(ZqTest::WriteFile(etc + QStringLiteral("/transport.cfg"),
            QStringLiteral(
                "<File><Address_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                "<History><First Address=\"127.0.0.1\" Port=\"%2\"/></History></Address_ZqV1>"
                "<MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/></MFReal>"
                "<News_Server><First Address=\"127.0.0.1\" Port=\"%1\"/>"
                "<Second Address=\"127.0.0.1\" Port=\"%2\"/></News_Server></File>")
                .arg(reached, refused)
                .toUtf8()));
        m_core = std::make_unique<ZqTest::InProcessCore>();
        m_core->SetDataPrefix(m_prefix.path());
        // The order of the modules decides the order of the rows: news is loaded last, so it is
        // asked last and its rows end up on top.
        QCOMPARE(m_core->Load({ QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_LINK_MODULE),
                     QStringLiteral(ZQ_DEALDESK_MODULE), QStringLiteral(ZQ_NEWS_MODULE) }),
            0);
        m_core->StartObjects();
        QVERIFY(m_core->StartMainWindow());
        QVERIFY(MainWindow());
        QVERIFY(QTest::qWaitForWindowExposed(MainWindow()));
    }

    void cleanupTestCase() { m_core.reset(); }

    void everyModuleTestsItsServers()
    {
        // The locals are filled by the two timer lambdas below through references. QTRY_VERIFY on
        // done keeps this function running until the outer one has finished.
        QStringList rows;
        QString state;
        int progress = -1;
        bool done = false;
        // Queued before the shortcut is pressed, because the settings dialog may hold the key
        // press until it closes.
        QTimer::singleShot(0, [&] {
            QQuickWidget* settings = ModalForm();
            if (!settings)
                return;
            QWidget* settingsDialog = QApplication::activeModalWidget();
            QQuickItem* root = settings->rootObject();
            for (int i = 0; i < 100 && !root->property("ready").toBool(); ++i)
                QTest::qWait(10);
            ShellTest::ClickItem(
                settings, ShellTest::FindItem(root, QStringLiteral("useProxy")), QPointF(8, 8));
            ShellTest::TypeInto(settings, ShellTest::FindItem(root, QStringLiteral("proxyAddress")),
                QStringLiteral("127.0.0.1"));
            ShellTest::TypeInto(settings, ShellTest::FindItem(root, QStringLiteral("proxyPort")),
                QString::number(m_proxy.port));
            ShellTest::TypeInto(
                settings, ShellTest::FindItem(root, QStringLiteral("proxyTestTime")), QStringLiteral("2"));
            // The settings dialog is still open when this runs, so it is passed along for
            // ModalForm to skip. Without it the settings form would be taken for the test form.
            QTimer::singleShot(0, [&, settingsDialog] {
                QQuickWidget* test = ModalForm(settingsDialog);
                if (!test)
                    return;
                QQuickItem* shown = ShellTest::FindItem(test->rootObject(), QStringLiteral("proxyState"));
                auto* results = qobject_cast<QAbstractItemModel*>(
                    test->rootContext()->contextProperty(QStringLiteral("listModelProxy")).value<QObject*>());
                // Waits until the progress reads 100, for at most about 30 seconds. The real
                // modules make real connections, each with the two seconds typed above.
                for (int i = 0; i < 3000 && results->property("percentFromModule").toInt() < 100; ++i)
                    QTest::qWait(10);
                QTest::qWait(20);
                state = shown->property("text").toString();
                progress = results->property("percentFromModule").toInt();
                // Role 33 gives the server's name and role 35 its result, put together as the
                // comparisons below expect.
                for (int row = 0; row < results->rowCount(); ++row)
                    rows << results->data(results->index(row, 0), 33).toString() + QLatin1Char(' ')
                            + results->data(results->index(row, 0), 35).toString();
                ShellTest::ClickItem(test, ShellTest::FindItem(test->rootObject(), QStringLiteral("close")));
            });
            // Returns only after the inner lambda has closed the test form, so the click on
            // closeWithoutSaving below reaches the settings form.
            ShellTest::ClickItem(settings, ShellTest::FindItem(root, QStringLiteral("testProxy")));
            ShellTest::ClickItem(settings, ShellTest::FindItem(root, QStringLiteral("closeWithoutSaving")));
            done = true;
        });
        QApplication::setActiveWindow(MainWindow());
        // Ctrl and comma is the main window's shortcut for the settings dialog.
        QTest::keyClick(MainWindow(), Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(done);
        QCOMPARE(state, QStringLiteral("Ok"));
        QCOMPARE(progress, 100);
        // The news module registered last: its two servers come first.
        QCOMPARE(rows.mid(0, 2), QStringList({ "Data real server Wrong", "Data real server Ok" }));
        // Looked up by name rather than by position, and the message lists all rows when it is not
        // there.
        QVERIFY2(rows.contains(QStringLiteral("Dealer real server Wrong")), qPrintable(rows.join(", ")));
        // The link module was asked first, so its rows are the last two, with the history server
        // above the real time one.
        QCOMPARE(rows.mid(rows.size() - 2), QStringList({ "Hist data server Wrong", "Real data server Ok" }));
    }
};

QTEST_MAIN(tst_ProxyTestModules)
#include "tst_proxytestmodules.moc"
