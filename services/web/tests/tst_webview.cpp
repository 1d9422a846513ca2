/*
 * Tests the web view item in a real QML form against servers on the local machine. All tests share
 * the form and the view that initTestCase builds, and Qt Test runs them in the order they are
 * declared, so each starts from the page and settings the one before left: the click test needs
 * the page that loadsAPageOnce opened. Each test creates its signal spies before it acts and so
 * counts only what happens from then on. Graphics are set up in main, since that has to come
 * before the application object.
 */
#include "framework/module/moduleexports.h"
#include "services/web/qmlwebview.h"
#include "testsupport/testmetadata.h"
#ifdef WEB_VIEW_WITHOUT_GPU
#include "core/host/graphicsbackend.h"
#endif

#include <QApplication>
#include <QOpenGLContext>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {
// A module whose handlers do nothing and return 0; it is there to be named in ZQ_DECLARE_MODULE
// below.
class WebTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("WebTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

// A small HTTP server on 127.0.0.1 that records the paths asked for.
class PageServer : public QObject
{
public:
    QStringList requested;

    PageServer()
    {
        // Port 0 lets the system pick a free port, which Url reads back from the server.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // The socket is also the context of the connection, so the lambda goes away with
                // it and never runs for a deleted socket.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path));
    }

private:
    void Answer(QTcpSocket* socket)
    {
        const QByteArray head = socket->readAll();
        // The request line "GET /page HTTP/1.1" split at spaces has "/page" at index 1; value()
        // gives an empty path where there is no such part.
        const QByteArray path = head.split(' ').value(1);
        requested << QString::fromLatin1(path);
        QByteArray body;
        // The page holds one link of each kind the click test needs: a relative web link, a local
        // file, and a command whose text is no valid address. Any other path gets a short page, so
        // a link followed by mistake would load and leave its path in the requested list.
        if (path == "/page")
            body = "<html><head><title>Page</title></head><body><h1>Statement</h1>"
                   "<a id='web' href='/other'>other</a> <a id='local' href='file:///etc/passwd'>local</a>"
                   " <a id='command' href='command://Switch Level 3'>level</a>"
                   "</body></html>";
        else
            body = "<html><body>other</body></html>";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // The bytes still waiting to be written are sent before the connection closes, so the
        // answer arrives whole.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
};

// The object name is what initTestCase searches for, and the anchors give the view the form's full
// size.
const char* const Form = R"(
import QtQuick
import ZqComponent 1.0
Item {
    width: 400; height: 300
    QmlWebView { objectName: "web"; anchors.fill: parent }
}
)";
} // namespace

ZQ_DECLARE_MODULE(WebTestModule)

// The web view item of the QML forms against a local HTTP server.
class tst_WebView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadsAPageOnce();
    void clickedLinksAreReportedNotFollowed();
    void htmlReloadsAndRunsNoScripts();
    void unreachablePageFails();
    void unverifiedCertificateFails();
    void settingsReachTheView();

private:
    QQuickWidget* m_form = nullptr;
    Common::QmlWebView* m_web = nullptr;
    PageServer m_server;
};

