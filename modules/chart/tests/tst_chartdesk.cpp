// A chart host in a desk cell, with the chart module in a real core of this process, on an X
// server the test starts: the host creates the chart window, which shows inside the desk's X
// window, and goes with the cell.

#include "framework/module/moduleexports.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/shell/desks/mariganesplitter.h"
#include "modules/shell/hosts/graphmodulewidget.h"
#include "modules/shell/tests/deskfixture.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/instrumentkey.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

ZQ_DECLARE_MODULE(DeskTestModule)

namespace {

// An Xvfb of the test's own, which names its display on its standard output once it takes clients.
class XServer
{
public:
    ~XServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_process.terminate();
        m_process.waitForFinished(10000);
    }

    bool Start(const QString& program)
    {
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program,
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp") });
        if (!m_process.waitForStarted())
            return false;
        QByteArray number;
        while (!number.contains('\n') && m_process.waitForReadyRead(20000))
            number += m_process.readAllStandardOutput();
        if (!number.contains('\n'))
            return false;
        m_display = ':' + number.trimmed();
        m_connection = xcb_connect(m_display.constData(), nullptr);
        return !xcb_connection_has_error(m_connection);
    }

    QByteArray Display() const { return m_display; }

    bool IsViewable(quint64 window)
    {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, xcb_window_t(window)), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }

private:
    QProcess m_process;
    QByteArray m_display;
    xcb_connection_t* m_connection = nullptr;
};

std::unique_ptr<XServer> g_server;

} // namespace

class tst_ChartDesk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void chartHostInADeskCellShowsItsChart();

private:
    QTemporaryDir m_dir;
    ZqTest::InProcessCore m_kit;
};

void tst_ChartDesk::initTestCase()
{
    if (!g_server)
        QFAIL("Xvfb is not installed");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_kit.SetDataPrefix(m_dir.path());
    QVERIFY(m_kit.Load({ QStringLiteral(ZQ_CHART_MODULE) }) >= 0);
    m_kit.StartObjects();
    void* core = m_kit.get();
    QCOMPARE(GetModule()->InitializeWrap(&ZqTest::InProcessCore::Send, core, nullptr), 0);
}

void tst_ChartDesk::cleanupTestCase()
{
    m_kit.Stop();
}

void tst_ChartDesk::chartHostInADeskCellShowsItsChart()
{
    void* chartModule
        = CCoreModuleWrapper().CoreGetInterface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    QVERIFY(chartModule);
    TestPage page;
    auto* column = Marigane::MariganeSplitter::CreateMariganeSplitter(Qt::Vertical);
    page.root->addWidget(column);
    auto* host = new Gui::GraphModuleWidget(
        chartModule, ZqTest::InstrumentKey(QStringLiteral("EUR/USD"), 'I', 0), QStringLiteral("Euro"));
    auto* cell = new Marigane::MariganeWidget(host, page.root, QString());
    column->addWidget(cell);
    page.resize(800, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QPointer<QWidget> chart = static_cast<QWidget*>(host->GetComponent());
    QVERIFY(chart);
    QVERIFY(chart->inherits("CRGraphWidget"));
    QVERIFY(host->isAncestorOf(chart));
    QTRY_VERIFY(chart->isVisible());
    QVERIFY(!chart->size().isEmpty());
    // Drawn in the desk's X window, which the server maps; the chart has none of its own.
    QVERIFY(!chart->internalWinId());
    QVERIFY(g_server->IsViewable(page.windowHandle()->winId()));

    delete cell;
    QVERIFY(!chart);
}

int main(int argc, char** argv)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (!xvfb.isEmpty()) {
        g_server = std::make_unique<XServer>();
        if (!g_server->Start(xvfb)) {
            qWarning("the X server did not start");
            return 1;
        }
        qputenv("DISPLAY", g_server->Display());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // No session bus: on a display without one, libdbus would try to start its own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        QTEST_SET_MAIN_SOURCE_PATH
        tst_ChartDesk test;
        result = QTest::qExec(&test, argc, argv);
    }
    g_server.reset();
    return result;
}

#include "tst_chartdesk.moc"
