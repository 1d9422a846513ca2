/*
 * Runs the remembered-logins model against a settings file and a secret store and compares both
 * after each action. Write prepares the file, Read turns it back into a short string, and Stored
 * does the same for the store, so a check is mostly a comparison of two strings. The tests share
 * one work folder and one store, which init empties before each of them.
 */
#include "api/folderrecords.h"
#include "common/crypto/decoder.h"
#include "common/settings/csettingsio.h"
#include "framework/module/moduleexports.h"
#include "modules/dealing/session/logins/logininputmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "services/login/loginsecrets.h"
#include "testsupport/fakecore.h"
#include "testsupport/secretservice.h"
#include "testsupport/testmetadata.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

// A module with no behaviour of its own, which lets the test be initialised against the fake core.
class CLoginsTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CLoginsTestModule");
    int DoInitialize(bool) override { return 0; }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
};

ZQ_DECLARE_MODULE(CLoginsTestModule)

namespace {

QString Coded(const QString& login, const QString& password)
{
    // The key is made from the upper-case login, so a password coded for "Trader" also fits
    // "TRADER".
    return DeCoder::Encode(DeCoder::PrepareKey(login.toUpper()), password);
}

// "{Trader:pw}" stands for the password "pw" coded under the key of "Trader".
QString Expand(QString text)
{
    static const QRegularExpression coded(QStringLiteral("\\{(\\w+):(\\w+)\\}"));
    // A replacement changes the text's length and makes the old match's offsets useless, so the
    // search starts again from the beginning. It ends when no placeholder is left; text without
    // one comes back unchanged.
    for (QRegularExpressionMatch m = coded.match(text); m.hasMatch(); m = coded.match(text))
        text.replace(m.capturedStart(), m.capturedLength(), Coded(m.captured(1), m.captured(2)));
    return text;
}

} // namespace

// The remembered logins the desk keeps in the work folder and the secret store (a real one, in a
// session bus of the test's own): what a sign-in and a password change leave in the file and in
// the store, and that no password reaches the file or stays in it.
class tst_DealingLogins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveLogin_data();
    void saveLogin();
    void loadSkipsItemsWithoutLogin();
    void clearSavedLogins();
    void passwordChangeKeepsNoPassword();
    void mixedCaseLoginsKeepOneEntry();
    void unwritableFileTouchesNothing();

private:
    // The store's passwords of the logins, "login=password" for each that has one.
    static QString Stored(const QStringList& logins);
    QString Path() const
    {
        // The place the model itself must use; saveLogin checks this against GetFileName.
        return QDir(m_core.folder(ZqFoldHome)).filePath(QStringLiteral("etc/logins.qvd"));
    }
    void Write(const QString& items, const QString& last = QString());
    // The file as "last;login|flag|password;..." ("-" for no password), or "none".
    QString Read() const;

    ZqTest::FakeCore m_core;
};

void tst_DealingLogins::initTestCase()
{
    // Xerces has to be initialised before the first XML file is read or written.
    xercesc::XMLPlatformUtils::Initialize();
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
}

void tst_DealingLogins::init()
{
    // QtTest calls init before each data row as well, so no row of saveLogin sees what the one
    // before it left in the file or the store. Remove is expected to answer Done also for a login
    // that has no secret.
    QFile::remove(Path());
    for (const char* login : { "Trader", "Other" })
        QCOMPARE(Common::LoginSecrets::Remove(QLatin1String(login)), Common::LoginSecrets::Done);
}

// A login whose secret cannot be read is left out, so an empty result means that none was found.
// The order is that of the argument: Trader before Other gives "Trader=pw,Other=secret".
QString tst_DealingLogins::Stored(const QStringList& logins)
{
    QStringList out;
    for (const QString& login : logins) {
        QString password;
        if (Common::LoginSecrets::Read(login, password) == Common::LoginSecrets::Done)
            out << login + '=' + password;
    }
    return out.join(',');
}

