// Remembered logins read from and written to "etc/logins.qvd" (a module not linked to a core:
// the file lies below the current folder, a temporary one here).

#include "framework/module/moduleexports.h"
#include "modules/shell/login/logininputmodel.h"
#include "modules/shell/module/shellmodule.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

ZQ_DECLARE_MODULE(ShellModule)

namespace {
// A password an older version stored, made by fixtures/logins/make_password.sh TRADER14 Pa55word
// (openssl des-ecb): it must neither be read nor written back.
constexpr char kTraderPassword[] = "1CD3E4F89147251585E014576ACCE3C4";
} // namespace

class tst_Logins : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString FilePath() const { return m_dir.filePath(QStringLiteral("etc/logins.qvd")); }

    void Write(const QByteArray& content)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("etc"));
        QFile file(FilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QByteArray Read() const
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        xercesc::XMLPlatformUtils::Initialize();
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }

    void init() { QFile::remove(FilePath()); }

    void load_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QStringList>("logins");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("remembered");

        QTest::newRow("no file") << QByteArray() << QStringList() << QString() << QString() << QString()
                                 << false;
        QTest::newRow("no Logins") << QByteArray("<File><Other LastSelectedLogin=\"x\"/></File>")
                                   << QStringList() << QString() << QString() << QString() << false;
        QTest::newRow("case duplicates keep the first key and the second's values")
            << QByteArray("<File><Logins LastSelectedLogin=\"Alice\">"
                          "<Item Login=\"Alice\" IsRememberPassword=\"false\"/>"
                          "<Item Login=\"ALICE\" IsRememberPassword=\"true\"/></Logins></File>")
            << QStringList { QStringLiteral("Alice") } << QStringLiteral("Alice") << QStringLiteral("Alice")
            << QString() << true;
        QTest::newRow("empty password stays empty")
            << QByteArray("<File><Logins LastSelectedLogin=\"bob\">"
                          "<Item Login=\"bob\" IsRememberPassword=\"true\" Password=\"\"/></Logins></File>")
            << QStringList { QStringLiteral("bob") } << QStringLiteral("bob") << QStringLiteral("bob")
            << QString() << true;
        QTest::newRow("a stored password is not read")
            << QByteArray("<File><Logins LastSelectedLogin=\"Trader1\">"
                          "<Item Login=\"zed\"/><Item Login=\"\" IsRememberPassword=\"true\"/>"
                          "<Item Login=\"Trader1\" IsRememberPassword=\"true\" Password=\"")
                + kTraderPassword + "\"/></Logins></File>"
            << QStringList { QStringLiteral("Trader1"), QStringLiteral("zed") } << QStringLiteral("Trader1")
            << QStringLiteral("Trader1") << QString() << true;
        QTest::newRow("password of an unremembered login is not read")
            << QByteArray("<File><Logins><Item Login=\"carl\" IsRememberPassword=\"false\" Password=\"")
                + kTraderPassword + "\"/></Logins></File>"
            << QStringList { QStringLiteral("carl") } << QString() << QString() << QString() << false;
    }

    void load()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, logins);
        if (!content.isEmpty())
            Write(content);
        MainGui::LoginInputModel model;
        QStringList read;
        for (unsigned i = 0; i < model.GetLoginsCount(); ++i)
            read << model.GetLogin(i);
        QCOMPARE(read, logins);
        QVERIFY(model.GetLogin(model.GetLoginsCount()).isNull());
        QTEST(model.GetLastLogin(), "last");
        QTEST(model.GetCurrentLogin(), "current");
        QTEST(model.GetCurrentPassword(), "password");
        QTEST(model.IsRememberPassword(logins.value(0)), "remembered");
        QVERIFY(model.rememberLogin());
        // Loading writes nothing.
        QCOMPARE(Read(), content);
    }

    void passwordLookupIsExact()
    {
        MainGui::LoginInputModel model;
        model.SaveLogin(QStringLiteral("Trader1"), QStringLiteral("Pa55word"), true);
        QSignalSpy changed(&model, &MainGui::LoginInputModel::CurrentLoginChanged);
        model.SetCurrentLogin(QStringLiteral("TRADER1"));
        QCOMPARE(model.GetCurrentPassword(), QString());
        QCOMPARE(model.GetSameLogin(QStringLiteral("TRADER1")), QStringLiteral("Trader1"));
        model.SetCurrentLogin(QStringLiteral("Trader1"));
        model.SetCurrentLogin(QStringLiteral("Trader1"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.GetCurrentPassword(), QStringLiteral("Pa55word"));
        // The password stays with this model only.
        MainGui::LoginInputModel reread;
        reread.SetCurrentLogin(QStringLiteral("Trader1"));
        QVERIFY(reread.IsRememberPassword(QStringLiteral("Trader1")));
        QCOMPARE(reread.GetCurrentPassword(), QString());
        QVERIFY(!Read().contains(" Password="));
    }

    void unrememberedPasswordIsNotKept()
    {
        MainGui::LoginInputModel model;
        model.SaveLogin(QStringLiteral("ann"), QStringLiteral("pw"), false);
        model.SetCurrentLogin(QStringLiteral("ann"));
        QCOMPARE(model.GetCurrentPassword(), QString());
    }

    void saveLogin_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("rememberPassword");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("remembered");

        QTest::newRow("switch off, new login: nothing")
            << false << QStringLiteral("newcomer") << false << false << true;
        QTest::newRow("switch off, known login keeps password: nothing")
            << false << QStringLiteral("trader1") << true << false << true;
        QTest::newRow("switch off, known login forgets password")
            << false << QStringLiteral("trader1") << false << true << false;
        QTest::newRow("switch on, known login in other case")
            << true << QStringLiteral("TRADER1") << true << true << true;
    }

    void saveLogin()
    {
        QFETCH(bool, switchOn);
        QFETCH(QString, login);
        QFETCH(bool, rememberPassword);
        QFETCH(bool, written);
        QFETCH(bool, remembered);
        const QByteArray original
            = QByteArray("<File><Logins><Item Login=\"Trader1\" IsRememberPassword=\"true\" "
                         "Password=\"")
            + kTraderPassword + "\"/></Logins></File>";
        Write(original);
        MainGui::LoginInputModel model;
        model.setRememberLogin(switchOn);
        model.SaveLogin(login, QStringLiteral("Pa55word"), rememberPassword);
        QCOMPARE(Read() != original, written);
        MainGui::LoginInputModel reread;
        QCOMPARE(reread.GetLoginsCount(), 1u);
        QCOMPARE(reread.GetLogin(0), QStringLiteral("Trader1"));
        QCOMPARE(reread.IsRememberPassword(QStringLiteral("Trader1")), remembered);
        reread.SetCurrentLogin(QStringLiteral("Trader1"));
        QCOMPARE(reread.GetCurrentPassword(), QString());
        if (written && switchOn)
            QCOMPARE(reread.GetLastLogin(), QStringLiteral("Trader1"));
        // A rewritten file drops the password an older version stored.
        QCOMPARE(Read().contains(" Password="), !written);
    }

    void clearLeavesEmptyLogins()
    {
        Write(QByteArray("<File><Logins LastSelectedLogin=\"a\"><Item Login=\"a\"/></Logins></File>"));
        MainGui::LoginInputModel model;
        model.ClearSavedLogins();
        MainGui::LoginInputModel reread;
        QCOMPARE(reread.GetLoginsCount(), 0u);
        QVERIFY(Read().contains("Logins"));
    }
};

QTEST_MAIN(tst_Logins)
#include "tst_logins.moc"
