#include "api/coremessages.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/tests/statementtestkit.h"
#include "modules/dealing/statements/viewer/formreport.h"
#include "modules/dealing/statements/viewer/reportwindows.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWebEnginePage>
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

int main(int argc, char** argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    tst_StatementRender test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statementrender.moc"