void tst_DealingLogins::Write(const QString& items, const QString& last)
{
    // Opening for writing creates the file but not its folder.
    QDir().mkpath(QFileInfo(Path()).path());
    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Both values go in with a single arg call, so a "%1" inside the items would not be taken for
    // a placeholder. The items are inserted as raw XML, without escaping.
    file.write(QStringLiteral("<File><Logins LastSelectedLogin=\"%1\">%2</Logins></File>")
                   .arg(last, Expand(items))
                   .toUtf8());
}

// "none" tells a missing file from one without logins, which gives an empty string when no last
// login is set either.
QString tst_DealingLogins::Read() const
{
    if (!QFile::exists(Path()))
        return QStringLiteral("none");
    // In ReturnDummy mode a step past the last Item gives a dummy node, which ends the loop below.
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    file.Open(Path(), Common::CSettings::ReturnDummy);
    const Common::CSettings logins = file.GetChild(QStringLiteral("Logins"));
    QStringList out { logins.GetAttribute(QStringLiteral("LastSelectedLogin")) };
    for (Common::CSettings item = logins.GetChild(QStringLiteral("Item")); !item.IsDummy();
         item = item.GetNextSibling()) {
        // The password is shown just as the file holds it, so a coded one left behind would appear
        // here and fail the comparison.
        const QString password = item.GetAttribute(QStringLiteral("Password"));
        out << QStringList { item.GetAttribute(QStringLiteral("Login")),
            item.GetAttribute(QStringLiteral("IsRememberPassword")),
            password.isEmpty() ? QStringLiteral("-") : password }
                   .join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
}

// Each row states the file before, the arguments of SaveLogin, and the file and store expected
// afterwards. In "Trader;Trader|true|-" the first part is the last selected login, followed by one
// item with its flag and no password.
void tst_DealingLogins::saveLogin_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("rememberLogin");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("stored");

    const QString trader
        = QStringLiteral("<Item Login=\"Trader\" IsRememberPassword=\"true\" Password=\"{Trader:pw}\"/>");
    const QString other
        = QStringLiteral("<Item Login=\"Other\" IsRememberPassword=\"true\" Password=\"{Other:secret}\"/>");
    QTest::newRow("new login, password remembered") << QString() << "Trader"
                                                    << "pw" << true << true << "Trader;Trader|true|-"
                                                    << "Trader=pw";
    QTest::newRow("new login, password not remembered") << QString() << "Trader"
                                                        << "pw" << false << true << "Trader;Trader|false|-"
                                                        << "";
    // The file holds "Trader" and "TRADER" signs in with the same password: the old spelling
    // stays, and the coded password leaves the file for the store.
    QTest::newRow("coded password moves to the store") << trader << "TRADER"
                                                       << "pw" << true << true << "Trader;Trader|true|-"
                                                       << "Trader=pw";
    // Unlike in the row above, the password is new, so the item takes the spelling "trader". The
    // last selected login and the store's key remain "Trader", so the old secret is replaced and
    // no second one appears.
    QTest::newRow("login in other case keeps its key, takes the new spelling and password")
        << trader << "trader"
        << "new" << true << true << "Trader;trader|true|-"
        << "Trader=new";
    QTest::newRow("password no longer remembered leaves the store")
        << trader << "Trader"
        << "pw" << false << true << "Trader;Trader|false|-"
        << "";
    // Coded passwords of all items move, not just that of the login being saved: Other's secret
    // reaches the store although Trader signs in.
    QTest::newRow("another login's coded password moves to the store")
        << other << "Trader"
        << "pw" << true << true << "Trader;Other|true|-;Trader|true|-"
        << "Trader=pw,Other=secret";
    // The leading ";" is an empty last selected login. Trader is not added, yet Other's password
    // still moves to the store.
    QTest::newRow("remember login off adds no login") << other << "Trader"
                                                      << "pw" << false << false << ";Other|true|-"
                                                      << "Other=secret";
    // A login already in the file keeps its item; its flag turns false, its secret goes, and it is
    // no longer the last selected one.
    QTest::newRow("remember login off forgets a stored password")
        << trader << "Trader"
        << "pw" << false << false << ";Trader|false|-"
        << "";
    // An empty password ends the save before a file is created, even with both flags on.
    QTest::newRow("without a password nothing is saved") << QString() << "Trader"
                                                         << "" << true << true << "none"
                                                         << "";
}

