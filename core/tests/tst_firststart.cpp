/*
 * Runs one terminal bundle twice and checks that the first run fills the etc and desktops folders
 * under userData() from the bundle's resources, while the second leaves them as it finds them.
 * Between the runs the test edits one copied file and deletes another, so a repeated copy would
 * show.
 */
#include "testsupport/terminalbundle.h"

#include <QtTest>

namespace {
QByteArray readAll(const QString& path)
{
    // A file that cannot be opened reads as empty, so a match with non-empty text also proves that
    // the file exists.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // The folder has to be made first, since QFile::open creates a file but not its parent
    // folders.
    return QDir().mkpath(QFileInfo(path).path()) && f.open(QIODevice::WriteOnly)
        && f.write(bytes) == bytes.size();
}
} // namespace

// The real terminal started twice on an empty home folder.
class tst_FirstStart : public QObject
{
    Q_OBJECT

private slots:
    void secondStartCopiesNothing()
    {
        TerminalBundle bundle;
        QVERIFY(bundle.isValid());
        QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libFixtureAlpha.so"), "libA_alpha.so"));
        // Each file holds its own name as content. other.cfg is missing from the list expected
        // below, so the copy must be selective.
        for (const char* name :
            { "transport.cfg", "download.cfg", "tavrin.cfg", "localize.cfg", "x.xml", "other.cfg" })
            QVERIFY(writeAll(bundle.resources() + QStringLiteral("/etc/") + QLatin1String(name), name));
        QVERIFY(writeAll(bundle.resources() + QStringLiteral("/desktops/Default.qdk"), "desk"));

        QVERIFY2(bundle.run() == 0, bundle.output().constData());
        const QString etc = bundle.userData() + QStringLiteral("/etc");
        // The comparison is exact, so one extra file fails it too. Sorting by name puts capitals
        // before lower case.
        QCOMPARE(QDir(etc).entryList(QDir::Files, QDir::Name),
            QStringList({ "MainCfg.qxf", "QuorvelTerminal.xml", "download.cfg", "localize.cfg", "tavrin.cfg",
                "transport.cfg", "x.xml" }));
        QCOMPARE(readAll(bundle.userData() + QStringLiteral("/desktops/Default.qdk")), QByteArray("desk"));
        QCOMPARE(bundle.configuredModules(), QStringList { "libA_alpha.so" });
        QCOMPARE(bundle.received().first(), QStringLiteral("alpha 0 init"));
        const QByteArray configuration = readAll(etc + QStringLiteral("/QuorvelTerminal.xml"));
        const QByteArray main = readAll(etc + QStringLiteral("/MainCfg.qxf"));

        QVERIFY(writeAll(etc + QStringLiteral("/tavrin.cfg"), "mine"));
        QVERIFY(QFile::remove(etc + QStringLiteral("/x.xml")));
        QVERIFY(QFile::remove(bundle.recordFile()));
        QVERIFY2(bundle.run() == 0, bundle.output().constData());
        QCOMPARE(readAll(etc + QStringLiteral("/tavrin.cfg")), QByteArray("mine"));
        QVERIFY(!QFileInfo::exists(etc + QStringLiteral("/x.xml")));
        QCOMPARE(readAll(etc + QStringLiteral("/QuorvelTerminal.xml")), configuration);
        QCOMPARE(readAll(etc + QStringLiteral("/MainCfg.qxf")), main);
        QCOMPARE(bundle.received().first(), QStringLiteral("alpha 0 init"));
    }
};

QTEST_GUILESS_MAIN(tst_FirstStart)
#include "tst_firststart.moc"
