/*
 * Prints an HTML statement to a PDF and checks the result with outside tools: pdftotext for the
 * words and pdfinfo for the page shape. The module class only answers 0 to every call. The program
 * has its own main because the web engine must be initialised before the application object
 * exists.
 */
#include "framework/module/moduleexports.h"
#include "services/files/desktop.h"
#include "testsupport/testmetadata.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {
class PrintTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("PrintTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};
} // namespace

ZQ_DECLARE_MODULE(PrintTestModule)

// An HTML report printed through the hidden web view into a PDF file, read back as text.
class tst_PrintReport : public QObject
{
    Q_OBJECT

private slots:
    void reportBecomesPdf();
};

void tst_PrintReport::reportBecomesPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // The script would replace the whole body if it ran, so both the missing "replaced" and the
    // surviving table show that it did not.
    const QString html = QStringLiteral("<html><body><h1>Account statement</h1><table><tr><td>Balance</td>"
                                        "<td>10 250.75</td></tr></table><script>document.body.innerHTML="
                                        "'replaced';</script></body></html>");
    // The PDF must be complete when this returns, as it is read straight afterwards.
    QVERIFY(Common::PrintHtml(html, printer));

    QProcess text;
    // The dash sends the text to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    QVERIFY(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(content.contains(QLatin1String("Account statement")), qPrintable(content));
    QVERIFY2(content.contains(QLatin1String("10 250.75")), qPrintable(content));
    // Reports run no scripts.
    QVERIFY2(!content.contains(QLatin1String("replaced")), qPrintable(content));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdf });
    QVERIFY(info.waitForFinished(30000));
    const QString pages = QString::fromUtf8(info.readAllStandardOutput());
    // The word landscape may be absent, so the width in points is accepted as well: A4 on its side
    // is about 842 by 595, and 842 matches 8[0-9]{2}.
    QVERIFY2(pages.contains(QLatin1String("landscape"))
            || pages.contains(QRegularExpression("Page size:\\s+8[0-9]{2}")),
        qPrintable(pages));
}

int main(int argc, char** argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    tst_PrintReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printreport.moc"