void tst_WebView::initTestCase()
{
#ifdef WEB_VIEW_WITHOUT_GPU
    // Nothing loaded before main may have set up the shared context the web engine asks for.
    QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QVERIFY(!QOpenGLContext::globalShareContext());
#endif
    // The type has to be registered before the form is compiled, or its import of ZqComponent is
    // not found.
    Common::QmlWebView::RegisterTypes();
    m_form = new QQuickWidget;
    QQmlComponent component(m_form->engine());
    component.setData(Form, QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // create() also completes the items, so the item's componentComplete has run by the time it
    // returns and the inner view can be checked below.
    m_form->setContent(QUrl(), &component, component.create());
    m_form->resize(400, 300);
    m_form->show();
    m_web = m_form->rootObject()->findChild<Common::QmlWebView*>("web");
    QVERIFY(m_web);
    // Null here would mean that the embedded view document could not be built.
    QVERIFY(m_web->GetWebView());
}

void tst_WebView::cleanupTestCase()
{
    // The form has no parent to delete it; it goes here, while the application object in main
    // still exists.
    delete m_form;
}

void tst_WebView::loadsAPageOnce()
{
    QSignalSpy started(m_web, &Common::QmlWebView::loadStarted);
    QSignalSpy finished(m_web, &Common::QmlWebView::loadFinished);
    QSignalSpy failed(m_web, &Common::QmlWebView::loadFailed);
    m_web->setUrl(m_server.Url("/page"));
    // The wait ends as soon as the count is reached; the 20 seconds are only its limit.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(failed.count(), 0);
    // The title is waited for as well, since it may reach the view after the load has ended.
    QTRY_COMPARE(m_web->GetWebView()->property("title").toString(), QStringLiteral("Page"));
    // The same address once more: setUrl returns early. The short wait gives an unwanted second
    // load time to show, either as a start signal or as a second request at the server.
    m_web->setUrl(m_server.Url("/page"));
    QTest::qWait(200);
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_server.requested.count(QStringLiteral("/page")), 1);
}

// Every click reports the link's own text (a relative link made whole); web links come as
// addresses too.
void tst_WebView::clickedLinksAreReportedNotFollowed()
{
    QSignalSpy clicked(m_web, &Common::QmlWebView::linkClicked);
    QSignalSpy texts(m_web, &Common::QmlWebView::linkTextClicked);
    QSignalSpy started(m_web, &Common::QmlWebView::loadStarted);
    // The click is made by a script in the page. Script worlds share the page's elements, so the
    // listener that the view placed in its own world sees this click as it would a user's.
    QMetaObject::invokeMethod(m_web->GetWebView(), "runJavaScript",
        Q_ARG(QString, QStringLiteral("document.getElementById('web').click()")));
    QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 10000);
    // The page wrote "/other"; both signals carry it with the server's address in front.
    QCOMPARE(clicked.first().first().toUrl(), QUrl(m_server.Url("/other")));
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.first().first().toString(), m_server.Url("/other"));
    QMetaObject::invokeMethod(m_web->GetWebView(), "runJavaScript",
        Q_ARG(QString, QStringLiteral("document.getElementById('command').click()")));
    QTRY_COMPARE_WITH_TIMEOUT(texts.count(), 2, 10000);
    // The spaces and the capital letter survive because the text travels encoded in the carrier
    // address and is never parsed as an address itself.
    QCOMPARE(texts.last().first().toString(), QStringLiteral("command://Switch Level 3"));
    QMetaObject::invokeMethod(m_web->GetWebView(), "runJavaScript",
        Q_ARG(QString, QStringLiteral("document.getElementById('local').click()")));
    QTRY_COMPARE_WITH_TIMEOUT(texts.count(), 3, 10000);
    QCOMPARE(texts.last().first().toString(), QStringLiteral("file:///etc/passwd"));
    // The local file link and the level link are neither followed nor reported as addresses,
    // and the page stays.
    QCOMPARE(clicked.count(), 1);
    // A refused navigation reports a start and a stop of its own; zero shows that the view's
    // document held them back.
    QCOMPARE(started.count(), 0);
    QVERIFY(!m_server.requested.contains(QStringLiteral("/other")));
    QCOMPARE(m_web->GetWebView()->property("url").toUrl(), QUrl(m_server.Url("/page")));
}

void tst_WebView::htmlReloadsAndRunsNoScripts()
{
    QSignalSpy finished(m_web, &Common::QmlWebView::loadFinished);
    QSignalSpy html(m_web, &Common::QmlWebView::htmlChanged);
    // The script would change the title if it ran, so a title that is still "Report" at the end
    // shows that it did not.
    const QString text
        = QStringLiteral("<html><head><title>Report</title></head><body>"
                         "<script>document.title = 'script ran';</script>Balance</body></html>");
    m_web->setHtml(text);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // The same text again has to load again, so a second finish and a second change signal are
    // expected.
    m_web->setHtml(text);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
    QCOMPARE(html.count(), 2);
    QCOMPARE(m_web->GetWebView()->property("title").toString(), QStringLiteral("Report"));
}