void tst_DealingLogins::saveLogin()
{
    QFETCH(QString, before);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, remember);
    QFETCH(bool, rememberLogin);
    QFETCH(QString, after);
    // Write would create a file even for an empty string, so only a null "before" starts without
    // one.
    if (!before.isNull())
        Write(before);
    Gui::LoginInputModel logins;
    QCOMPARE(logins.GetFileName(), Path());
    logins.setRememberLogin(rememberLogin);
    logins.SaveLogin(login, password, remember);
    QCOMPARE(Read(), Expand(after));
    QTEST(Stored({ "Trader", "Other" }), "stored");
    // An empty store in the check above proves something only if passwords can be remembered here
    // at all.
    QVERIFY(logins.CanRememberPasswords());
    // A new model reads the remembered password back from the store.
    const Gui::LoginInputModel reread;
    // GetSameLogin ignores case, so the entry is also found after a row saved it as "trader". Rows
    // that leave no Trader or no remembered password skip the comparison.
    const Gui::LoginRecord* record = reread.GetRecord(reread.GetSameLogin(QStringLiteral("Trader")));
    if (record && record->IsRememberPassword())
        QCOMPARE(record->GetPassword(), password == "new" || password == "pw" ? password : QString());
    QFile file(Path());
    // The plain password must not occur anywhere in the file's bytes. The row with an empty
    // password is exempt, because any content contains an empty string.
    QVERIFY(
        password.isEmpty() || !file.open(QIODevice::ReadOnly) || !file.readAll().contains(password.toUtf8()));
}

void tst_DealingLogins::loadSkipsItemsWithoutLogin()
{
    // One item has no login, one has an empty login, and the two usable ones stand in the order b,
    // A.
    Write(QStringLiteral("<Item IsRememberPassword=\"true\"/><Item Login=\"\"/>"
                         "<Item Login=\"b\" IsRememberPassword=\"true\"/><Item Login=\"A\"/>"),
        QStringLiteral("b"));
    const Gui::LoginInputModel logins;
    QCOMPARE(logins.GetLoginsCount(), 2u);
    // The model sorts its logins, so A comes before b despite the file's order. Index 2 is one
    // past the end and gives an empty string.
    QCOMPARE(logins.GetLogin(0), QStringLiteral("A"));
    QCOMPARE(logins.GetLogin(1), QStringLiteral("b"));
    QCOMPARE(logins.GetLogin(2), QString());
    QCOMPARE(logins.GetLastLogin(), QStringLiteral("b"));
    QVERIFY(logins.IsRememberPassword(QStringLiteral("b")));
    // The flag is looked up by exact spelling, while GetSameLogin below finds "A" for "a".
    QVERIFY(!logins.IsRememberPassword(QStringLiteral("B")));
    QCOMPARE(logins.GetSameLogin(QStringLiteral("a")), QStringLiteral("A"));
}

void tst_DealingLogins::clearSavedLogins()
{
    Write(QStringLiteral("<Item Login=\"Trader\" IsRememberPassword=\"true\" Password=\"{Trader:pw}\"/>"),
        QStringLiteral("Trader"));
    Gui::LoginInputModel logins;
    QCOMPARE(logins.GetLoginsCount(), 1u);
    // Loading alone moves the coded password to the store; nothing has been saved yet.
    QCOMPARE(Stored({ "Trader" }), QStringLiteral("Trader=pw"));
    logins.ClearSavedLogins();
    // The file remains but holds no last login and no items, so the result is empty and not
    // "none".
    QCOMPARE(Read(), QString());
    QCOMPARE(Gui::LoginInputModel().GetLoginsCount(), 0u);
    QCOMPARE(Stored({ "Trader" }), QString());
}

