// The remembered logins read at the login form's start on a session bus of the test's own, where
// the secret service is offered but not running: the store is started only for a password.

#include "api/folderrecords.h"
#include "framework/module/moduleexports.h"
#include "services/login/loginsfile.h"
#include "services/login/rememberedlogins.h"
#include "testsupport/fakecore.h"
#include "testsupport/secretservice.h"
#include "testsupport/testmetadata.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

class CRememberedLoginsTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CRememberedLoginsTestModule");
    int DoInitialize(bool) override { return 0; }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
};

ZQ_DECLARE_MODULE(CRememberedLoginsTestModule)

class tst_RememberedLogins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        xercesc::XMLPlatformUtils::Initialize();
        QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(
            QLatin1String(kSecrets)));
        QVERIFY(!StoreRunning());
    }

    void storeStartsOnlyForAPassword()
    {
        Common::LoginsFile file;
        file.lastLogin = QStringLiteral("ann");
        file.entries.push_back({ QStringLiteral("ann"), false, QString() });
        QVERIFY(file.Write(Path()));
        const Common::RememberedLogins logins = Common::RememberedLogins::Load(Path());
        QCOMPARE(logins.lastLogin, QStringLiteral("ann"));
        QCOMPARE(logins.logins.size(), size_t(1));
        QVERIFY(logins.storeAvailable);
        QVERIFY(!StoreRunning());

        // A remembered password is read from the store, which the bus then starts.
        file.entries.push_back({ QStringLiteral("bob"), true, QString() });
        QVERIFY(file.Write(Path()));
        const Common::RememberedLogins withPassword = Common::RememberedLogins::Load(Path());
        QCOMPARE(withPassword.logins.size(), size_t(2));
        QVERIFY(withPassword.logins[1].password.isEmpty());
        QVERIFY(StoreRunning());
    }

    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }

private:
    static constexpr char kSecrets[] = "org.freedesktop.secrets";

    QString Path() const
    {
        QDir(m_core.folder(ZqFoldHome)).mkpath(QStringLiteral("etc"));
        return QDir(m_core.folder(ZqFoldHome)).filePath(QStringLiteral("etc/logins.qvd"));
    }
    static bool StoreRunning()
    {
        return QDBusConnection::sessionBus()
            .interface()
            ->isServiceRegistered(QLatin1String(kSecrets))
            .value();
    }

    ZqTest::FakeCore m_core;
};

int main(int argc, char** argv)
{
    const int outer = ZqTest::RunInSecretService(argc, argv, false);
    if (outer >= 0)
        return outer;
    QCoreApplication app(argc, argv);
    tst_RememberedLogins test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rememberedlogins.moc"
