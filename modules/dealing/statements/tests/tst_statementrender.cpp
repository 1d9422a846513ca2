#include "api/coremessages.h"
#include "common/settings/csettingsio.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/document/statementbounds.h"
#include "modules/dealing/statements/tests/statementtestkit.h"
#include "modules/dealing/statements/viewer/formreport.h"
#include "modules/dealing/statements/viewer/reportwindows.h"
#include "modules/dealing/statements/viewer/statementview.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

using namespace StatementTest;

namespace {

QVariant Run(QWebEngineView& view, const QString& script)
{
    QVariant out;
    QEventLoop loop;
    view.page()->runJavaScript(script, [&](const QVariant& value) {
        out = value;
        loop.quit();
    });
    loop.exec();
    return out;
}

// Where the system browser would have gone.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    BrowserSpy() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~BrowserSpy() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

QString g_pdf;

bool PdfPrinter(QPrinter& printer, QWidget*)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(g_pdf);
    return true;
}

} // namespace

// The statements rendered by the web engine offscreen, read back by script, and printed.
class tst_StatementRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void goldenStatementsRender_data();
    void goldenStatementsRender();
    void printGivesALandscapePage();
    void serverStatementsReachNothing_data();
    void serverStatementsReachNothing();

private:
    ZqTest::FakeCore m_core;
    BuiltInTexts m_texts;
    QTemporaryDir m_dir;
};

void tst_StatementRender::initTestCase()
{
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());
    QCoreApplication::installTranslator(&m_texts);
    QVERIFY(m_dir.isValid());
}

void tst_StatementRender::goldenStatementsRender_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("summaries");
    QTest::addColumn<QStringList>("classes");
    // By time: two header rows and seven operations (the unknown instrument's is left out).
    QTest::newRow("by time") << "statement_time.html" << 1 << 9 << 0
                             << QStringList { "header", "money", "report-table", "selection", "text" };
    // By type: three groups of rows, each with its total and spacer, the section total; the
    // financial operations and their total; the other operation.
    QTest::newRow("by type") << "statement_type.html" << 3
                             << 2 + 4 + 3 * 2 + 1 + 1 + 3 + 1 + 1
            + 1 << 3 << QStringList { "header", "money", "report-table", "selection", "summary", "text" };
}

void tst_StatementRender::goldenStatementsRender()
{
    QFETCH(QString, golden);
    QFETCH(int, tables);
    QFETCH(int, rows);
    QFETCH(int, summaries);
    QFETCH(QStringList, classes);
    QWebEngineView view;
    view.resize(1024, 683);
    view.show();
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.setHtml(QString::fromUtf8(Fixture(golden)));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
    QVERIFY(loaded.at(0).at(0).toBool());
    QCOMPARE(Run(view, "document.querySelectorAll('table.report-table').length").toInt(), tables);
    QCOMPARE(Run(view, "document.querySelectorAll('tr').length").toInt(), rows);
    QCOMPARE(Run(view, "document.querySelectorAll('tr.summary').length").toInt(), summaries);
    QStringList found = Run(view,
        "Array.from(new Set(Array.from(document.querySelectorAll('[class]'))"
        ".map(e => e.className))).sort()")
                            .toStringList();
    QCOMPARE(found, classes);
    // The money cells are right-aligned by the sheet.
    QCOMPARE(Run(view, "getComputedStyle(document.querySelector('td.money')).textAlign").toString(),
        QStringLiteral("right"));
    // The picture shows the tables: many pixels differ from the page's background.
    const auto drawn = [](const QImage& image) {
        int differing = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                differing += image.pixel(x, y) != image.pixel(0, 0) ? 1 : 0;
        return differing;
    };
    QImage picture;
    QTRY_VERIFY_WITH_TIMEOUT(
        (picture = view.grab().toImage(), !picture.isNull() && drawn(picture) > 500), 30000);
    const QString folder = qEnvironmentVariable("ZQ_STATEMENT_PICTURES", m_dir.path());
    QVERIFY(picture.save(folder + QLatin1Char('/') + golden + QStringLiteral(".png")));
}

void tst_StatementRender::printGivesALandscapePage()
{
    auto session = NewSession();
    FeedFixtures(*session, { "head_198.bin", "data_203_time.bin", "end_199.bin" });
    BrowserSpy browser;
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportMessage(0, "a", "b", "c");
    g_pdf = m_dir.filePath(QStringLiteral("statement.pdf"));
    Gui::FormReport::SetPrinterSetup(&PdfPrinter);
    windows.GetViewer()->PrintHtmlReport();
    Gui::FormReport::SetPrinterSetup(nullptr);
    QFile pdf(g_pdf);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(bytes));
    QVERIFY2(match.hasMatch(), bytes.left(200).constData());
    const double width = match.captured(3).toDouble() - match.captured(1).toDouble();
    const double height = match.captured(4).toDouble() - match.captured(2).toDouble();
    QVERIFY2(width > height, qPrintable(match.captured(0)));
}

