// Remembered logins read from and written to "etc/logins.qvd" (a module not linked to a core:
// the file lies below the current folder, a temporary one here), with their passwords in a real
// secret store of the test's own session bus.

#include "framework/module/moduleexports.h"
#include "modules/shell/login/logininputmodel.h"
#include "modules/shell/module/shellmodule.h"
#include "services/login/loginsecrets.h"
#include "testsupport/secretservice.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Builds login models over a seeded file and compares three things: what the model reports, the
// bytes left in the file and the password left in the store. A model reads the file as it is
// constructed, so a test writes the file first and builds the model after. A second model built
// later plays the part of a restart: what it reports can only come from the file or the store. The
// tests share one temporary folder and one secret store, which init() empties before each test and
// each data row.
ZQ_DECLARE_MODULE(ShellModule)

namespace {
// A password an older version stored, made by fixtures/logins/make_password.sh TRADER14 Pa55word
// (openssl des-ecb): it is read once, moves to the secret store and is never written back.
constexpr char kTraderPassword[] = "1CD108442101E7F021B003C4FF3D39FF";
} // namespace

class tst_Logins : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // An absolute path, while the model looks below the current folder. The two meet on one file
    // only because initTestCase() makes m_dir the current folder.
    QString FilePath() const { return m_dir.filePath(QStringLiteral("etc/logins.qvd")); }

    // QVERIFY returns from this helper alone: after a failed open the test counts as failed, but
    // its caller runs on.
    void Write(const QByteArray& content)
    {
        // QFile creates no folders, so "etc" has to exist before the open; mkpath also succeeds
        // when it is already there.
        QDir(m_dir.path()).mkpath(QStringLiteral("etc"));
        QFile file(FilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed and flushed as the helper ends, so a model built right after sees the
        // whole content.
        file.write(content);
    }

    // A missing file reads as empty bytes. The "no file" row of load() relies on this: its content
    // is empty too, so the comparison finds nothing rewritten.
    QByteArray Read() const
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // Nothing starts the module in this test, so the parser library is set up here, ahead of
        // the first model, and shut down in cleanupTestCase().
        xercesc::XMLPlatformUtils::Initialize();
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }

    void init()
    {
        QFile::remove(FilePath());
        // The logins whose passwords the tests put in the store or look for there. Remove has to
        // answer Done for a login without an entry too, as none exists before the first test. A
        // test that stores a password under a new name needs that name added here.
        for (const char* login : { "Trader1", "bob", "carl", "ann", "a" })
            QCOMPARE(Common::LoginSecrets::Remove(QLatin1String(login)), Common::LoginSecrets::Done);
    }

    // Any answer but Done becomes "none", so a missing entry differs from a stored empty password.
    // QTest runs only slots without arguments, so this one is not taken for a test.
    static QString Stored(const QString& login)
    {
        QString password;
        return Common::LoginSecrets::Read(login, password) == Common::LoginSecrets::Done
            ? password
            : QStringLiteral("none");
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QStringList>("logins");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("password");
        // Asked for the first expected login, or for an empty name when the row expects none.
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<bool>("rewritten");

        QTest::newRow("no file") << QByteArray() << QStringList() << QString() << QString() << QString()
                                 << false << false;
        QTest::newRow("no Logins") << QByteArray("<File><Other LastSelectedLogin=\"x\"/></File>")
                                   << QStringList() << QString() << QString() << QString() << false << false;
        // Alice comes with false and ALICE with true: the result is the single login Alice with
        // remembered true, and the file stays as it was.
        QTest::newRow("case duplicates keep the first key and the second's values")
            << QByteArray("<File><Logins LastSelectedLogin=\"Alice\">"
                          "<Item Login=\"Alice\" IsRememberPassword=\"false\"/>"
                          "<Item Login=\"ALICE\" IsRememberPassword=\"true\"/></Logins></File>")
            << QStringList { QStringLiteral("Alice") } << QStringLiteral("Alice") << QStringLiteral("Alice")
            << QString() << true << false;
        // An empty Password attribute does not count as a coded password, so this file is not
        // written again.
        QTest::newRow("empty password stays empty")
            << QByteArray("<File><Logins LastSelectedLogin=\"bob\">"
                          "<Item Login=\"bob\" IsRememberPassword=\"true\" Password=\"\"/></Logins></File>")
            << QStringList { QStringLiteral("bob") } << QStringLiteral("bob") << QStringLiteral("bob")
            << QString() << true << false;
        // The file lists zed, a blank login and Trader1. The blank one is dropped although it is
        // marked as remembered, and Trader1 is expected ahead of zed, so the list does not follow
        // the file's order.
        QTest::newRow("a coded password moves to the store")
            << QByteArray("<File><Logins LastSelectedLogin=\"Trader1\">"
                          "<Item Login=\"zed\"/><Item Login=\"\" IsRememberPassword=\"true\"/>"
                          "<Item Login=\"Trader1\" IsRememberPassword=\"true\" Password=\"")
                + kTraderPassword + "\"/></Logins></File>"
            << QStringList { QStringLiteral("Trader1"), QStringLiteral("zed") } << QStringLiteral("Trader1")
            << QStringLiteral("Trader1") << QStringLiteral("Pa55word") << true << true;
        // The file names no last login, so both the last and the current login are expected empty
        // although carl is listed.
        QTest::newRow("password of an unremembered login is not read, but leaves the file")
            << QByteArray("<File><Logins><Item Login=\"carl\" IsRememberPassword=\"false\" Password=\"")
                + kTraderPassword + "\"/></Logins></File>"
            << QStringList { QStringLiteral("carl") } << QString() << QString() << QString() << false << true;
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
        // One past the last index must give a null string, not just an empty one.
        QVERIFY(model.GetLogin(model.GetLoginsCount()).isNull());
        QTEST(model.GetLastLogin(), "last");
        QTEST(model.GetCurrentLogin(), "current");
        QTEST(model.GetCurrentPassword(), "password");
        QTEST(model.IsRememberPassword(logins.value(0)), "remembered");
        QVERIFY(model.rememberLogin());
        QVERIFY(model.CanRememberPasswords());
        // Loading writes nothing, but for a file still holding coded passwords: that one is written
        // again without them, once.
        QFETCH(bool, rewritten);
        // Compares bytes, so even a rewrite with the same meaning but other spacing would count as
        // a write.
        QCOMPARE(Read() != content, rewritten);
        if (rewritten)
            QVERIFY(!Read().contains(" Password="));
        QFETCH(QString, password);
        if (!password.isEmpty())
            QCOMPARE(Stored(logins.value(0)), password);
        QCOMPARE(Stored(QStringLiteral("carl")), QStringLiteral("none"));
        // The first model has already moved any coded password, so a second load must find nothing
        // left to move and leave the same bytes.
        const QByteArray once = Read();
        MainGui::LoginInputModel again;
        QCOMPARE(Read(), once);
    }

    void passwordLookupIsExact()
    {
        MainGui::LoginInputModel model;
        model.SaveLogin(QStringLiteral("Trader1"), QStringLiteral("Pa55word"), true);
        // Created after SaveLogin, so the spy counts only the changes below: one for TRADER1 and
        // one for Trader1. Setting Trader1 a second time must emit nothing.
        QSignalSpy changed(&model, &MainGui::LoginInputModel::CurrentLoginChanged);
        model.SetCurrentLogin(QStringLiteral("TRADER1"));
        QCOMPARE(model.GetCurrentPassword(), QString());
        // This lookup ignores case and gives back the saved spelling, unlike the password lookup
        // above.
        QCOMPARE(model.GetSameLogin(QStringLiteral("TRADER1")), QStringLiteral("Trader1"));
        model.SetCurrentLogin(QStringLiteral("Trader1"));
        model.SetCurrentLogin(QStringLiteral("Trader1"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.GetCurrentPassword(), QStringLiteral("Pa55word"));
        // Another model reads it back from the store; the file never holds it.
        MainGui::LoginInputModel reread;
        reread.SetCurrentLogin(QStringLiteral("Trader1"));
        QVERIFY(reread.IsRememberPassword(QStringLiteral("Trader1")));
        QCOMPARE(reread.GetCurrentPassword(), QStringLiteral("Pa55word"));
        QVERIFY(!Read().contains("Pa55word"));
        QVERIFY(!Read().contains(" Password="));
    }

    void unrememberedPasswordIsNotKept()
    {
        MainGui::LoginInputModel model;
        model.SaveLogin(QStringLiteral("ann"), QStringLiteral("pw"), false);
        model.SetCurrentLogin(QStringLiteral("ann"));
        QCOMPARE(model.GetCurrentPassword(), QString());
        QCOMPARE(Stored(QStringLiteral("ann")), QStringLiteral("none"));
    }

    void saveLogin_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("rememberPassword");
        QTest::addColumn<bool>("written");
        // Tells the state of Trader1 afterwards, not that of the login passed in: saving newcomer
        // without a password leaves Trader1 remembered.
        QTest::addColumn<bool>("remembered");

        QTest::newRow("switch off, new login: nothing")
            << false << QStringLiteral("newcomer") << false << false << true;
        QTest::newRow("switch off, known login keeps password: nothing")
            << false << QStringLiteral("trader1") << true << false << true;
        // Forgetting a password is written even with the switch off; otherwise it would come back
        // at the next start.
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
        // The coded password moved to the store as the model read the file.
        const QByteArray migrated = Read();
        // The baseline for "written" is the file after the move. Measured against the original,
        // every row would look written.
        QVERIFY(migrated != original);
        model.setRememberLogin(switchOn);
        model.SaveLogin(login, QStringLiteral("Pa55word"), rememberPassword);
        QCOMPARE(Read() != migrated, written);
        MainGui::LoginInputModel reread;
        // Still one login: newcomer was not added, and trader1 and TRADER1 were matched to the
        // existing entry in its saved spelling.
        QCOMPARE(reread.GetLoginsCount(), 1u);
        QCOMPARE(reread.GetLogin(0), QStringLiteral("Trader1"));
        QCOMPARE(reread.IsRememberPassword(QStringLiteral("Trader1")), remembered);
        reread.SetCurrentLogin(QStringLiteral("Trader1"));
        QCOMPARE(reread.GetCurrentPassword(), remembered ? QStringLiteral("Pa55word") : QString());
        QCOMPARE(Stored(QStringLiteral("Trader1")),
            remembered ? QStringLiteral("Pa55word") : QStringLiteral("none"));
        // Only the row that writes with the switch on expects the last login to be saved, again as
        // Trader1 although TRADER1 was passed.
        if (written && switchOn)
            QCOMPARE(reread.GetLastLogin(), QStringLiteral("Trader1"));
        QVERIFY(!Read().contains(" Password="));
    }

    void clearLeavesEmptyLogins()
    {
        Write(QByteArray("<File><Logins LastSelectedLogin=\"a\"><Item Login=\"a\"/></Logins></File>"));
        MainGui::LoginInputModel model;
        model.SaveLogin(QStringLiteral("a"), QStringLiteral("pw"), true);
        QCOMPARE(Stored(QStringLiteral("a")), QStringLiteral("pw"));
        model.ClearSavedLogins();
        MainGui::LoginInputModel reread;
        QCOMPARE(reread.GetLoginsCount(), 0u);
        // The element itself has to stay in the file; only its items go.
        QVERIFY(Read().contains("Logins"));
        QCOMPARE(Stored(QStringLiteral("a")), QStringLiteral("none"));
    }
};

ZQ_SECRET_SERVICE_MAIN(tst_Logins)
#include "tst_logins.moc"
