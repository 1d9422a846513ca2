#include "modules/dealing/banner/action.h"
#include "modules/dealing/download/tests/httplogserver.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using banner::Action;

class tst_Banner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start(m_dir.path()));
    }

    void init() { QFile::remove(m_dir.filePath(QStringLiteral("requests.log"))); }

    void rangeLabels_data()
    {
        QTest::addColumn<double>("profit");
        QTest::addColumn<QString>("label");
        QTest::newRow("profit 150") << 150.0 << "p130";
        QTest::newRow("profit 260") << 260.0 << "p200";
        QTest::newRow("profit 1") << 1.0 << "p1";
        QTest::newRow("profit 2.5") << 2.5 << "p2";
        QTest::newRow("profit 1e6") << 1000000.0 << "p100";
        QTest::newRow("loss 30") << -30.0 << "l5";
        QTest::newRow("loss 3") << -3.0 << "l2";
        QTest::newRow("loss 7") << -7.0 << "l2";
        QTest::newRow("loss 600000") << -600000.0 << "l100000";
        QTest::newRow("loss 1e6") << -1000000.0 << "l500000";
        QTest::newRow("profit 0.5") << 0.5 << "nopos";
        QTest::newRow("loss 1.5") << -1.5 << "nopos";
    }
    void rangeLabels()
    {
        QFETCH(double, profit);
        QFETCH(QString, label);
        QCOMPARE(banner::RangeLabel(profit), label);
    }

    // A login cycle: the view request with its headers, the picture by the redirect with the
    // view's cookie, the click request with the same code; the picture is kept under a name made
    // from its URL inside the folder, and a click leads to the click page's redirect.
    void loginCycle()
    {
        Action action(folder(), nullptr, addresses());
        QSignalSpy pictures(&action, &Action::imageSourceChanged);
        QCOMPARE(action.GetBannerAddress(), site());
        action.startShowBanner(QStringLiteral("North & Co"), true);
        QVERIFY(action.GetRotationTimer()->isActive());
        QCOMPARE(action.GetRotationTimer()->interval(), 60000);
        QVERIFY(!action.GetRotationTimer()->isSingleShot());
        QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);

        const QString code = action.GetRequestCode();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(code).hasMatch());
        const auto requests = m_server.requests();
        QCOMPARE(requests.size(), 3);
        const QByteArray view = requests[0];
        QVERIFY2(view.startsWith(
                     "GET /adview.php?what=Login/North%20%26%20Co/real&clientid=0&n=" + code.toLatin1()),
            view);
        for (const char* header : { "accept: */*", "host: 127.0.0.1", "Accept-Language: ru,en-us;q=0.5",
                 "Accept-Encoding: gzip, deflate",
                 "user-agent: Mozilla/4.0 (compatible; MSIE 5.0; Windows 98)",
                 "Cache-Control: max-age=259200", "connection: keep-alive", "referer: http://127.0.0.1:85/" })
            QVERIFY2(view.contains(header), header);
        QVERIFY2(requests[1].startsWith("GET /pics/login.gif") && requests[1].contains("ad=v1"), requests[1]);
        const QByteArray click = requests[2];
        QVERIFY2(click.startsWith("GET /adclick.php?n=" + code.toLatin1()) && click.contains("ad=v1"), click);
        QVERIFY(!click.contains("accept: */*") && !click.contains("connection: keep-alive"));
        QVERIFY(click.contains("Cache-Control: max-age=259200"));

        const QString picture = action.LocalFile(m_server.url(QStringLiteral("/pics/login.gif")));
        QCOMPARE(QFileInfo(picture).absolutePath(), QDir(folder()).absolutePath());
        QVERIFY(QFile::exists(picture));
        QCOMPARE(action.getImageSource(), picture);
        QCOMPARE(pictures.last().at(0).toString(), picture);
        QCOMPARE(action.GetBannerAddress(), m_server.url(QStringLiteral("/landing/") + code));
    }

    // Rotation steps as the timer runs them: the request each account state sends.
    void rotationRequests_data()
    {
        QTest::addColumn<int>("positions");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("now");
        QTest::addColumn<QString>("what");
        QTest::newRow("same label") << 2 << 150.0 << 150.0 << "Profit/p130";
        QTest::newRow("label moved") << 2 << 150.0 << 260.0 << "Timer/p200";
        QTest::newRow("same loss") << 1 << -30.0 << -40.0 << "Loss/l5";
        QTest::newRow("no positions") << 0 << 150.0 << 150.0 << "Timer/nopos";
        QTest::newRow("near zero") << 2 << 150.0 << 0.5 << "";
    }
    void rotationRequests()
    {
        QFETCH(int, positions);
        QFETCH(double, before);
        QFETCH(double, now);
        QFETCH(QString, what);
        Action action(folder(), nullptr, addresses());
        action.startShowBanner(QStringLiteral("b"), false);
        QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);
        action.setParamForBanner({ before, 0, positions });
        action.Rotate();
        QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);
        QFile::remove(m_dir.filePath(QStringLiteral("requests.log")));
        action.setParamForBanner({ now, 0, positions });
        action.Rotate();
        QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);
        const auto requests = m_server.requests();
        if (what.isEmpty()) {
            QVERIFY(requests.isEmpty());
            QCOMPARE(action.getImageSource(), Action::DefaultImage());
            return;
        }
        QVERIFY(!requests.isEmpty());
        QVERIFY2(
            requests[0].startsWith("GET /adview.php?what=" + what.toLatin1() + "/b/virtual&clientid=0&n="),
            requests[0]);
    }

    // A tick while a cycle waits sends nothing.
    void busyCycleSendsNothing()
    {
        Action action(folder(), nullptr, addresses());
        action.startShowBanner(QStringLiteral("b"), true);
        QVERIFY(action.IsBusy());
        const QString code = action.GetRequestCode();
        action.Rotate();
        QCOMPARE(action.GetRequestCode(), code);
        QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);
        QCOMPARE(m_server.requests().size(), 3);
    }

    // A kept picture whose file is there is not fetched again; a deleted one is.
    void keptPictureIsReused()
    {
        Action action(folder(), nullptr, addresses());
        action.startShowBanner(QStringLiteral("b"), true);
        QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);
        const QString picture = action.getImageSource();
        action.setParamForBanner({ 0, 0, 0 });
        for (int step = 0; step < 2; ++step) {
            QFile::remove(m_dir.filePath(QStringLiteral("requests.log")));
            action.InDownload(m_server.url(QStringLiteral("/adview.php?what=Login")));
            QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);
            const auto requests = m_server.requests();
            QCOMPARE(requests.size(), step == 0 ? 2 : 3);
            QCOMPARE(action.getImageSource(), picture);
            QVERIFY(QFile::remove(picture));
        }
    }

    // Failures: a failed view abandons the cycle until the next tick; a picture larger than
    // the cap is neither written nor shown; a click page that is not http(s) leaves the site.
    void failures_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("requests");
        QTest::newRow("view fails") << "/fail/view"
                                    << "/adclick.php" << 1;
        QTest::newRow("picture too big") << "/bigview.php"
                                         << "/adclick.php" << 3;
        QTest::newRow("click not a web link") << "/adview.php"
                                              << "/badclick.php" << 3;
    }
    void failures()
    {
        QFETCH(QString, view);
        QFETCH(QString, click);
        QFETCH(int, requests);
        QTemporaryDir pictures;
        Action action(pictures.path(), nullptr, { site(), m_server.url(view), m_server.url(click) });
        action.startShowBanner(QStringLiteral("b"), true);
        QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), requests, 15000);
        if (click == QLatin1String("/badclick.php")) {
            QCOMPARE(action.GetBannerAddress(), site());
            QVERIFY(action.getImageSource() != Action::DefaultImage());
            return;
        }
        QCOMPARE(action.getImageSource(), Action::DefaultImage());
        QCOMPARE(QDir(pictures.path()).entryList(QDir::Files).size(), 0);
        if (view == QLatin1String("/fail/view")) {
            QCOMPARE(action.GetBannerAddress(), site());
            action.Rotate();
            QVERIFY(action.IsBusy());
            QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);
            QCOMPARE(m_server.requests().size(), 2);
        }
    }

    void stopShowsTheDefault()
    {
        Action action(folder(), nullptr, addresses());
        action.startShowBanner(QStringLiteral("b"), true);
        QTRY_VERIFY_WITH_TIMEOUT(!action.IsBusy(), 15000);
        QVERIFY(action.getImageSource() != Action::DefaultImage());
        action.stopShowBanner();
        QVERIFY(action.IsStopped());
        QVERIFY(!action.GetRotationTimer()->isActive());
        QCOMPARE(action.getImageSource(), Action::DefaultImage());
        QFile::remove(m_dir.filePath(QStringLiteral("requests.log")));
        action.Rotate();
        QVERIFY(!action.IsBusy());
        QVERIFY(m_server.requests().isEmpty());
    }

private:
    QString folder() const { return m_dir.filePath(QStringLiteral("Temp/Action")); }
    QString site() const { return QStringLiteral("https://127.0.0.1:1/site"); }
    Action::Addresses addresses() const
    {
        return { site(), m_server.url(QStringLiteral("/adview.php")),
            m_server.url(QStringLiteral("/adclick.php")) };
    }

    QTemporaryDir m_dir;
    ZqTest::HttpLogServer m_server { QStringLiteral(ZQ_TEST_DATA_DIR "/bannerserver.py") };
};

QTEST_GUILESS_MAIN(tst_Banner)
#include "tst_banner.moc"
