// The proxy's password at rest: in the desktop's secret store (gnome-keyring in a session bus of
// the test's own), never in "properties.qvd"; a password an older file holds is moved to the
// store once; without a store it lasts the session.

#include "api/coremessages.h"
#include "api/folderrecords.h"
#include "framework/levels/settingsserializer.h"
#include "framework/module/moduleexports.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/properties/mainpropertymanager.h"
#include "modules/shell/settings/settingsmodel.h"
#include "testsupport/fakecore.h"
#include "testsupport/secretservice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

ZQ_DECLARE_MODULE(ShellModule)

namespace {

const QByteArray kPassword = "pr0xy-s3cret";
const QByteArray kOldPassword = "old-s3cret";

} // namespace

class tst_ProxyPassword : public QObject
{
    Q_OBJECT

private:
    ZqTest::FakeCore m_core;
    bool m_noStore = qEnvironmentVariableIsSet("ZQ_EXPECT_NO_STORE");

    ShellModule& Shell() { return *ShellModule::Instance(); }
    levels::PropertyContainer& Live()
    {
        return Shell().GetProvider<MainPropertyManager>()->GetProvider()->GetProperties();
    }
    QString File() const { return m_core.folder(ZqFoldDefault) + QStringLiteral("/properties.qvd"); }
    QByteArray FileText() const
    {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
    // The store's entry as secret-tool reads it; empty when none.
    QByteArray Stored() const
    {
        QProcess tool;
        tool.start(QStringLiteral("secret-tool"),
            { QStringLiteral("lookup"), QStringLiteral("server"),
                QCoreApplication::applicationName() + QStringLiteral(" logins"), QStringLiteral("user"),
                QStringLiteral(" PROXY") });
        if (!tool.waitForFinished(10000))
            return "secret-tool did not answer";
        return tool.readAllStandardOutput().trimmed();
    }
    void SavePassword(const QByteArray& password)
    {
        settings::SettingsModel model;
        model.setProxyPassword(QString::fromLatin1(password));
        QVERIFY(model.Save());
        levels::SettingsSerializer::Save(true);
    }

private slots:
    void initTestCase()
    {
        if (!m_noStore && QStandardPaths::findExecutable(QStringLiteral("secret-tool")).isEmpty())
            QFAIL("secret-tool is not installed (package libsecret-tools)");
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        QVERIFY(m_core.start<ShellModule>());
    }

    void cleanupTestCase()
    {
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void keptInTheStoreOnly()
    {
        SavePassword(kPassword);
        const QByteArray text = FileText();
        QVERIFY2(!text.contains(kPassword) && !text.contains(kPassword.toBase64()), text.constData());
        QVERIFY(text.contains("ProxyPassword") || text.contains("<item"));
        if (m_noStore) {
            // No store: the session keeps it, the file does not.
            QVERIFY(!text.contains(MainPropertyManager::kInStore));
            settings::SettingsModel model;
            QCOMPARE(model.getProxyPassword(), QString::fromLatin1(kPassword));
            Live().SetProperty<QString>(5, 8, QString());
            levels::SettingsSerializer::Load(true);
            QCOMPARE(settings::SettingsModel().getProxyPassword(), QString());
            return;
        }
        QVERIFY(text.contains(MainPropertyManager::kInStore));
        QCOMPARE(Stored(), kPassword);
        // The next start reads it back from the store.
        Live().SetProperty<QString>(5, 8, QString());
        levels::SettingsSerializer::Load(true);
        QCOMPARE(settings::SettingsModel().getProxyPassword(), QString::fromLatin1(kPassword));
        // An empty password removes the entry.
        SavePassword(QByteArray());
        QCOMPARE(Stored(), QByteArray());
        QVERIFY(!FileText().contains(MainPropertyManager::kInStore));
    }

    // An older file holds the password in Base64: it is read once, then the file is written
    // again without it and the password moves to the store.
    void anOlderFileIsRewritten()
    {
        if (m_noStore)
            QSKIP("needs a secret store");
        SavePassword(kPassword);
        QByteArray text = FileText();
        QVERIFY(text.contains(MainPropertyManager::kInStore));
        text.replace(MainPropertyManager::kInStore, kOldPassword.toBase64());
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        levels::SettingsSerializer::Load(true);
        QCOMPARE(settings::SettingsModel().getProxyPassword(), QString::fromLatin1(kOldPassword));
        QTRY_VERIFY(!FileText().contains(kOldPassword.toBase64()));
        QVERIFY(FileText().contains(MainPropertyManager::kInStore));
        QCOMPARE(Stored(), kOldPassword);
    }
};

ZQ_SECRET_SERVICE_MAIN(tst_ProxyPassword)
#include "tst_proxypassword.moc"
