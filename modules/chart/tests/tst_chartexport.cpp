// Pictures of a chart window: to a file the test names in place of the save dialog, and to the
// X clipboard of an Xvfb that xvfb-run starts, read back with xclip.

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/cchartimageexport.h"
#include "modules/chart/widget/formmessage.h"
#include "services/files/filenames.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {

// Copies the text's UTF-16 units, two bytes each, without an ending zero: "EUR/" is four units and
// eight bytes. The field must be large enough and already hold zeros behind the text.
void SetText(char16_t* to, const QString& text)
{
    std::memcpy(to, text.utf16(), size_t(text.size()) * 2);
}

// What `file` says of a path.
QString FileKind(const QString& path)
{
    // The -b option leaves the file name out of the answer, so it starts with the kind and can be
    // compared by its beginning. If the program gives no answer the text is empty and that
    // comparison fails.
    QProcess file;
    file.start(QStringLiteral("file"), { QStringLiteral("-b"), path });
    file.waitForFinished(10000);
    return QString::fromUtf8(file.readAllStandardOutput());
}

// The child's side: a shown chart's picture on the clipboard, read back by xclip into `out`;
// prints the chart's width and its height less the scroll bar.
int CopyPicture(const char* out)
{
    // Each failed step has its own exit code: 2 for the fixture, 3 for the chart, 4 for a window
    // that never showed and 5 for xclip not starting. After that xclip's own code is returned, so
    // the parent only has to test for 0.
    ChartFixture chart;
    if (!chart.start())
        return 2;
    QWidget host;
    host.resize(420, 300);
    CRGraphWidget* widget = chart.create(&host);
    if (!widget)
        return 3;
    widget->resize(420, 300);
    // The bar has to exist, since its height is read for the printed size.
    if (!widget->GetScrollBar())
        widget->CreateScrollBar();
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return 4;
    CChartImageExport::CopyToClipboard(widget);
    QProcess xclip;
    // The picture's bytes go straight to the file, which keeps this process's own output down to
    // the one line with the size.
    xclip.setStandardOutputFile(QString::fromLocal8Bit(out));
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
            QStringLiteral("image/png"), QStringLiteral("-o") });
    // The clipboard owner is this process: its event loop must run while xclip reads.
    if (!xclip.waitForStarted(5000))
        return 5;
    QEventLoop loop;
    QObject::connect(
        &xclip, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    // Ends the wait after 20 seconds if xclip hangs, well within the 60 seconds the parent allows.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    // The parent compares this line with the size of the picture it loads, so the format has to
    // match the "%1x%2" used there.
    std::printf("%dx%d\n", widget->width(), widget->height() - widget->GetScrollBar()->height());
    return xclip.exitCode();
}

} // namespace

class tst_ChartExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_chart.start()); }
    // The dialog functions set by the tests capture their local variables by reference, so they
    // must not stay installed after the test returns.
    void cleanup() { CChartImageExport::SetSaveDialog(nullptr); }
    void defaultFileName();
    void saveToFile_data();
    void saveToFile();
    void firstSaveStartsInPictures_data();
    void firstSaveStartsInPictures();
    void clipboardPictureLacksTheScrollBar();

private:
    // Started once and shared by all tests; a test therefore deletes its chart through the module
    // while the host widget still exists.
    ChartFixture m_chart;
};

// The first group with lines names the file; without one only the folder and ".png" are left.
void tst_ChartExport::defaultFileName()
{
    QWidget host;
    CRGraphWidget* chart = m_chart.create(&host);
    QVERIFY(chart);
    // A fixed time makes the name predictable: 1 March 2024, 10:05:09 becomes 2024-03-01-100509.
    const QDateTime now(QDate(2024, 3, 1), QTime(10, 5, 9));
    QCOMPARE(CChartImageExport::DefaultFileName(chart, QStringLiteral("/pictures"), now),
        QStringLiteral("/pictures/.png"));
    // A zeroed record with only the period set stands for the price item and serves as its own
    // item. The period 'I', 5 shows up in the name as I5.
    zqDataPointArray array;
    std::memset(&array, 0, sizeof array);
    array.name.period = { 'I', 5, 0 };
    array.item = &array;
    // A group without lines comes first, with a number in place of a real item. The name has to
    // come from the group after it.
    chart->AddIndicator(reinterpret_cast<void*>(1));
    CRIndicator* group = chart->AddIndicator(&array);
    CRPrimitive* line
        = group->AddPrimitive(chart->GetArea(0)->GetLayers().front(), 1, 0, PRIMITIVE_CLOSE_LINE);
    line->Create(&array);
    // The full name differs from the other two texts on purpose: the expected file name is built
    // from the alias and the second name and does not contain it.
    SetText(line->GetExData().name, QStringLiteral("full name"));
    SetText(line->GetExData().alias, QStringLiteral("EUR/"));
    SetText(line->GetExData().secondName, QStringLiteral("USD"));
    QCOMPARE(CChartImageExport::DefaultFileName(chart, QStringLiteral("/pictures"), now),
        QStringLiteral("/pictures/EUR/USD_I5_2024-03-01-100509.png"));
    ::ReceiveMessage(ChartFixture::module()->GetModuleInterface(), ZQ_WINDOW_COMPONENT_DELETE, P(chart), 0);
}

