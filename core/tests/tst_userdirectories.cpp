/*
 * Checks how a user data folder is filled from the shipped files on a first start. ship() lays
 * files into a temporary bundle, Execute() copies them and returns whether it did, and the result
 * is read back from the user folder. A copied etc/transport.cfg marks the fill as done, and later
 * starts then leave the folder alone. Further tests call CopyFile() directly for its sizes,
 * refusals and failures. Each test gets a new temporary folder and manager.
 */
#include "core/userdirs/cmacuserdirectorymanager.h"
#include "core/userdirs/cuserdirectorymanager.h"
#include "core/userdirs/cwindowsuserdirectorymanager.h"

#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so tests check existence separately
// where the difference counts.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden is needed to see names such as .hidden, and sorting gives the list a fixed order to
// compare with. Folders are left out.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Limits the size of files this process may write, for the length of a scope.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored the write fails with an error, and that is what the test needs.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Lowers the soft limit and keeps the hard one, so the destructor can raise it again
        // without privileges.
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit is lifted before the signal handling returns to what it was, so no write can meet
    // the limit with the old handler in place.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
    bool m_ok = false;
};
} // namespace

// The first-start fill of the user data folder from a temporary bundle.
class tst_UserDirectories : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir and so destroyed before it; cleanup() keeps the same order.
    std::unique_ptr<Core::CUserDirectoryManager> m_manager;

    // The manager is given /bundle as its prefix and finds the Resources folder below it by
    // itself.
    QString resources() const { return m_dir->path() + QStringLiteral("/bundle/Resources"); }
    QString user() const { return m_dir->path() + QStringLiteral("/home/.local/share/Solvane"); }

    void ship(const QString& relative, const QByteArray& bytes)
    {
        const QString path = resources() + QLatin1Char('/') + relative;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writeAll(path, bytes));
    }

