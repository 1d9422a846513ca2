/*
 * Runs the download manager against a loopback Python server and checks both what the manager
 * signals and what the server logged. The random file and the server are set up once and shared;
 * each case builds its own manager, waits for its signals in the event loop and then reads the
 * request log. Since that log is shared too and is removed before each case, a case has to wait
 * for its last request to end, or the next one may count it.
 */
#include "modules/dealing/download/cdownload.h"
#include "modules/dealing/download/cdownloadmanager.h"
#include "modules/dealing/download/tests/httplogserver.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using Download::CDownload;
using Download::CDownloadManager;
using Download::CDownloadRequestBuilder;

namespace {

// Gives one name twice and another in lower case, so that a case can compare what the builder
// holds with what reaches the server.
void AddTwoTags(CDownloadRequestBuilder& builder)
{
    builder.AddHeader(QStringLiteral("X-Tag"), QStringLiteral("first"));
    builder.AddHeader(QStringLiteral("X-Tag"), QStringLiteral("second"));
    builder.AddHeader(
        QStringLiteral("user-agent"), QStringLiteral("Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)"));
}

// Counts a manager's signals (a QSignalSpy would try to copy the manager it passes).
struct ManagerSignals
{
    // The lambdas keep this object's address, so it has to stay where it was built for as long as
    // the manager can signal.
    explicit ManagerSignals(CDownloadManager& manager)
    {
        QObject::connect(&manager, &CDownloadManager::SignalDownloadFinished,
            [this](const CDownloadManager&, const QString& url) { finished << url; });
        QObject::connect(&manager, &CDownloadManager::SignalError,
            [this](const CDownloadManager&, const QString&, QNetworkReply::NetworkError error) {
                errors << error;
            });
    }
    QStringList finished;
    QList<QNetworkReply::NetworkError> errors;
};

} // namespace