void tst_WebView::unreachablePageFails()
{
    // Listening and closing again yields a port that was free a moment ago, where a connection is
    // refused at once instead of running into a timeout.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    QSignalSpy started(m_web, &Common::QmlWebView::loadStarted);
    QSignalSpy finished(m_web, &Common::QmlWebView::loadFinished);
    QSignalSpy failed(m_web, &Common::QmlWebView::loadFailed);
    m_web->setUrl(QStringLiteral("http://127.0.0.1:%1/none").arg(port));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 0);
}

void tst_WebView::unverifiedCertificateFails()
{
    // Without the tool the test fails instead of being skipped, so a machine lacking it cannot
    // pass unnoticed.
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QFAIL("openssl is not installed");
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString certificate = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    // With -x509 the certificate is signed by its own key, so no authority vouches for it. The
    // -nodes option leaves the key without a passphrase, which lets QSslKey read it as it is, and
    // -subj keeps the tool from asking for a name.
    openssl.start(QStringLiteral("openssl"),
        { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1", "-keyout",
            key, "-out", certificate });
    QVERIFY(openssl.waitForFinished(30000));
    QCOMPARE(openssl.exitCode(), 0);
    QFile keyFile(key);
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    // value(0) gives a null certificate, not a crash, if the file held none.
    tls.setLocalCertificate(QSslCertificate::fromPath(certificate).value(0));
    QSslServer server;
    server.setSslConfiguration(tls);
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    bool served = false;
    connect(&server, &QSslServer::pendingConnectionAvailable, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            // The socket has data to read only once the browser has sent its request through the
            // encrypted connection, which it does only after accepting the certificate.
            connect(socket, &QTcpSocket::readyRead, socket, [&served, socket] {
                served = true;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                socket->disconnectFromHost();
            });
        }
    });
    QSignalSpy finished(m_web, &Common::QmlWebView::loadFinished);
    QSignalSpy failed(m_web, &Common::QmlWebView::loadFailed);
    m_web->setUrl(QStringLiteral("https://127.0.0.1:%1/secure").arg(server.serverPort()));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    QCOMPARE(finished.count(), 0);
    // The load must not merely fail: the request itself must never have reached the server.
    QVERIFY(!served);
}

// Declared last, which matters: it leaves images off, remote access on and the context menu flag
// set in the view the other tests share.
void tst_WebView::settingsReachTheView()
{
    QObject* settings = m_web->GetWebView()->property("settings").value<QObject*>();
    QVERIFY(settings);
    m_web->setAutoLoadImages(false);
    // Read from the view's own settings object first, then through the item, to show that the
    // value was passed on and not just remembered by the item.
    QCOMPARE(settings->property("autoLoadImages").toBool(), false);
    QCOMPARE(m_web->autoLoadImages(), false);
    m_web->setLocalContentCanAccessRemoteUrls(true);
    QCOMPARE(m_web->localContentCanAccessRemoteUrls(), true);
    m_web->setIsNeedShowContextMenu(true);
    QCOMPARE(m_web->GetWebView()->property("showContextMenu").toBool(), true);
    // A static check that needs no view: mailto passes, a script address does not.
    QVERIFY(Common::QmlWebView::IsOpenableLink(QUrl("mailto:desk@example.com")));
    QVERIFY(!Common::QmlWebView::IsOpenableLink(QUrl("javascript:alert(1)")));
}

int main(int argc, char** argv)
{
#ifdef WEB_VIEW_WITHOUT_GPU
    // The terminal's own start where it finds no GPU: no shared OpenGL contexts, Qt Quick on its
    // software renderer, and the web engine brought in only after the application object.
    qputenv("QT_QUICK_BACKEND", "software");
    GraphicsBackend::Apply();
#else
    // The web engine has to be initialised before the application object exists, as it asks for
    // OpenGL contexts to be shared, which cannot be turned on later.
    QtWebEngineQuick::initialize();
#endif
    QApplication app(argc, argv);
    tst_WebView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webview.moc"
