#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace ZqTest {

// Runs the test program once more inside a session bus of its own, with gnome-keyring's secret
// service unlocked by a test password and HOME in a temporary folder, and answers its exit code.
// Inside that run (or when the tools are missing: then the test's own checks say so) it answers
// -1 and the test goes on. Without `startStore` the secret service is not started: the bus starts
// it when it is first asked.
inline int RunInSecretService(int argc, char** argv, bool startStore = true)
{
    if (qEnvironmentVariableIsSet("ZQ_SECRET_SERVICE"))
        return -1;
    QTemporaryDir home;
    if (!home.isValid())
        return -1;
    const QString start = startStore
        ? QStringLiteral("printf '%s' zq-test-keyring | gnome-keyring-daemon --unlock --components=secrets "
                         ">/dev/null 2>&1; ")
        : QString();
    QStringList arguments { QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
        start + QStringLiteral("exec \"$0\" \"$@\""), QString::fromLocal8Bit(argv[0]) };
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZQ_SECRET_SERVICE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QDir(home.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QStringLiteral("dbus-run-session"), arguments);
    if (!run.waitForStarted()) {
        std::fprintf(stderr, "dbus-run-session is missing (package dbus)\n");
        return 1;
    }
    run.waitForFinished(290000);
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : 1;
}

} // namespace ZqTest

// QTEST_MAIN for a test that needs the secret service.
#define ZQ_SECRET_SERVICE_MAIN(TestObject)                                                                   \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        const int outer = ZqTest::RunInSecretService(argc, argv);                                            \
        if (outer >= 0)                                                                                      \
            return outer;                                                                                    \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
