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
    void webEngineStartNoticeIsDropped();
};

void tst_GraphicsBackend::choiceFollowsUserAndDevices_data()
{
    QTest::addColumn<QByteArray>("quickBackend");
    QTest::addColumn<QByteArray>("rhiBackend");
    QTest::addColumn<QByteArray>("softwareOpenGL");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("expected");

    const int gl = GraphicsBackend::SharedOpenGL;
    const int sw = GraphicsBackend::Software;
    QTest::newRow("no GPU") << QByteArray() << QByteArray() << QByteArray() << QStringList { "null" } << sw;
    QTest::newRow("render node") << QByteArray() << QByteArray() << QByteArray()
                                 << QStringList { "dri/renderD128" } << gl;
    QTest::newRow("card only") << QByteArray() << QByteArray() << QByteArray() << QStringList { "dri/card0" }
                               << gl;
    QTest::newRow("nvidia") << QByteArray() << QByteArray() << QByteArray()
                            << QStringList { "nvidia0", "nvidiactl" } << gl;
    QTest::newRow("nvidia control only")
        << QByteArray() << QByteArray() << QByteArray() << QStringList { "nvidiactl" } << sw;
    QTest::newRow("software asked by Mesa")
        << QByteArray() << QByteArray() << QByteArray("1") << QStringList { "dri/renderD128" } << sw;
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
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("dri")));
    for (const QString& device : devices) {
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

// Only Qt WebEngine's notice about the shared contexts goes; every other warning still arrives.
void tst_GraphicsBackend::webEngineStartNoticeIsDropped()
{
    GraphicsBackend::QuietWebEngineStartNotice();
    GraphicsBackend::QuietWebEngineStartNotice();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("initialized from a plugin")));
    qWarning("Qt WebEngine seems to be initialized from a plugin. Please set Qt::AA_ShareOpenGLContexts "
             "using QCoreApplication::setAttribute and QSGRendererInterface::OpenGLRhi using "
             "QQuickWindow::setGraphicsApi before constructing QGuiApplication.");
    QTest::ignoreMessage(QtWarningMsg, "A web view failed to load");
    qWarning("A web view failed to load");
}

QTEST_GUILESS_MAIN(tst_GraphicsBackend)
#include "tst_graphicsbackend.moc"
