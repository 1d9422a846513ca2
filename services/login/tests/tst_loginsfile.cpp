#include "api/folderrecords.h"
#include "framework/module/moduleexports.h"
#include "services/login/loginsfile.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

class CLoginsFileTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CLoginsFileTestModule");
    int DoInitialize(bool) override { return 0; }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
};

ZQ_DECLARE_MODULE(CLoginsFileTestModule)

// The remembered-logins file both login models keep: what is read of files a user or an older
// version left, and that a write which cannot be made says so.
class tst_LoginsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void read_data();
    void read();
    void writtenFileReadsBack();
    void unwritablePathIsReported();

private:
    QString Path() const
    {
        return QDir(m_core.folder(ZqFoldHome)).filePath(QStringLiteral("etc/logins.qvd"));
    }
    bool WriteRaw(const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(Path()).path());
        QFile file(Path());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    QByteArray ReadRaw() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ZqTest::FakeCore m_core;
};

void tst_LoginsFile::initTestCase()
{
    xercesc::XMLPlatformUtils::Initialize();
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    // The work folder the core names.
    QCOMPARE(Common::LoginsFile::PathFor(GetModule()), Path());
    QCOMPARE(Common::LoginsFile::PathFor(nullptr), QStringLiteral("etc/logins.qvd"));
}

void tst_LoginsFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("last");
    // "login|flag" per entry.
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("no file") << QByteArray() << QString() << QStringList();
    QTest::newRow("not XML") << QByteArray("\x01\x02 logins") << QString() << QStringList();
    QTest::newRow("cut short") << QByteArray("<File><Logins LastSelectedLogin=\"a\"><Item Login=\"a\"")
                               << QString() << QStringList();
    QTest::newRow("no logins element") << QByteArray("<File><Other/></File>") << QString() << QStringList();
    QTest::newRow("items without a login are skipped, other elements too")
        << QByteArray("<File><Logins LastSelectedLogin=\"b\"><Item IsRememberPassword=\"true\"/>"
                      "<Item Login=\"\"/><Note Login=\"n\"/><Item Login=\"b\" IsRememberPassword=\"true\"/>"
                      "<Item Login=\"A\"/></Logins></File>")
        << QStringLiteral("b") << QStringList { QStringLiteral("b|1"), QStringLiteral("A|0") };
    QTest::newRow("an older version's password is not read") << QByteArray(
        "<File><Logins><Item Login=\"t\" IsRememberPassword=\"true\" Password=\"x1y2\"/>"
        "</Logins></File>") << QString() << QStringList { QStringLiteral("t|1") };
}

void tst_LoginsFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, last);
    QFETCH(QStringList, entries);
    QFile::remove(Path());
    if (!bytes.isEmpty())
        QVERIFY(WriteRaw(bytes));
    const Common::LoginsFile file = Common::LoginsFile::Read(Path());
    QCOMPARE(file.lastLogin, last);
    QStringList read;
    for (const Common::LoginsFile::Entry& entry : file.entries)
        read << QStringLiteral("%1|%2").arg(entry.login).arg(int(entry.rememberPassword));
    QCOMPARE(read, entries);
}

void tst_LoginsFile::writtenFileReadsBack()
{
    QFile::remove(Path());
    Common::LoginsFile file;
    file.lastLogin = QStringLiteral("Trader <1>");
    file.entries = { { QStringLiteral("Trader <1>"), true, QString() },
        { QStringLiteral("other&co"), false, QString() } };
    QVERIFY(file.Write(Path()));
    const Common::LoginsFile read = Common::LoginsFile::Read(Path());
    QCOMPARE(read.lastLogin, file.lastLogin);
    QCOMPARE(int(read.entries.size()), 2);
    QCOMPARE(read.entries[0].login, file.entries[0].login);
    QVERIFY(read.entries[0].rememberPassword);
    QCOMPARE(read.entries[1].login, file.entries[1].login);
    QVERIFY(!read.entries[1].rememberPassword);
    QVERIFY(!ReadRaw().contains(" Password="));
}

void tst_LoginsFile::unwritablePathIsReported()
{
    // The folder the file would go in is a file: nothing can be written there.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("etc")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Common::LoginsFile file;
    file.entries = { { QStringLiteral("b"), true, QString() } };
    QVERIFY(!file.Write(dir.filePath(QStringLiteral("etc/logins.qvd"))));
}

QTEST_MAIN(tst_LoginsFile)
#include "tst_loginsfile.moc"
