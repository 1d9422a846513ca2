/*
 * Runs the web windows with a real web engine against a local page server and checks what they
 * load, report and hand on. The server logs its requests in a temporary directory, and init
 * deletes that log before each test, so request counts start from zero. Links meant for the system
 * browser are caught by BrowserSpy, and posted error events by ErrorSink. Signals come through the
 * event loop, so a test sets up its spies before it next waits.
 */
#include "modules/dealing/download/tests/httplogserver.h"
#include "modules/dealing/forms/web/closablewebpage.h"
#include "modules/dealing/forms/web/formdemoaccountconverting.h"
#include "modules/dealing/forms/web/formweb.h"
#include "modules/dealing/link/events/errorevent.h"

#include <QApplication>
#include <QDesktopServices>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

// Where the system browser would have gone.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    BrowserSpy()
    {
        // No opener is set through SetBrowser in these tests, so OpenInBrowser falls back to
        // QDesktopServices, which calls the slot by its name. The handlers apply to the whole
        // process.
        for (const char* scheme : { "http", "https" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~BrowserSpy() override
    {
        // Without this the handlers would still name an object that is gone when the next test
        // opens a link.
        for (const char* scheme : { "http", "https" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

// The dealing window's side of the error events a web window posts.
class ErrorSink : public QObject
{
public:
    QList<int> codes;
    QStringList texts;

protected:
    void customEvent(QEvent* event) override
    {
        // The type is checked before the cast, because other custom events would not have the
        // fields read below.
        if (event->type() != events::ErrorEvent::ErrorDialogType)
            return;
        auto* error = static_cast<events::ErrorEvent*>(event);
        codes << error->GetCode();
        texts << error->GetMessage();
    }
};

// A reply that ended with the given error.
class EndedReply : public QNetworkReply
{
public:
    // The setters are protected in QNetworkReply, so a subclass is needed to make a reply in a
    // chosen state. Error and finished flag are set apart, which allows a reply that has an error
    // but has not finished.
    EndedReply(QNetworkReply::NetworkError error, bool finished)
    {
        setError(error, QString());
        setFinished(finished);
    }
    void abort() override { }

protected:
    // The reply has no body; -1 says there is nothing to read.
    qint64 readData(char*, qint64) override { return -1; }
};

bool WaitLoaded(Gui::FormWebBrowser& window)
{
    // The spy sees only loads that finish after this call, so a load that ended earlier makes it
    // wait the full 30 seconds and return false.
    QSignalSpy loaded(window.GetWebView(), &QWebEngineView::loadFinished);
    return loaded.wait(30000);
}

} // namespace

class tst_WebWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // If a check fails here, QtTest skips the test functions, since they could not run without
        // the server.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start(m_dir.path()));
    }
    void init() { QFile::remove(m_dir.filePath(QStringLiteral("requests.log"))); }

    // The base window waits and loads nothing until it is given a link; then the animation
    // gives way to the page.
    void waitsUntilTheLinkHasLoaded()
    {
        // The link given here is ignored by the base class; the empty request log below proves it.
        Gui::FormWebBrowser browser(nullptr, m_server.url(QStringLiteral("/page.html")));
        browser.show();
        QVERIFY(browser.IsWaiting());
        // Lets the event loop run for a while, so that an unwanted request would have time to
        // reach the log.
        QTest::qWait(200);
        QVERIFY(m_server.requests().isEmpty());
        browser.UpdateLink(m_server.url(QStringLiteral("/page.html")));
        QVERIFY(browser.IsWaiting());
        QVERIFY(WaitLoaded(browser));
        QVERIFY(!browser.IsWaiting());
        // One request only: the base window has no second request beside the view, unlike FormWeb.
        QCOMPARE(m_server.requests().size(), 1);
    }

    // A failed load shows the view all the same.
    void failedLoadShowsTheView()
    {
        Gui::FormWebBrowser browser(nullptr, QString());
        browser.show();
        QSignalSpy loaded(browser.GetWebView(), &QWebEngineView::loadFinished);
        // The test relies on nothing listening on port 1 of this machine, so the connection is
        // refused.
        browser.UpdateLink(QStringLiteral("http://127.0.0.1:1/none.html"));
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.first().at(0).toBool(), false);
        QVERIFY(!browser.IsWaiting());
    }

    // A link to the page's host opens in the window; one to another host goes to the browser.
    void linksByHost()
    {
        BrowserSpy browser;
        // The constructor already starts the load, so WaitLoaded has to follow before the event
        // loop runs.
        Gui::FormWeb window(nullptr, m_server.url(QStringLiteral("/page.html")), 1);
        window.resize(800, 600);
        window.show();
        QVERIFY(WaitLoaded(window));
        QWebEnginePage* page = window.GetWebView()->page();
        page->runJavaScript(QStringLiteral("document.getElementById('other').click()"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.opened.size(), 1, 30000);
        // The expected address has the port of the page's own server, so it is the host name alone
        // that sends this link out.
        QCOMPARE(browser.opened.first(),
            QUrl(QStringLiteral("http://localhost:%1/second.html").arg(m_server.port)));
        // The refused navigation leaves the view where it was.
        QCOMPARE(window.GetWebView()->url().path(), QStringLiteral("/page.html"));
        page->runJavaScript(QStringLiteral("document.getElementById('same').click()"));
        QTRY_COMPARE_WITH_TIMEOUT(window.GetWebView()->url().path(), QStringLiteral("/second.html"), 30000);
        // FormWeb shows the animation only from UpdateLink, so a link followed inside the page
        // does not hide the view.
        QVERIFY(!window.IsWaiting());
        // Still the one address from the first click: the link to the same host was not handed on
        // as well.
        QCOMPARE(browser.opened.size(), 1);
    }

    // The status of the page's own address is reported once per link, 0 without an answer.
    void statusOfThePageAddress_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("page") << "/page.html" << 200;
        QTest::newRow("refresh code") << "/status/401" << 401;
        QTest::newRow("no server") << "" << 0;
    }
    void statusOfThePageAddress()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        // The empty path stands for the row without a server. Its request ends without an HTTP
        // status, which toInt turns into 0.
        const QString url = path.isEmpty() ? QStringLiteral("http://127.0.0.1:1/x.html") : m_server.url(path);
        Gui::FormWeb window(nullptr, url, 3);
        QCOMPARE(window.type(), Gui::FormWeb::LinkType(3));
        // The request went out in the constructor, but its reply needs the event loop, so a spy
        // made here still catches it.
        QSignalSpy statuses(&window, &Gui::FormWeb::httpStatusCoreReceived);
        QVERIFY(statuses.wait(30000));
        QCOMPARE(statuses.first().at(0).value<Gui::FormWeb*>(), &window);
        QCOMPARE(statuses.first().at(1).toInt(), status);
        // The load and the status request end in either order. If the load finished while the
        // status was awaited, WaitLoaded finds no new signal and times out, and the visible view
        // then shows that it is done.
        QVERIFY(WaitLoaded(window) || !window.IsWaiting());
        QCOMPARE(statuses.size(), 1);
    }

    // The page's script closes its window with the close command.
    void closeCommandClosesTheWindow()
    {
        Gui::FormWeb window(nullptr, m_server.url(QStringLiteral("/close.html")), 1);
        QSignalSpy rejected(&window, &QDialog::rejected);
        window.show();
        // The page's close request reaches QDialog::reject through the connection made in
        // SetWebPage.
        QVERIFY(rejected.wait(30000));
        QVERIFY(!window.isVisible());
    }

    // The registration page opens with the login and password encoded into the body of a POST;
    // only a confirming answer of the registration host confirms.
    void registrationPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("confirmed");
        // The query in the path must survive the POST, as the fields go into the body; the request
        // line is compared with it below.
        QTest::newRow("confirmed") << "/register/confirm?lang=en" << true;
        QTest::newRow("not confirmed") << "/register/plain?lang=en" << false;
    }
    void registrationPage()
    {
        QFETCH(QString, path);
        QFETCH(bool, confirmed);
        ErrorSink sink;
        // Session and command may be null here because the window only stores them.
        Gui::FormDemoAccountConverting window(nullptr, nullptr, m_server.url(path), nullptr, &sink);
        QCOMPARE(window.size(), QSize(800, 600));
        QSignalSpy confirms(&window, &Gui::FormDemoAccountConverting::ConvertToDemoCompletedSuccessfully);
        window.show();
        window.ShowRegistrationPage(QStringLiteral("demo 1&x"), QStringLiteral("p@ss#1+"));
        QCOMPARE(window.GetLogin(), QStringLiteral("demo 1&x"));
        QCOMPARE(window.GetPassword(), QStringLiteral("p@ss#1+"));
        // The wait animation is up as soon as ShowRegistrationPage returns, before the event loop
        // has run.
        QVERIFY(window.IsWaiting());
        QVERIFY(WaitLoaded(window));
        QVERIFY(!window.IsWaiting());
        // The view's request and the one beside it.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), 2, 30000);
        for (const QByteArray& request : m_server.requests()) {
            QCOMPARE(request.split('\n').first(), "POST " + path.toLatin1());
            // In the login the space becomes %20 and "&" becomes %26; in the password "@" becomes
            // %40, "#" becomes %23 and "+" becomes %2B. An unencoded "&" would split the login
            // into two fields.
            QVERIFY2(
                request.contains("\nbody: login=demo%201%26x&password=p%40ss%231%2B"), request.constData());
            QVERIFY2(
                request.contains("Content-Type: application/x-www-form-urlencoded"), request.constData());
        }
        if (confirmed)
            QTRY_COMPARE_WITH_TIMEOUT(confirms.size(), 1, 30000);
        // Leaves time for a confirmation that should not come: any at all in the plain row, or a
        // second one in the confirmed row.
        QTest::qWait(200);
        QCOMPARE(confirms.size(), confirmed ? 1 : 0);
        // Neither row may count as a lost connection, so no error is posted and the window stays
        // open.
        QVERIFY(sink.codes.isEmpty());
        QVERIFY(window.isVisible());
    }

    // Which errors of the registration page's replies end the registration.
    void fatalNetworkErrors_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("fatal");
        QTest::newRow("none") << int(QNetworkReply::NoError) << true << false;
        QTest::newRow("cancelled") << int(QNetworkReply::OperationCanceledError) << true << false;
        QTest::newRow("handshake") << int(QNetworkReply::SslHandshakeFailedError) << true << false;
        QTest::newRow("access denied") << int(QNetworkReply::ContentAccessDenied) << true << false;
        QTest::newRow("not permitted")
            << int(QNetworkReply::ContentOperationNotPermittedError) << true << false;
        QTest::newRow("not found") << int(QNetworkReply::ContentNotFoundError) << true << false;
        QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError) << true << true;
        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << true << true;
        // The same error as in the fatal row above, but on an unfinished reply, so the finished
        // flag alone changes the result.
        QTest::newRow("host not found, not finished")
            << int(QNetworkReply::HostNotFoundError) << false << false;
    }
    void fatalNetworkErrors()
    {
        QFETCH(int, error);
        QFETCH(bool, finished);
        QFETCH(bool, fatal);
        // The error travels through the data table as an int and is cast back here.
        EndedReply reply(QNetworkReply::NetworkError(error), finished);
        QCOMPARE(Gui::FormDemoAccountConverting::IsFatalNetworkError(&reply), fatal);
        QVERIFY(!Gui::FormDemoAccountConverting::IsFatalNetworkError(nullptr));
    }

    // A page whose certificate does not verify is refused: the load fails and nothing of it shows.
    void selfSignedPageIsRefused()
    {
        QTemporaryDir tls;
        QVERIFY(tls.isValid());
        const QString cert = tls.filePath(QStringLiteral("cert.pem"));
        const QString key = tls.filePath(QStringLiteral("key.pem"));
        // Blocks until the tool ends and compares its exit code with 0, so openssl must be
        // installed where the test runs. The certificate is signed with its own key, which no
        // authority vouches for.
        QCOMPARE(QProcess::execute(QStringLiteral("openssl"),
                     { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                         QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                         QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert }),
            0);
        // A second server, because this one is started with the certificate and key while the
        // shared one is not.
        ZqTest::HttpLogServer server { QStringLiteral(ZQ_TEST_DATA_DIR "/pageserver.py") };
        QVERIFY(server.start(tls.path(), { cert, key }));
        const QString url = QStringLiteral("https://127.0.0.1:%1/page.html").arg(server.port);
        Gui::FormWeb window(nullptr, url, 1);
        QSignalSpy loaded(window.GetWebView(), &QWebEngineView::loadFinished);
        QSignalSpy statuses(&window, &Gui::FormWeb::httpStatusCoreReceived);
        window.show();
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.first().at(0).toBool(), false);
        // The status request fails on the same certificate, so its reply carries no HTTP status
        // and 0 is reported.
        QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 1, 30000);
        QCOMPARE(statuses.first().at(1).toInt(), 0);
        // The handshake ends before any HTTP is sent, so neither the view nor the status request
        // reaches the log.
        QVERIFY(server.requests().isEmpty());
    }

    // An address that may not take the account's password gets nothing: no page, no request.
    void registrationPageRefusesAnUnsafeAddress_data()
    {
        QTest::addColumn<QString>("address");
        // Each row fails IsAddressForSecrets at a different test: this one is plain HTTP to a host
        // that is not local, the file address has no host, and the empty one is not a valid URL.
        QTest::newRow("http elsewhere") << "http://192.0.2.1/register?lang=en";
        QTest::newRow("another scheme") << "file:///tmp/register.html";
        QTest::newRow("empty") << "";
    }
    void registrationPageRefusesAnUnsafeAddress()
    {
        QFETCH(QString, address);
        ErrorSink sink;
        Gui::FormDemoAccountConverting window(nullptr, nullptr, address, nullptr, &sink);
        QSignalSpy started(window.GetWebView(), &QWebEngineView::loadStarted);
        window.show();
        window.ShowRegistrationPage(QStringLiteral("demo"), QStringLiteral("pw"));
        // A signal that must not come cannot be waited for, so a fixed time passes before the
        // count is checked.
        QTest::qWait(300);
        QCOMPARE(started.size(), 0);
        QVERIFY(window.GetWebView()->url().isEmpty());
        // The refusal comes before the login and password are stored, so both getters still return
        // empty strings.
        QVERIFY(window.GetLogin().isEmpty() && window.GetPassword().isEmpty());
    }

    // A lost connection of the registration page closes its window and tells the dealing window.
    void registrationConnectionLost()
    {
        // Declared before the window, so it is destroyed after it and outlives any event the
        // window posts.
        ErrorSink sink;
        Gui::FormDemoAccountConverting window(
            nullptr, nullptr, QStringLiteral("http://127.0.0.1:1/register?lang=en"), nullptr, &sink);
        QSignalSpy rejected(&window, &QDialog::rejected);
        window.show();
        window.ShowRegistrationPage(QStringLiteral("demo"), QStringLiteral("pw"));
        QVERIFY(rejected.wait(30000));
        // The event is posted just before the window rejects, so it may still be queued when the
        // wait ends. This delivers it now and does nothing if it has already arrived.
        QCoreApplication::sendPostedEvents(&sink);
        QCOMPARE(sink.codes, QList<int> { -126 });
        QCOMPARE(sink.texts, QStringList { QStringLiteral("Connection to server was lost") });
    }

private:
    QTemporaryDir m_dir;
    // Declared after the directory, so the server is destroyed first, while the directory it was
    // started with still exists.
    ZqTest::HttpLogServer m_server { QStringLiteral(ZQ_TEST_DATA_DIR "/pageserver.py") };
};

int main(int argc, char** argv)
{
    // Qt requires this call before the application object is built.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    tst_WebWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webwindows.moc"
