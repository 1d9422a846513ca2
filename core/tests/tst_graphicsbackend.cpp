/*
 * Checks two independent parts of GraphicsBackend: the choice of renderer made by Choose(), and
 * the filter that drops certain web engine warnings. Choose() gets an Environment filled in by the
 * test, so neither the variables nor the graphics devices of the machine running it affect the
 * outcome. The filter is tested both as a plain question about a line and by really sending that
 * line as a warning.
 */
#include "core/host/graphicsbackend.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The start-up choice between Qt Quick on shared OpenGL and its software renderer, read from the
// environment and from a device folder laid out in a temporary folder.
class tst_GraphicsBackend : public QObject
{
    Q_OBJECT

private slots:
    void choiceFollowsUserAndDevices_data();
    void choiceFollowsUserAndDevices();
    void webEngineStartNoticesAreDropped_data();
    void webEngineStartNoticesAreDropped();
};

void tst_GraphicsBackend::choiceFollowsUserAndDevices_data()
{
    QTest::addColumn<QByteArray>("quickBackend");
    QTest::addColumn<QByteArray>("rhiBackend");
    QTest::addColumn<QByteArray>("softwareOpenGL");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("expected");

    // The rows pin an order of precedence. A backend named by the user wins over everything: "rhi"
    // gives OpenGL even with Mesa's software switch on and no device at all. Next comes Mesa's
    // switch, and only then the devices.
    const int gl = GraphicsBackend::SharedOpenGL;
    const int sw = GraphicsBackend::Software;
    QTest::newRow("no GPU") << QByteArray() << QByteArray() << QByteArray() << QStringList { "null" } << sw;
    QTest::newRow("render node") << QByteArray() << QByteArray() << QByteArray()
                                 << QStringList { "dri/renderD128" } << gl;
    QTest::newRow("card only") << QByteArray() << QByteArray() << QByteArray() << QStringList { "dri/card0" }
                               << gl;
    QTest::newRow("nvidia") << QByteArray() << QByteArray() << QByteArray()
                            << QStringList { "nvidia0", "nvidiactl" } << gl;
    // The control node alone does not count as a graphics card; a numbered node such as nvidia0 is
    // needed.
    QTest::newRow("nvidia control only")
        << QByteArray() << QByteArray() << QByteArray() << QStringList { "nvidiactl" } << sw;
    QTest::newRow("software asked by Mesa")
        << QByteArray() << QByteArray() << QByteArray("1") << QStringList { "dri/renderD128" } << sw;
    // The value of the switch counts, not just its presence: "0" leaves the devices to decide.
    QTest::newRow("Mesa switch off") << QByteArray() << QByteArray() << QByteArray("0")
                                     << QStringList { "dri/renderD128" } << gl;
    QTest::newRow("user asks software")
        << QByteArray("software") << QByteArray() << QByteArray() << QStringList { "dri/renderD128" } << sw;
    QTest::newRow("user asks the default backend")
        << QByteArray("rhi") << QByteArray() << QByteArray("1") << QStringList() << gl;
    QTest::newRow("user names an RHI backend")
        << QByteArray() << QByteArray("opengl") << QByteArray() << QStringList() << gl;
}

void tst_GraphicsBackend::choiceFollowsUserAndDevices()
{
    QFETCH(QByteArray, quickBackend);
    QFETCH(QByteArray, rhiBackend);
    QFETCH(QByteArray, softwareOpenGL);
    QFETCH(QStringList, devices);
    QFETCH(int, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The dri folder must exist before files can be created in it. It is there in every row, so an
    // empty dri folder must not be taken for a device.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("dri")));
    for (const QString& device : devices) {
        // Empty ordinary files stand in for the device nodes, so being present under the right
        // name has to be enough.
        QFile node(root.filePath(device));
        QVERIFY(node.open(QIODevice::WriteOnly));
    }
    GraphicsBackend::Environment environment;
    environment.quickBackend = quickBackend;
    environment.rhiBackend = rhiBackend;
    environment.softwareOpenGL = softwareOpenGL;
    environment.devices = root.path();
    QCOMPARE(int(GraphicsBackend::Choose(environment)), expected);
}

void tst_GraphicsBackend::webEngineStartNoticesAreDropped_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("dropped");
    const QString plugin = QStringLiteral(
        "Qt WebEngine seems to be initialized from a plugin. Please set Qt::AA_ShareOpenGLContexts using "
        "QCoreApplication::setAttribute and QSGRendererInterface::OpenGLRhi using "
        "QQuickWindow::setGraphicsApi before constructing QGuiApplication.");
    QTest::newRow("shared contexts") << plugin << true;
    QTest::newRow("software compositing") << QStringLiteral("No suitable graphics backend found") << true;
    QTest::newRow("no sandbox as root") << QStringLiteral("Sandboxing disabled by user.") << true;
    const QString valueType = QStringLiteral(
        "%1 is neither a QObject, nor default- and copy-constructible. You should not use it as a QML type.");
    for (const char* type :
        { "QWebEngineCertificateError", "QWebEngineFullScreenRequest", "QWebEngineLoadingInfo" })
        QTest::newRow(type) << valueType.arg(QLatin1String(type)) << true;
    // The same sentence about another type must still arrive, so the type's name is part of the
    // match.
    QTest::newRow("another value type") << valueType.arg(QStringLiteral("ZqRecord")) << false;
    // A known notice with more text behind it is a different message, so matching the beginning is
    // not enough.
    QTest::newRow("a longer line") << QStringLiteral("No suitable graphics backend found for the chart")
                                   << false;
    QTest::newRow("a web view's failure") << QStringLiteral("A web view failed to load") << false;
}

// Only the lines the web engine prints as its first view starts on software go; every other
// message still arrives.
void tst_GraphicsBackend::webEngineStartNoticesAreDropped()
{
    QFETCH(QString, line);
    QFETCH(bool, dropped);
    QCOMPARE(GraphicsBackend::IsWebEngineStartNotice(line), dropped);
    // Installing the filter a second time must change nothing: dropped lines stay dropped and the
    // others still get through.
    GraphicsBackend::QuietWebEngineStartNotice();
    GraphicsBackend::QuietWebEngineStartNotice();
    // The two branches prove opposite things. failOnWarning() fails the test if the line arrives,
    // and ignoreMessage() fails it if the line does not. The line is escaped because its dots
    // would otherwise match any character.
    if (dropped)
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(line) + '$'));
    else
        QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
    // The line is passed as an argument, not as the format, so a percent sign in it would be
    // printed as it is.
    qWarning("%s", qPrintable(line));
}

QTEST_GUILESS_MAIN(tst_GraphicsBackend)
#include "tst_graphicsbackend.moc"