void tst_StatementRender::serverStatementsReachNothing_data()
{
    // %1 is the tracker's address: another host as far as the page is concerned.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a head in a comment before the head")
        << "<!-- <head> --><html><head><title>s</title></head><body><script>document.title='ran';"
           "new Image().src='%1/a'</script><img src=\"%1/b\"><p>hostile one</p></body></html>"
        << "hostile one";
    QTest::newRow("a script before the head")
        << "<script>document.title='ran';fetch('%1/c')</script><html><head><link rel=\"stylesheet\" "
           "href=\"%1/d\"></head><body><p>hostile two</p></body></html>"
        << "hostile two";
    QTest::newRow("a head inside an attribute")
        << "<html><body><div title=\"<head>\"><p>hostile three</p></div><script>document.title='ran';"
           "new Image().src='%1/e'</script><img src=\"%1/f\"></body></html>"
        << "hostile three";
    QTest::newRow("a refresh to another host")
        << "<html><head><META HTTP-EQUIV=\"Refresh\" content=\"0;url=%1/g\"><script>document.title='ran'"
           "</script></head><body><p>hostile four</p></body></html>"
        << "hostile four";
    QTest::newRow("plain") << "<html><head><style>p { color: #123456; }</style></head><body><p>plain "
                              "statement</p></body></html>"
                           << "plain statement";
}

// A statement the server wrote runs no script and reaches no other host, in the window's view and
// in the file the browser is handed; the same page without the policy does reach the tracker.
void tst_StatementRender::serverStatementsReachNothing()
{
    QFETCH(QString, page);
    QFETCH(QString, shown);
    // The tracker answers every request at once with no content, and counts them.
    QTcpServer tracker;
    QVERIFY(tracker.listen(QHostAddress::LocalHost));
    int hits = 0;
    connect(&tracker, &QTcpServer::newConnection, &tracker, [&tracker, &hits] {
        while (QTcpSocket* socket = tracker.nextPendingConnection()) {
            ++hits;
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    const QString html = page.arg(QStringLiteral("http://127.0.0.1:%1").arg(tracker.serverPort()));
    const bool hostile = html.contains(QLatin1String("127.0.0.1"));
    // A connection the kernel took already is counted too.
    const auto reached = [&tracker, &hits] {
        tracker.waitForNewConnection(0);
        return hits > 0;
    };

    CReportData data;
    const Common::CSettingsIO root(Common::CSettings::Create, QStringLiteral("File"));
    data.GetHtmlFromXmlPacket(
        root, QStringLiteral("<File><Report>") + html + QStringLiteral("</Report></File>"));
    QCOMPARE(data.Report(), html);
    auto session = NewSession();
    BrowserSpy browser;
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportWindow(data);
    Gui::FormReport* viewer = windows.GetViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(windows.GetViewerDialog()));

    // The window: the statement's text, not its script's; what it names stays unloaded.
    Gui::StatementView* view = viewer->GetStatementView();
    QVERIFY(view->isVisible());
    const QString text = view->toPlainText();
    QVERIFY2(text.contains(shown), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("document.title")), qPrintable(text));
    for (const QUrl& url : view->RefusedLoads())
        QVERIFY2(!url.isLocalFile(), qPrintable(url.toString()));
    QVERIFY(!reached());
    QVERIFY(browser.opened.isEmpty());

    // The browser's file: the policy before any byte the server sent.
    QFile file(viewer->GetReportFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.startsWith("<meta http-equiv=\"Content-Security-Policy\""), bytes.left(120).constData());
    QVERIFY(bytes.endsWith(Report::WithoutHeaderElements(html).toUtf8()));
    // As a system browser does, a page from a file may load from the network: only the policy
    // stops it.
    QWebEngineView browserView;
    browserView.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    browserView.resize(800, 600);
    browserView.show();
    QSignalSpy loaded(&browserView, &QWebEngineView::loadFinished);
    browserView.load(QUrl::fromLocalFile(file.fileName()));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
    QVERIFY(loaded.at(0).at(0).toBool());
    QVERIFY(Run(browserView, QStringLiteral("document.body.innerText")).toString().contains(shown));
    QVERIFY(Run(browserView, QStringLiteral("document.title")).toString() != QLatin1String("ran"));
    // The page as the browser reads it: the policy is its one header element, no refresh.
    QCOMPARE(
        Run(browserView, QStringLiteral("document.querySelectorAll('meta[http-equiv]').length")).toInt(), 1);
    // Every load the page asked for was tried before it finished loading.
    QVERIFY(!reached());
    if (!hostile)
        return;

    // The same page as it came, without the policy: the tracker hears of it.
    QFile bare(m_dir.filePath(QStringLiteral("bare.html")));
    QVERIFY(bare.open(QIODevice::WriteOnly));
    bare.write(html.toUtf8());
    bare.close();
    loaded.clear();
    browserView.load(QUrl::fromLocalFile(bare.fileName()));
    // A page that refreshes to the tracker finishes a second load once the tracker answers, and
    // its script's title goes with the page it left.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() >= 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(reached(), 30000);
    if (!html.contains(QLatin1String("http-equiv=\"refresh\""), Qt::CaseInsensitive))
        QCOMPARE(Run(browserView, QStringLiteral("document.title")).toString(), QStringLiteral("ran"));
}

int main(int argc, char** argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    tst_StatementRender test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statementrender.moc"
