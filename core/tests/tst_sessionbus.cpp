// The session bus at start: a process with none names none, so no library launches one on the X
// display (the bus library notes one it launched under HOME's .dbus folder); a bus that is there
// is left as it is.

#include "core/host/sessionbus.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_SessionBus : public QObject
{
    Q_OBJECT

private slots:
    void addressAtStart_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("socket");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("none") << QByteArray() << false << QByteArray(SessionBus::kNoBus);
        QTest::newRow("an address") << QByteArray("unix:path=/run/user/0/bus") << false
                                    << QByteArray("unix:path=/run/user/0/bus");
        QTest::newRow("the session's socket") << QByteArray() << true << QByteArray();
    }
    void addressAtStart()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, socket);
        QFETCH(QByteArray, after);
        QTemporaryDir runtime;
        if (socket) {
            QFile bus(runtime.filePath(QStringLiteral("bus")));
            QVERIFY(bus.open(QIODevice::WriteOnly));
        }
        const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        if (address.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QCOMPARE(SessionBus::Present(), !address.isEmpty() || socket);
        SessionBus::DisableAutolaunch();
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), after);
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    }

    // On an X display with no bus (run under xvfb-run): the first client finds no bus and
    // launches none.
    void noBusIsLaunched()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display, where a bus could be launched");
        QTemporaryDir home;
        QTemporaryDir runtime;
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        SessionBus::DisableAutolaunch();
        QVERIFY(!QDBusConnection::sessionBus().isConnected());
        QVERIFY2(!QDir(home.filePath(QStringLiteral(".dbus"))).exists(), "a session bus was launched");
    }
};

QTEST_GUILESS_MAIN(tst_SessionBus)
#include "tst_sessionbus.moc"