void tst_ChartExport::saveToFile_data()
{
    QTest::addColumn<QString>("chosen"); // in the temporary folder; empty for a cancel
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    // A name without a suffix is saved as PNG and gets ".PNG" added; in the next rows the given
    // suffix decides the format.
    QTest::newRow("no suffix") << "sub/picture"
                               << "sub/picture.PNG"
                               << "PNG image data"
                               << "";
    QTest::newRow("bmp") << "sub/picture.bmp"
                         << "sub/picture.bmp"
                         << "PC bitmap"
                         << "";
    QTest::newRow("png") << "sub/picture.png"
                         << "sub/picture.png"
                         << "PNG image data"
                         << "";
    // The asterisk is refused: nothing is written and a message with this text is shown. A cancel
    // also writes nothing, but shows no message.
    QTest::newRow("forbidden character") << "sub/pic*ture.png"
                                         << ""
                                         << ""
                                         << "G0175";
    QTest::newRow("cancelled") << ""
                               << ""
                               << ""
                               << "";
}

void tst_ChartExport::saveToFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QString, kind);
    QFETCH(QString, error);
    // Two folders make a change visible: "before" is the last folder the module knows, and the
    // chosen files go to "sub".
    QTemporaryDir dir;
    QVERIFY(
        QDir(dir.path()).mkpath(QStringLiteral("sub")) && QDir(dir.path()).mkpath(QStringLiteral("before")));
    const QString before = dir.filePath(QStringLiteral("before"));
    QWidget host;
    host.resize(400, 300);
    CRGraphWidget* chart = m_chart.create(&host);
    QVERIFY(chart);
    chart->resize(400, 300);
    if (!chart->GetScrollBar())
        chart->CreateScrollBar();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    CRGraphModule* module = ChartFixture::module();
    module->SetChartPictureFolder(before);
    QStringList starts;
    // Stands in for the dialog: it notes what it was given and returns the full path of the
    // choice, or an empty string for a cancel.
    CChartImageExport::SetSaveDialog(
        [&](QWidget*, const QString& title, const QString& start, const QString& filter) {
            starts << title + QLatin1Char('|') + start + QLatin1Char('|') + filter;
            return chosen.isEmpty() ? QString() : dir.filePath(chosen);
        });
    QString shown;
    // A message form is modal and would hold SaveImgToFile until someone closes it. This timer
    // still fires in the form's own event loop, notes its title and text and closes it; without it
    // the row with the forbidden character would never end.
    QTimer closer;
    closer.setInterval(20);
    connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* form = modal ? modal->findChild<GraphGui::FormMessage*>() : nullptr) {
            shown = form->GetTitle() + QLatin1Char('|') + form->GetText();
            form->CloseForm();
        }
    });
    closer.start();
    const bool saved = CChartImageExport::SaveImgToFile(chart);
    closer.stop();

    QCOMPARE(saved, !written.isEmpty());
    // Exactly one dialog opened, in the last folder. The chart has no lines, so the suggested name
    // is only ".png".
    QCOMPARE(starts,
        QStringList(module->tr("G0176") + QLatin1Char('|') + before
            + QStringLiteral("/.png|Images (*.png *.bmp *.xpm)")));
    const QStringList files = QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files);
    if (written.isEmpty()) {
        QVERIFY(files.isEmpty());
        // A refused or cancelled save must not change the remembered folder.
        QCOMPARE(module->GetChartPictureFolder(), before);
    } else {
        QCOMPARE(files, QStringList(QFileInfo(written).fileName()));
        QVERIFY2(
            FileKind(dir.filePath(written)).startsWith(kind), qPrintable(FileKind(dir.filePath(written))));
        // The folder of the chosen path is remembered, here "sub", also when a suffix was added to
        // the name.
        QCOMPARE(module->GetChartPictureFolder(), QFileInfo(dir.filePath(chosen)).absolutePath());
        // The picture is the window less its scroll bar row.
        const QImage picture(dir.filePath(written));
        QCOMPARE(picture.size(), QSize(chart->width(), chart->height() - chart->GetScrollBar()->height()));
    }
    const QString expected = error.isEmpty()
        ? QString()
        : module->tr("C0071Warn") + QLatin1Char('|') + module->tr(error.toLatin1().constData())
            + QLatin1Char('\n') + Common::GetForbiddenFileNameSymbols();
    QCOMPARE(shown, expected);
    ::ReceiveMessage(module->GetModuleInterface(), ZQ_WINDOW_COMPONENT_DELETE, P(chart), 0);
}