private slots:
    void init()
    {
        // Neither home nor the user folder is created here, so Execute() has to make the whole
        // path.
        m_dir = std::make_unique<QTemporaryDir>();
        m_manager.reset(Core::CUserDirectoryManager::Create(
            m_dir->path() + QStringLiteral("/bundle"), m_dir->path() + QStringLiteral("/home"), user()));
    }

    void cleanup()
    {
        m_manager.reset();
        m_dir.reset();
    }

    void folders()
    {
        QCOMPARE(m_manager->GetPrefix(), m_dir->path() + QStringLiteral("/bundle"));
        QCOMPARE(m_manager->GetHome(), m_dir->path() + QStringLiteral("/home"));
        QCOMPARE(m_manager->GetDirectoryTavrin(), user());
        QCOMPARE(m_manager->GetDirectoryTavrinDesktops(), user() + QStringLiteral("/desktops"));
        QCOMPARE(m_manager->GetDirectoryTavrinEtc(), user() + QStringLiteral("/etc"));
    }

    void platformVariantsTouchNothing_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("Mac") << 0;
        QTest::newRow("Windows") << 1;
    }

    // Both variants name the same folders, but their Execute() returns false and creates nothing,
    // even with files ready in the bundle.
    void platformVariantsTouchNothing()
    {
        QFETCH(int, variant);
        ship(QStringLiteral("etc/transport.cfg"), "t");
        ship(QStringLiteral("desktops/a.qvd"), "d");
        const QString prefix = m_dir->path() + QStringLiteral("/bundle");
        const QString home = m_dir->path() + QStringLiteral("/home");
        std::unique_ptr<Core::CUserDirectoryManager> manager;
        if (variant == 0)
            manager = std::make_unique<Core::CMacUserDirectoryManager>(prefix, home, user());
        else
            manager = std::make_unique<Core::CWindowsUserDirectoryManager>(prefix, home, user());
        QCOMPARE(manager->GetDirectoryTavrinEtc(), user() + QStringLiteral("/etc"));
        QVERIFY(!manager->Execute());
        QVERIFY(!QFileInfo::exists(user()));
    }

    void firstStartFillsSecondCopiesNothing()
    {
        ship(QStringLiteral("desktops/Default.qdk"), "desk");
        ship(QStringLiteral("desktops/.hidden"), "hidden");
        ship(QStringLiteral("desktops/nested/inner.qdk"), "inner");
        // Each file holds its own name, so the content shows which source a copy came from. Of
        // these 13 names, other.cfg, e.XML and users.cfg are not copied.
        for (const char* name : { "a.xml", "b.qsf", "c.qvd", "d.qxf", "localize.cfg", "other.cfg", "noSuffix",
                 "e.XML", "f.x", "download.cfg", "tavrin.cfg", "transport.cfg", "users.cfg" })
            ship(QStringLiteral("etc/") + QLatin1String(name), name);
        ship(QStringLiteral("etc/sub/g.xml"), "g");

        QVERIFY(!m_manager->ExistTavrinDirectory());
        QVERIFY(m_manager->Execute());
        // The hidden file is copied, the nested folder is not.
        QCOMPARE(filesIn(user() + QStringLiteral("/desktops")), QStringList({ ".hidden", "Default.qdk" }));
        QCOMPARE(filesIn(user() + QStringLiteral("/etc")),
            QStringList({ "a.xml", "b.qsf", "c.qvd", "d.qxf", "download.cfg", "f.x", "localize.cfg",
                "noSuffix", "tavrin.cfg", "transport.cfg" }));
        QCOMPARE(readAll(user() + QStringLiteral("/etc/tavrin.cfg")), QByteArray("tavrin.cfg"));
        QVERIFY(!QFileInfo::exists(user() + QStringLiteral("/etc/sub")));
        QVERIFY(m_manager->ExistTavrinDirectory());

        // The user's own changes survive every later start.
        QVERIFY(writeAll(user() + QStringLiteral("/etc/tavrin.cfg"), "mine"));
        // A file the user deleted must stay deleted, just as a changed one stays changed.
        QVERIFY(QFile::remove(user() + QStringLiteral("/etc/a.xml")));
        QVERIFY(!m_manager->Execute());
        QCOMPARE(readAll(user() + QStringLiteral("/etc/tavrin.cfg")), QByteArray("mine"));
        QVERIFY(!QFileInfo::exists(user() + QStringLiteral("/etc/a.xml")));
    }

    // The test is whether the name or suffix lies inside a listed one, with case respected.
    // "ize.cfg" is part of localize.cfg and passes; "mylocalize.cfg" contains it and does not. The
    // empty suffix of "noext" is part of any text, so it passes.
    void configurationCopyFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("copied");
        QTest::newRow("listed suffix") << QStringLiteral("a.qvd") << true;
        QTest::newRow("listed name") << QStringLiteral("localize.cfg") << true;
        QTest::newRow("no suffix") << QStringLiteral("noext") << true;
        QTest::newRow("suffix inside a listed one") << QStringLiteral("x.x") << true;
        QTest::newRow("name inside a listed one") << QStringLiteral("ize.cfg") << true;
        QTest::newRow("suffix in another case") << QStringLiteral("e.XML") << false;
        QTest::newRow("other cfg") << QStringLiteral("users.cfg") << false;
        QTest::newRow("longer than a listed name") << QStringLiteral("mylocalize.cfg") << false;
        QTest::newRow("text file") << QStringLiteral("notes.txt") << false;
    }

    // Only the configuration copy filters; the marker still arrives last.
    void configurationCopyFilter()
    {
        QFETCH(QString, name);
        ship(QStringLiteral("etc/") + name, "x");
        ship(QStringLiteral("etc/transport.cfg"), "<File/>");
        QVERIFY(m_manager->Execute());
        QTEST(QFileInfo::exists(user() + QStringLiteral("/etc/") + name), "copied");
        QVERIFY(m_manager->ExistTavrinDirectory());
    }

    void withoutShippedMarkerEveryStartFillsAgain()
    {
        // transport.cfg is not shipped here, so the folder never counts as filled and the second
        // start overwrites "changed" with "a".
        ship(QStringLiteral("etc/a.xml"), "a");
        QVERIFY(m_manager->Execute());
        QVERIFY(writeAll(user() + QStringLiteral("/etc/a.xml"), "changed"));
        QVERIFY(m_manager->Execute());
        QCOMPARE(readAll(user() + QStringLiteral("/etc/a.xml")), QByteArray("a"));
    }

    void copyFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one chunk") << QByteArray(100000, 'a');
        QByteArray large;
        // The pattern repeats every 251 bytes, a prime, so a lost, repeated or swapped chunk of a
        // round size changes the result.
        for (int i = 0; i < 250001; ++i)
            large.append(char(i % 251));
        QTest::newRow("several chunks") << large;
    }

    void copyFile()
    {
        QFETCH(QByteArray, bytes);
        const QString from = m_dir->path() + QStringLiteral("/from");
        const QString to = m_dir->path() + QStringLiteral("/to");
        QVERIFY(writeAll(from, bytes));
        // The old content is longer than the empty source, so bytes left over from it would show.
        QVERIFY(writeAll(to, "an older and longer destination file"));
        QVERIFY(m_manager->CopyFile(from, to));
        QCOMPARE(readAll(to), bytes);
    }

    void copyFileRefusals()
    {
        const QString from = m_dir->path() + QStringLiteral("/from");
        QVERIFY(writeAll(from, "x"));
        QVERIFY(!m_manager->CopyFile(
            m_dir->path() + QStringLiteral("/missing"), m_dir->path() + QStringLiteral("/a")));
        QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/a")));
        // CopyFile does not create the destination's folder; it reports failure.
        QVERIFY(!m_manager->CopyFile(from, m_dir->path() + QStringLiteral("/no/folder/b")));
    }

    void sourceShorterThanItsSizeEndsTheCopy()
    {
        // Kernel attribute files report a size larger than what a read returns, as a file
        // that shrank after it was measured does.
        const QString from = QStringLiteral("/sys/devices/system/cpu/online");
        // Also skips where the file does not exist, since both sizes are then 0.
        if (QFileInfo(from).size() <= readAll(from).size())
            QSKIP("no file here reports more bytes than it holds");
        const QString to = m_dir->path() + QStringLiteral("/online");
        QVERIFY(m_manager->CopyFile(from, to));
        QCOMPARE(readAll(to), readAll(from));
    }

    void partialCopyLeavesNothing()
    {
        const QString from = m_dir->path() + QStringLiteral("/from");
        const QString to = m_dir->path() + QStringLiteral("/to");
        QVERIFY(writeAll(from, QByteArray(300000, 'z')));
        QVERIFY(writeAll(to, "old"));
        const QString fresh = m_dir->path() + QStringLiteral("/fresh");
        // Both start as true, so the checks below fail unless the calls really returned false.
        bool replaced = true;
        bool created = true;
        {
            // The limit applies to the whole process, including a test log written to a file. The
            // scope therefore ends before the results are checked.
            FileSizeLimit limit(150000);
            QVERIFY(limit.ok());
            replaced = m_manager->CopyFile(from, to);
            created = m_manager->CopyFile(from, fresh);
        }
        QVERIFY(!replaced);
        QVERIFY(!created);
        // The copy breaks off at 150000 of 300000 bytes, yet the old destination is intact, so it
        // must not be touched until the new content is complete.
        QCOMPARE(readAll(to), QByteArray("old"));
        // filesIn() lists hidden files too, so a leftover temporary file would appear here along
        // with a partial "fresh".
        QCOMPARE(filesIn(m_dir->path()), QStringList({ "from", "to" }));
    }
};

QTEST_GUILESS_MAIN(tst_UserDirectories)
#include "tst_userdirectories.moc"