class tst_Download : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QByteArray data;
        // Random bytes let the later comparison notice a piece that was lost, repeated or put at
        // the wrong offset. The size of 5000 also fixes the last offset, 4999, that the resume
        // case expects.
        for (int i = 0; i < 5000; ++i)
            data += char(QRandomGenerator::global()->bounded(256));
        QFile file(m_dir.filePath(QStringLiteral("data.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        // Closed before the server starts, so that the whole body is on disk for the first
        // request.
        file.close();
        QVERIFY(m_server.start(m_dir.path()));
    }

    // Lets the request counts start from zero in each case. The name has to match the one
    // HttpLogServer::start builds; until a request is logged, a missing file reads as no requests.
    void init() { QFile::remove(m_dir.filePath(QStringLiteral("requests.log"))); }

    // A body cut after 300 bytes is asked again from byte 300; a server that answers the range
    // with the whole file makes the download start again from zero.
    void cutBodyIsResumed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("206 resumes") << QStringLiteral("/cut/a.bin");
        QTest::newRow("200 restarts") << QStringLiteral("/norange/a.bin");
    }
    void cutBodyIsResumed()
    {
        QFETCH(QString, path);
        CDownloadManager manager(nullptr);
        // A first delay of 10 ms keeps the retry well within the 15 s wait.
        manager.SetFirstRetryDelay(10);
        ManagerSignals spy(manager);
        const QString url = m_server.url(path);
        manager.Download(url, false, false, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 1, 15000);
        // The cut is reported as an error before the retry completes the body, hence one error
        // beside one finish.
        QCOMPARE(spy.errors.count(), 1);
        QVERIFY(manager.Find(url)->IsLoad());

        const auto requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        QVERIFY(!requests[0].contains("Range"));
        // The 300 bytes held are offsets 0 to 299, so 300 is the next one wanted and 4999 the last
        // of 5000. Both rows expect this same request; they differ only in how the server answers
        // it.
        QVERIFY2(requests[1].contains("Range: bytes=300-4999"), requests[1]);

        const QString got = m_dir.filePath(QStringLiteral("got.bin"));
        QFile out(got);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(manager.GetData(url));
        // Closing writes out what is buffered before another process reads the file.
        out.close();
        // cmp exits with 0 only for equal files. If the whole body of the second row were added to
        // the 300 bytes already held, the result would be 5300 bytes long and fail here.
        QCOMPARE(
            QProcess::execute(QStringLiteral("cmp"), { got, m_dir.filePath(QStringLiteral("data.bin")) }), 0);
    }

    // An error answer gives no data; it is asked again, each time later, until the cap.
    void errorStatusRetriesUntilTheCap()
    {
        CDownloadManager manager(nullptr);
        manager.SetFirstRetryDelay(5);
        ManagerSignals spy(manager);
        const QString url = m_server.url(QStringLiteral("/status/404"));
        manager.Download(url, false, false, nullptr);
        // The first request and each of its kMaxRetries repeats give one error.
        QTRY_COMPARE_WITH_TIMEOUT(spy.errors.count(), 1 + CDownload::kMaxRetries, 15000);
        CDownload* download = manager.Find(url);
        // The last error must not arm another retry; only then are the counts below final.
        QTRY_VERIFY_WITH_TIMEOUT(!download->IsRetryPending(), 5000);
        QCOMPARE(download->GetRetryCount(), CDownload::kMaxRetries);
        QCOMPARE(m_server.requests().size(), 1 + CDownload::kMaxRetries);
        QCOMPARE(spy.finished.count(), 0);
        QVERIFY(manager.GetData(url).isEmpty());
        QCOMPARE(spy.errors.last(), QNetworkReply::ContentNotFoundError);
        // The delay doubles with each retry, so it is the first delay shifted left by the retry
        // count: 5 ms after 3 retries would be 5 << 3 = 40 ms.
        QCOMPARE(download->NextRetryDelay(), 5 << CDownload::kMaxRetries);
    }

    // A redirect is not followed: it finishes, and its "Location" and cookie are read back. A
    // cookie set for a URL goes with the next request to it.
    void redirectLocationAndCookies()
    {
        CDownloadManager manager(nullptr);
        ManagerSignals spy(manager);
        const QString url = m_server.url(QStringLiteral("/redirect"));
        manager.Download(url, false, true, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 1, 15000);
        QCOMPARE(spy.finished.first(), url);
        QCOMPARE(manager.GetHeaderLocation(url), QUrl(m_server.url(QStringLiteral("/target.gif"))));
        // A single logged request shows that the target itself was not fetched.
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(manager.GetCookie(url).value("bid"), QByteArray("b42"));
        // A URL without cookies gives an empty result and does not throw, unlike GetData for an
        // unknown URL.
        QVERIFY(manager.GetCookie(QStringLiteral("http://localhost:1/none")).isEmpty());

        const QString picture = m_server.url(QStringLiteral("/picture.gif"));
        // Set before the download starts, so that it can go out with that request.
        manager.SetCookie(picture, "sid", "7f");
        manager.Download(picture, false, true, nullptr);
        // The same manager and counter are still in use, so the second finish brings the count to
        // 2.
        QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 2, 15000);
        const auto requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        // The cookie set by hand goes out together with the one the redirect's answer left for
        // this host. Their order is not checked.
        QVERIFY2(requests[1].contains("Cookie: ") && requests[1].contains("sid=7f")
                && requests[1].contains("bid=b42"),
            requests[1]);
    }

    // The builder's headers are sent in order; the later of two with one name is the one sent.
    // One URL keeps one download.
    void builderHeadersAndOneDownloadPerUrl()
    {
        CDownloadManager manager(nullptr);
        ManagerSignals spy(manager);
        const QString url = m_server.url(QStringLiteral("/file.bin"));
        manager.Download(url, false, false, &AddTwoTags);
        QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 1, 15000);
        CDownload* first = manager.Find(url);
        // Asking again for a held URL sends a new request through the same object; the unchanged
        // pointer and the count of 1 show that no second download was made.
        manager.Download(url, false, false, nullptr);
        QCOMPARE(manager.Count(), 1);
        QCOMPARE(manager.Find(url), first);
        // The second request finishes here, so that it is not logged for the next case.
        QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 2, 15000);
        const auto requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        QVERIFY2(requests[0].contains("X-Tag: second") && !requests[0].contains("X-Tag: first"), requests[0]);
        // The name arrives in the lower case it was given in.
        QVERIFY(requests[0].contains("user-agent: Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)"));

        CDownloadRequestBuilder builder(url);
        AddTwoTags(builder);
        // The builder itself drops nothing: two tags and the user agent make 3 entries. The
        // earlier tag is replaced only when the headers are put on the request.
        QCOMPARE(std::distance(builder.HeaderBegin(), builder.HeaderEnd()), 3);
        QCOMPARE(builder.GetUrl(), url);
    }

    // The calls run one per pass, because the first exception would otherwise skip the rest. Each
    // must throw with the URL itself as the text; nothing is downloaded, so the address is never
    // contacted.
    void unknownUrlIsOutOfRange()
    {
        CDownloadManager manager(nullptr);
        const QString url = QStringLiteral("http://127.0.0.1:1/unknown");
        for (int call = 0; call < 3; ++call) {
            try {
                if (call == 0)
                    manager.ClearUrl(url);
                else if (call == 1)
                    manager.GetData(url);
                else
                    manager.GetHeaderLocation(url);
                // Reached only when the call did not throw; it fails the case and leaves the
                // function.
                QFAIL("no out_of_range");
            } catch (const std::out_of_range& error) {
                QCOMPARE(QString::fromStdString(error.what()), url);
            }
        }
    }

    // A cleared download stops its pending retry and goes; its URL is no longer held.
    void clearedDownloadDoesNotRetry()
    {
        CDownloadManager manager(nullptr);
        ManagerSignals spy(manager);
        const QString url = m_server.url(QStringLiteral("/status/500"));
        manager.Download(url, false, false, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(spy.errors.count(), 1, 15000);
        // The pointer turns null by itself when the download is deleted, which is what the end of
        // this case checks.
        QPointer<CDownload> download = manager.Find(url);
        // No short first delay is set here, so the default one leaves time to abort while the
        // retry is still waiting.
        QVERIFY(download->IsRetryPending());
        manager.AbortAll();
        QCOMPARE(manager.Count(), 0);
        // The manager has let go of the download, but the object still exists: its deletion is
        // only posted.
        QVERIFY(download && !download->IsRetryPending());
        // Carries out the posted deletion here, without waiting for control to return to the event
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(download.isNull());
        QCOMPARE(spy.errors.count(), 1);
        QCOMPARE(m_server.requests().size(), 1);
    }

    // The shared proxy is an HTTP proxy: the request goes to it with its absolute address.
    void proxyCarriesTheRequest()
    {
        CDownloadManager manager(nullptr);
        // Without a host of its own the manager keeps the default proxy type; once the host and
        // the rest are set, the type is HttpProxy.
        QCOMPARE(manager.GetProxy().type(), QNetworkProxy::DefaultProxy);
        manager.SetProxyHost(QStringLiteral("127.0.0.1"));
        // The test server plays the proxy, so its log shows the request as a proxy receives it.
        manager.SetProxyPort(quint16(m_server.port));
        manager.SetProxyLogin(QStringLiteral("desk"));
        manager.SetProxyPassword(QStringLiteral("pw"));
        QCOMPARE(manager.GetProxy().type(), QNetworkProxy::HttpProxy);
        QCOMPARE(manager.GetProxy().user(), QStringLiteral("desk"));
        ManagerSignals spy(manager);
        // Names under .invalid never resolve, so a finished download proves that the request went
        // through the proxy.
        const QString url = QStringLiteral("http://banner.invalid/view?what=Login");
        manager.Download(url, true, false, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 1, 15000);
        const auto requests = m_server.requests();
        QCOMPARE(requests.size(), 1);
        QVERIFY2(requests[0].startsWith("GET http://banner.invalid/view?what=Login"), requests[0]);
        QCOMPARE(manager.GetData(url).size(), 5000);
    }

private:
    // Declared before the server and so destroyed after it: the process is stopped before its
    // folder is removed.
    QTemporaryDir m_dir;
    ZqTest::HttpLogServer m_server { QStringLiteral(ZQ_TEST_DATA_DIR "/downloadserver.py") };
};

// Runs the cases with an event loop but no GUI. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_Download)
#include "tst_download.moc"