void tst_ChartExport::firstSaveStartsInPictures_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("opens");
    QTest::newRow("first save") << QString() << "home/Pictures";
    QTest::newRow("the last folder") << "kept"
                                     << "kept";
    // No folder of this name is made by the test, so the remembered path points nowhere and the
    // pictures folder has to be used instead.
    QTest::newRow("the last folder is gone") << "gone"
                                             << "home/Pictures";
}

// The dialog opens in a folder that exists: the last save's, else the user's pictures folder,
// made when a fresh home has none. Given a missing folder it would open in the working folder.
void tst_ChartExport::firstSaveStartsInPictures()
{
    QFETCH(QString, saved);
    QFETCH(QString, opens);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(
        QDir(dir.path()).mkpath(QStringLiteral("home")) && QDir(dir.path()).mkpath(QStringLiteral("kept")));
    // A fresh home without a pictures folder, for this test only.
    struct Home
    {
        explicit Home(const QString& path)
        {
            // Both variables are changed, because the pictures folder can also be set in the
            // user's configuration folder; otherwise the real user's settings could decide the
            // result.
            qputenv("HOME", path.toLocal8Bit());
            qputenv("XDG_CONFIG_HOME", (path + QStringLiteral("/.config")).toLocal8Bit());
        }
        // Restoring in the destructor also covers the early return of a failed QVERIFY, so later
        // tests see the real home again.
        ~Home()
        {
            qputenv("HOME", home);
            // A null value means the variable was not set before. It is then removed, since an
            // empty value is not the same as none.
            if (config.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
        }
        // Member initialisers run before the constructor's body, so the old values are saved
        // before they are overwritten.
        const QByteArray home = qgetenv("HOME");
        const QByteArray config
            = qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? qgetenv("XDG_CONFIG_HOME") : QByteArray();
    };
    const Home fresh(dir.filePath(QStringLiteral("home")));
    QWidget host;
    CRGraphWidget* chart = m_chart.create(&host);
    QVERIFY(chart);
    CRGraphModule* module = ChartFixture::module();
    module->SetChartPictureFolder(saved.isEmpty() ? QString() : dir.filePath(saved));
    QString start;
    CChartImageExport::SetSaveDialog([&](QWidget*, const QString&, const QString& given, const QString&) {
        start = given;
        // An empty answer is a cancel: the test only needs the start path, and no file is written.
        return QString();
    });
    QVERIFY(!CChartImageExport::SaveImgToFile(chart));
    QCOMPARE(QFileInfo(start).absolutePath(), dir.filePath(opens));
    // The new home had no pictures folder, so in those rows this shows that the save made it.
    QVERIFY(QFileInfo(dir.filePath(opens)).isDir());
    // Cancelled, the dialog leaves the last folder as it was.
    QCOMPARE(module->GetChartPictureFolder(), saved.isEmpty() ? QString() : dir.filePath(saved));
    ::ReceiveMessage(module->GetModuleInterface(), ZQ_WINDOW_COMPONENT_DELETE, P(chart), 0);
}

void tst_ChartExport::clipboardPictureLacksTheScrollBar()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QFAIL("xvfb-run and xclip are needed (scripts/setup installs them)");
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("clip.png"));
    // The picture is taken by a second run of this same program, because a running application
    // cannot change its platform plugin. main leads the child to CopyPicture.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set explicitly, since the tests themselves may run under another platform that has no X
    // clipboard.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The scroll bar's Qt Quick button draws without a GL context on the Xvfb.
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    child.setProcessEnvironment(environment);
    // The -a option lets xvfb-run pick a free display number, so it does not collide with a server
    // already running.
    child.start(QStringLiteral("xvfb-run"),
        { QStringLiteral("-a"), QCoreApplication::applicationFilePath(), QStringLiteral("--clipboard"),
            out });
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    const QString size = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const QImage picture(out);
    QVERIFY(!picture.isNull());
    QCOMPARE(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()), size);
    // The host was 300 high. If the bar had no height, the sizes above would agree although
    // nothing was cut off; this check rules that out.
    QVERIFY(picture.height() < 300);
}

int main(int argc, char** argv)
{
    // With exactly "--clipboard" and a path the program acts as the child and runs no tests. Other
    // arguments go on to QtTest, so its usual options still work.
    if (argc == 3 && std::strcmp(argv[1], "--clipboard") == 0) {
        QApplication app(argc, argv);
        return CopyPicture(argv[2]);
    }
    QApplication app(argc, argv);
    tst_ChartExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chartexport.moc"
