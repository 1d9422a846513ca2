// The secret store where the process has no session bus, on an X display as a desktop run has:
// nothing is asked, so the bus library launches no bus of its own that outlives the program
// (it would note it under HOME's .dbus folder), and the logins go on without a store.

#include "api/folderrecords.h"
#include "framework/module/moduleexports.h"
#include "services/login/loginsecrets.h"
#include "services/login/loginsfile.h"
#include "services/login/rememberedlogins.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

class CNoBusTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CNoBusTestModule");
    int DoInitialize(bool) override { return 0; }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
};

ZQ_DECLARE_MODULE(CNoBusTestModule)

class tst_LoginSecretsNoBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        xercesc::XMLPlatformUtils::Initialize();
        QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
        QVERIFY(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
    }

    void nothingIsAskedWithoutABus()
    {
        QVERIFY(!Common::LoginSecrets::HasSessionBus());
        QString password = QStringLiteral("left");
        QCOMPARE(Common::LoginSecrets::Read(QStringLiteral("ann"), password), Common::LoginSecrets::NoStore);
        QVERIFY(password.isEmpty());
        QCOMPARE(Common::LoginSecrets::Write(QStringLiteral("ann"), QStringLiteral("pw")),
            Common::LoginSecrets::NoStore);
        QCOMPARE(Common::LoginSecrets::Remove(QStringLiteral("ann")), Common::LoginSecrets::NoStore);
        QVERIFY(!Common::LoginSecrets::IsAvailable());
        QVERIFY(!Common::LoginSecrets::IsOffered());

        // The login form's start: the logins are there, the store is not.
        QDir(m_core.folder(ZqFoldHome)).mkpath(QStringLiteral("etc"));
        const QString path = QDir(m_core.folder(ZqFoldHome)).filePath(QStringLiteral("etc/logins.qvd"));
        Common::LoginsFile file;
        file.lastLogin = QStringLiteral("bob");
        file.entries.push_back({ QStringLiteral("ann"), false, QString() });
        file.entries.push_back({ QStringLiteral("bob"), true, QString() });
        QVERIFY(file.Write(path));
        const Common::RememberedLogins logins = Common::RememberedLogins::Load(path);
        QCOMPARE(logins.lastLogin, QStringLiteral("bob"));
        QCOMPARE(logins.logins.size(), size_t(2));
        QVERIFY(!logins.storeAvailable);

        QVERIFY2(!QDir(QDir::homePath() + QStringLiteral("/.dbus")).exists(), "a session bus was launched");
    }

    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }

private:
    ZqTest::FakeCore m_core;
};

int main(int argc, char** argv)
{
    // A home and a runtime folder of the test's own, with no session bus in either.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("run"));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QCoreApplication app(argc, argv);
    tst_LoginSecretsNoBus test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_loginsecretsnobus.moc"
