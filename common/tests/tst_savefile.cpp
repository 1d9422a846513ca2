#include "common/files/savefile.h"

#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small tmpfs of the test's own, in a mount namespace of the test's own; empty when this
// process may not mount one.
QString g_smallDisk;

QByteArray g_mountPoint;

void MountSmallDisk()
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    const QByteArray temp = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
    g_mountPoint = temp + "/zq-savefile-" + QByteArray::number(qint64(::getpid()));
    if (::mkdir(g_mountPoint.constData(), 0700) != 0)
        return;
    if (::mount("tmpfs", g_mountPoint.constData(), "tmpfs", 0, "size=256k") == 0)
        g_smallDisk = QString::fromLocal8Bit(g_mountPoint);
    else
        ::rmdir(g_mountPoint.constData());
}

void UnmountSmallDisk()
{
    if (g_smallDisk.isEmpty())
        return;
    ::umount2(g_mountPoint.constData(), MNT_DETACH);
    ::rmdir(g_mountPoint.constData());
}

// Fills the rest of the disk: a file grown until a write is refused.
bool Fill(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1) { }
    return true;
}

} // namespace

// The one save path of every file: a new file beside the old, flushed, renamed over it.
class tst_SaveFile : public QObject
{
    Q_OBJECT

private slots:
    void saveReplacesTheFileAndKeepsItsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("state.xml");
        QVERIFY(Common::SaveFile(path, "first"));
        QCOMPARE(ReadAll(path), QByteArray("first"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QString why = "unchanged";
        QVERIFY(Common::SaveFile(path, "second", &why));
        QVERIFY(why.isEmpty());
        QCOMPARE(ReadAll(path), QByteArray("second"));
        QCOMPARE(QFile::permissions(path) & QFileDevice::Permissions(0x7077),
            QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "state.xml" });
    }

    void refusedSaveKeepsTheOldFileWhole_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("smaller than a page") << 1128;
        QTest::newRow("a few pages") << 9649;
        QTest::newRow("bigger than the disk") << 512 * 1024;
    }

    // On a full disk every save is refused, and each leaves the file as it was; the refusal is
    // logged once, however often the same file fails, and again after a save of it succeeded.
    void refusedSaveKeepsTheOldFileWhole()
    {
        QFETCH(int, size);
        if (g_smallDisk.isEmpty())
            QSKIP("no tmpfs can be mounted here");
        QDir disk(g_smallDisk);
        for (const QString& name : disk.entryList(QDir::Files))
            QVERIFY(disk.remove(name));
        const QString path = disk.filePath("HighlightProperties.qvd");
        const QByteArray old(3000, 'o');
        QVERIFY(Common::SaveFile(path, old));
        QVERIFY(Fill(g_smallDisk));

        const QByteArray next(size, 'n');
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression("^Could not save .*HighlightProperties.qvd: .+; the previous file is kept$"));
        QString why;
        QVERIFY(!Common::SaveFile(path, next, &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(ReadAll(path), old);
        // Logged once: a second refusal says nothing (an unexpected message would fail here).
        QTest::failOnWarning(QRegularExpression("Could not save"));
        QVERIFY(!Common::SaveFile(path, next));
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(disk.entryList(QDir::Files), QStringList({ "filler", "HighlightProperties.qvd" }));

        QVERIFY(disk.remove("filler"));
        QVERIFY(Common::SaveFile(path, "saved"));
        QCOMPARE(ReadAll(path), QByteArray("saved"));
    }

    void nothingIsWrittenWhereNoFileCanBe_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("no such folder") << "missing/state.xml";
        QTest::newRow("a folder by that name") << "folder";
        QTest::newRow("no name") << "";
    }

    void nothingIsWrittenWhereNoFileCanBe()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString path = target.isEmpty() ? QString() : dir.filePath(target);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not save "));
        QVERIFY(!Common::SaveFile(path, "x"));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "folder" });
        QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
    }

    void setAsideKeepsTheFileBesideAndSaysSo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("userdesktop.xml");
        QVERIFY(Common::SaveFile(path, "<broken"));
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression("^The file .*userdesktop.xml cannot be read \\(cut short\\): set aside as "
                               "userdesktop.xml.\\d{14}.bak$"));
        const QString first = Common::SetAsideFile(path, "cut short");
        QVERIFY(!QFile::exists(path));
        QCOMPARE(ReadAll(first), QByteArray("<broken"));
        // A second one in the same second takes the next free name.
        QVERIFY(Common::SaveFile(path, "<again"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("set aside as "));
        const QString second = Common::SetAsideFile(path, "cut short");
        QVERIFY(!second.isEmpty());
        QVERIFY(second != first);
        QCOMPARE(ReadAll(second), QByteArray("<again"));
    }
};

int main(int argc, char** argv)
{
    // Before any thread starts: a process of several threads may not leave its mount namespace.
    MountSmallDisk();
    int result = 0;
    {
        QCoreApplication app(argc, argv);
        tst_SaveFile test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    UnmountSmallDisk();
    return result;
}

#include "tst_savefile.moc"