void tst_DealingLogins::passwordChangeKeepsNoPassword()
{
    // A changed password is never written; the login and its flag are.
    CIdsObject session(nullptr, nullptr);
    // The login data is filled in directly, so the password change is tested without a connection.
    session.GetLoginData().login = QStringLiteral("Trader");
    session.GetLoginData().password = QStringLiteral("old");
    session.SetNewPassword(QStringLiteral("fresh"));
    QCOMPARE(session.GetPassword(), QStringLiteral("fresh"));
    QCOMPARE(Read(), QStringLiteral("Trader;Trader|false|-"));
    // Signing in is saved only for a logged-in session.
    QFile::remove(Path());
    // The file was removed first, so any write by this call would show.
    session.SavePasswordIfNeed();
    QCOMPARE(Read(), QStringLiteral("none"));
}

void tst_DealingLogins::mixedCaseLoginsKeepOneEntry()
{
    Gui::LoginInputModel logins;
    QSignalSpy changed(&logins, &Gui::LoginInputModel::loginsChanged);
    logins.SaveLogin(QStringLiteral("Trader"), QStringLiteral("pw"), true);
    logins.SaveLogin(QStringLiteral("TRADER"), QStringLiteral("pw"), true);
    QCOMPARE(Read(), QStringLiteral("Trader;Trader|true|-"));
    QCOMPARE(logins.GetLoginsCount(), 1u);
    QCOMPARE(logins.GetLastLogin(), QStringLiteral("Trader"));
    logins.SaveLogin(QStringLiteral("TRADER"), QStringLiteral("other"), true);
    // A changed password renews the item's spelling, but the model's key and the store's key stay
    // "Trader", so the secret is overwritten in place.
    QCOMPARE(Read(), QStringLiteral("Trader;TRADER|true|-"));
    QCOMPARE(logins.GetLogin(0), QStringLiteral("Trader"));
    QCOMPARE(Stored({ "Trader" }), QStringLiteral("Trader=other"));
    // Three saves but two signals: a save that leaves the logins as they were is not announced.
    QCOMPARE(changed.count(), 2);
}

namespace {
// A Qt message handler is a plain function without state of its own, so the lines are collected in
// a global.
QStringList g_logLines;
void KeepLogLine(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_logLines << text;
}
} // namespace

void tst_DealingLogins::unwritableFileTouchesNothing()
{
    // The work folder's "etc" is a file: the logins file cannot be written there.
    const QString etc = QFileInfo(Path()).path();
    // The folder left by earlier tests has to go before a file can take its name.
    QDir(etc).removeRecursively();
    QFile blocker(etc);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    g_logLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepLogLine);
    {
        // The block destroys the model while the handler is still installed, so messages from its
        // destructor are caught too.
        Gui::LoginInputModel logins;
        logins.SaveLogin(QStringLiteral("Trader"), QStringLiteral("S3cretPw"), true);
    }
    qInstallMessageHandler(previous);
    QFile readBack(etc);
    QVERIFY(readBack.open(QIODevice::ReadOnly));
    QCOMPARE(readBack.readAll(), QByteArray("not a folder"));
    readBack.close();
    // The secret must not be stored when the file could not be written, or it would belong to a
    // login that no file lists.
    QCOMPARE(Stored({ "Trader" }), QString());
    // The failure has to be logged; with no lines the loop below would pass without checking
    // anything.
    QVERIFY(!g_logLines.isEmpty());
    for (const QString& line : g_logLines)
        QVERIFY2(!line.contains(QStringLiteral("S3cretPw")), qPrintable(line));
    // Frees the name so that the folder can be created again.
    QFile::remove(etc);
}

ZQ_SECRET_SERVICE_MAIN(tst_DealingLogins)
#include "tst_dealinglogins.moc"
