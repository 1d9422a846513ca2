/*
 * Tests reading, building, saving and editing configurations, and the core messages that expose
 * them to modules, against a real CCore whose folders lie in a temporary tree. init() rebuilds
 * that tree and the core for each test, so tests place module files or XML first and then call
 * ReadFromXML(), ReadConfiguration() or send(). Results are checked twice where possible, in the
 * objects and in the raw bytes of the files written. CConfigEnvironment resolves folders
 * statically, so lists and items created directly in a test work in the same tree as the core.
 */
#include "api/configrecords.h"
#include "api/coremessages.h"
#include "common/text/fixedcopy.h"
#include "core/config/cconfigenvironment.h"
#include "core/host/ccore.h"

#include <QtTest>
#include <cstring>
#include <memory>
#include <xercesc/util/PlatformUtils.hpp>

namespace {
// Goes between the XML declaration and the root element in the files made by writeConfig() and
// importMessage().
const QByteArray Marker = "<?quorvel subst=\"1.0\"?>";

QString fixture(const QString& target)
{
    return QStringLiteral(ZQ_FIXTURE_DIR "/lib%1.so").arg(target);
}

// A missing file and an empty one both give an empty array; tests that need the difference ask
// QFileInfo::exists().
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if the file opens and takes the full length, so a short write counts as failure.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file of the build's own folders that a test overwrites, put back as it was at the end.
class KeptFile
{
public:
    // Takes the snapshot at construction, so the object has to be created before the test writes
    // to the path. Whether the file existed is kept apart from its bytes, because an empty file
    // and an absent one must be restored differently.
    explicit KeptFile(const QString& path)
        : m_path(path)
        , m_existed(QFileInfo::exists(path))
        , m_bytes(readAll(path))
    {
    }
    // Runs on an early return too, which is how a failed QVERIFY leaves a test. A file that was
    // absent before is removed again instead of being left behind empty.
    ~KeptFile()
    {
        if (m_existed)
            writeAll(m_path, m_bytes);
        else
            QFile::remove(m_path);
    }
    // Not copyable, since two owners would each restore the same path.
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

private:
    QString m_path;
    bool m_existed;
    QByteArray m_bytes;
};

QStringList fileNames(const CListConfigItem& configuration)
{
    QStringList names;
    for (int i = 0; i < configuration.count(); ++i)
        names << configuration[i]->fileName();
    return names;
}

// Pulls the NameFile values out of the raw text with a pattern, in document order. It does not use
// the configuration reader, so an error shared by the reader and the writer cannot hide itself.
QStringList nameFiles(const QByteArray& xml)
{
    QStringList names;
    const QRegularExpression nameFile(QStringLiteral("NameFile=\"([^\"]*)\""));
    for (auto it = nameFile.globalMatch(QString::fromUtf8(xml)); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

MODULE_INFO descriptorOf(const char* name, int major, int middle, int minor)
{
    MODULE_INFO d;
    // Clears the whole record first, so fields not set below, the reserved bytes among them, hold
    // zeros and not stack contents.
    std::memset(&d, 0, sizeof(d));
    Common::CopyFixed(d.name, name);
    d.majorVersion = major;
    d.middleVersion = middle;
    d.minorVersion = minor;
    // Carries the interface version the tests were built with, so a descriptor made here matches
    // the core in that respect.
    d.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
    return d;
}

// Packs a pointer into the integer parameter of a message. The object behind it must outlive the
// send() call, and a handler may write its answer into it.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}
} // namespace

// Configurations, the module folder scan and the configuration messages, against a real
// core whose folders point into a temporary bundle and user data folder.
class tst_Configurations : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<CCore> m_core;

    QString modules() const { return m_root->path() + QStringLiteral("/PlugIns"); }
    QString etc() const { return m_root->path() + QStringLiteral("/user/etc"); }
    QString defaultFile() const { return etc() + QStringLiteral("/QuorvelTerminal.xml"); }
    // Delivers the message directly, so the answer and any record filled by the handler are ready
    // on return. The second parameter is 0 for the messages tested here.
    int send(unsigned message, ZQ_WPARAM p1)
    {
        return m_core->ReceiveMessageCore(m_core.get(), message, p1, 0);
    }
    CListAllConfig& list() { return m_core->configurations(); }

    // "Target:file name": a copy of a fixture module; ":name" a file that is no library.
    void addModules(const QStringList& entries)
    {
        for (const QString& e : entries) {
            // "FixtureAlpha:libA_alpha.so" splits into the target FixtureAlpha and the name
            // libA_alpha.so. An entry such as ":libH_text.so" has an empty target and becomes a
            // plain text file.
            const QString target = e.section(QLatin1Char(':'), 0, 0);
            const QString name = e.section(QLatin1Char(':'), 1);
            const QString to = modules() + QLatin1Char('/') + name;
            // The target "dir" makes a folder that carries a library's name, to show that the scan
            // does not take it for a module.
            if (target == QLatin1String("dir"))
                QVERIFY(QDir().mkpath(to));
            else if (target.isEmpty())
                QVERIFY(writeAll(to, "not a library\n"));
            else
                QVERIFY2(QFile::copy(fixture(target), to), qPrintable(name));
        }
    }

    // A configuration file in the user's configuration folder.
    QString writeConfig(const QString& name, const QByteArray& body)
    {
        const QString path = etc() + QLatin1Char('/') + name;
        // Adds the declaration and the marker around the body, so a data row has to spell out only
        // the elements it is about.
        writeAll(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Marker + "\n" + body + "\n");
        return path;
    }

private slots:
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void initTestCase()
    {
        xercesc::XMLPlatformUtils::Initialize();
        QVERIFY(m_home.isValid());
        // Keeps user folders that are looked up through these variables inside a temporary folder
        // for the whole run.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/xdg")).toLocal8Bit());
    }

    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(modules()));
        QVERIFY(QDir().mkpath(etc()));
        m_core = std::make_unique<CCore>();
        m_core->folders().setCurrentDir();
        m_core->folders().manager().SetPreffix(m_root->path());
        m_core->folders().manager().SetHomeTavrin(m_root->path() + QStringLiteral("/user"));
        // Guards the setup itself: the configuration code asks this static lookup for its folders,
        // and if it did not follow the core made here, the tests would read and write somewhere
        // else.
        QCOMPARE(CConfigEnvironment::Folder(ZqFoldLib), modules());
        QCOMPARE(CConfigEnvironment::Folder(ZqFoldUserConf), etc());
    }

    void cleanup()
    {
        // The core is destroyed while the folders it was given still exist.
        m_core.reset();
        m_root.reset();
    }

    void defaultConfiguration_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        // Of the thirteen entries four are expected. libQuotesModule.so and libShellModule.so move
        // to the front in a fixed order, whatever order they were created in, and libA_alpha.so
        // and libnewspanel.so follow. The entries left out include modules without a needed
        // export, one for another core version, a text file and a folder.
        QTest::newRow("known names first, then the others; refusals skipped")
            << QStringList { "FixtureAlpha:libA_alpha.so", "FixtureBeta:libShellModule.so",
                   "FixtureUnderscore:libQuotesModule.so", "FixtureBeta:libnewspanel.so",
                   "FixtureNoInfo:libC_noinfo.so", "FixtureNoInitialize:libD_noinit.so",
                   "FixtureNoReceive:libE_norecv.so", "FixtureVersion7:libF_version7.so",
                   "FixtureSilent:libG_silent.so", ":libH_text.so", "dir:libI_folder.so",
                   "FixtureAlpha:libTestShellModule.so", "FixtureAlpha:libJ_alpha.txt" }
            << QStringList { "libQuotesModule.so", "libShellModule.so", "libA_alpha.so", "libnewspanel.so" };
        QTest::newRow("empty module folder") << QStringList {} << QStringList {};
    }

    void defaultConfiguration()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        addModules(files);

        // No configuration file exists at this point, so the list is built from the files in the
        // module folder and then written out.
        QCOMPARE(list().ReadFromXML(), 0);
        const CListConfigItem* current = list().current();
        QVERIFY(current);
        QCOMPARE(current->name(), QStringLiteral("QuorvelTerminal"));
        QCOMPARE(current->title(), QStringLiteral("Solvane"));
        QCOMPARE(current->filePath(), defaultFile());
        QCOMPARE(current->kind(), 1);
        QCOMPARE(QVector<int>({ current->majorVersion(), current->middleVersion(), current->minorVersion() }),
            QVector<int>({ 2, 4, 2 }));
        QCOMPARE(fileNames(*current), expected);
        for (int i = 0; i < current->count(); ++i) {
            const CConfigItem& item = *(*current)[i];
            // An accepted module stays loaded: its item holds the library that was opened to read
            // the descriptor.
            QVERIFY(item.library());
            QCOMPARE(item.folder(), modules());
            QCOMPARE(item.type(), int(ConfigItemModule));
            QCOMPARE(item.descriptor().majorVersion, 1);
            // The digest is MD5 in hexadecimal, which takes 32 characters.
            QCOMPARE(item.GetHash().size(), 32);
        }

        const QByteArray written = readAll(defaultFile());
        // The order in the file has to match the order in memory.
        QCOMPARE(nameFiles(written), expected);
        QVERIFY(written.contains("<ListDlls"));
        const QByteArray main = readAll(etc() + QStringLiteral("/MainCfg.qxf"));
        // The main file records which configuration is the selected one.
        QVERIFY2(main.contains("NameConfig=\"QuorvelTerminal\""), main.constData());

        // The next start rebuilds the same configuration and writes the same files.
        CListAllConfig next;
        // This second list starts with the files of the first already in place. Comparing bytes
        // and not just names shows that a restart changes nothing on disk.
        QCOMPARE(next.ReadFromXML(), 0);
        QCOMPARE(fileNames(*next.current()), expected);
        QCOMPARE(readAll(defaultFile()), written);
        QCOMPARE(readAll(etc() + QStringLiteral("/MainCfg.qxf")), main);
    }

    void missingModuleFolder()
    {
        // A folder that does not exist is treated like an empty one: reading still succeeds, the
        // configuration has no items, and its file is written with an empty list.
        QVERIFY(QDir(modules()).removeRecursively());
        QCOMPARE(list().ReadFromXML(), 0);
        QCOMPARE(list().current()->count(), 0);
        QVERIFY(readAll(defaultFile()).contains("<ListDlls"));
    }

    void readConfigurationFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("zeroMissing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items"); // "file name type major"
        // Tells whether the file must be byte for byte the same after it has been read.
        QTest::addColumn<bool>("unchanged");

        // Without the list element the name stays empty while the title falls back to its default,
        // and the file is left alone.
        QTest::newRow("no ListDlls") << QByteArray("<ConfigDlls><Other a=\"1\"/></ConfigDlls>") << false
                                     << QString() << QStringLiteral("Solvane") << QStringList {} << true;
        // Two of the seven items survive. libX.so has no ModuleType and gets type 2, and gm.cfg
        // keeps its stated type 3. The language file is dropped although its suffix is in
        // capitals, the name without a suffix is dropped, and so are the three names that contain
        // a slash or backslash, since a file name may not lead to another folder.
        QTest::newRow("dropped and kept items") << QByteArray(
            "<ConfigDlls><ListDlls InternalName=\"Mine\" Title=\"My terminal\" MajorVersion=\"3\">"
            "<ConfigItem NameFile=\"libX.so\" Path=\"/opt/x\" Desc=\"x\" MajorVersion=\"4\"/>"
            "<ConfigItem NameFile=\"English.LNG\" Path=\"/opt/x\"/>"
            "<ConfigItem NameFile=\"noSuffix\" Path=\"/opt/x\"/>"
            "<ConfigItem NameFile=\"gm.cfg\" Path=\"/opt/x\" ModuleType=\"3\" MajorVersion=\"1\"/>"
            "<ConfigItem NameFile=\"../escape.so\" Path=\"/opt/x\"/>"
            "<ConfigItem NameFile=\"sub/inner.so\" Path=\"/opt/x\"/>"
            "<ConfigItem NameFile=\"back\\slash.so\" Path=\"/opt/x\"/>"
            "</ListDlls></ConfigDlls>") << false << QStringLiteral("Mine")
                                                << QStringLiteral("My terminal")
                                                << QStringList { "libX.so 2 4", "gm.cfg 3 1" } << true;
        // The file states major version 4, but /nowhere/libX.so does not exist, so with
        // zeroMissing set the item reports 0. The row before reads without the flag and keeps its
        // 4.
        QTest::newRow("zeroMissing clears versions of absent files")
            << QByteArray("<ConfigDlls><ListDlls InternalName=\"Z\">"
                          "<ConfigItem NameFile=\"libX.so\" Path=\"/nowhere\" MajorVersion=\"4\"/>"
                          "</ListDlls></ConfigDlls>")
            << true << QStringLiteral("Z") << QStringLiteral("Solvane") << QStringList { "libX.so 2 0" }
            << true;
        // Both items lack a Path and take the module folder in memory. Only libPresent.so exists
        // there, so one Path attribute is written back, and this is the one row whose file
        // changes.
        QTest::newRow("a missing Path is the module folder, written only for a present file")
            << QByteArray("<ConfigDlls><ListDlls InternalName=\"P\">"
                          "<ConfigItem NameFile=\"libAbsent.so\"/>"
                          "<ConfigItem NameFile=\"libPresent.so\"/>"
                          "</ListDlls></ConfigDlls>")
            << false << QStringLiteral("P") << QStringLiteral("Solvane")
            << QStringList { "libAbsent.so 2 0", "libPresent.so 2 0" } << false;
    }

    void readConfigurationFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, zeroMissing);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        QFETCH(bool, unchanged);
        // Created for each row, though only the last one names it. The digest checked at the end
        // of the test is that of these five bytes.
        QVERIFY(writeAll(modules() + QStringLiteral("/libPresent.so"), "bytes"));
        const QString path = writeConfig(QStringLiteral("read.xml"), body);
        const QByteArray before = readAll(path);

        CListConfigItem configuration(path);
        configuration.ReadFromXML(zeroMissing);
        QCOMPARE(configuration.name(), name);
        QCOMPARE(configuration.title(), title);
        QCOMPARE(configuration.kind(), 1);
        QStringList got;
        for (int i = 0; i < configuration.count(); ++i) {
            const CConfigItem& item = *configuration[i];
            // Condenses an item to file name, type and major version, so "libX.so 2 4" is libX.so
            // of type 2 with major version 4.
            got << QStringLiteral("%1 %2 %3")
                       .arg(item.fileName())
                       .arg(item.type())
                       .arg(item.descriptor().majorVersion);
        }
        QCOMPARE(got, items);
        // Compares the outcome with the expectation instead of asserting equality, so the same
        // line also fails when a file that should have been rewritten was not.
        QCOMPARE(readAll(path) == before, unchanged);
        if (!unchanged) {
            // Only the item whose file lies in the module folder got its folder written.
            const QByteArray after = readAll(path);
            QCOMPARE(after.count("Path="), 1);
            // The first item names an absent file, so the one Path in the file must belong to the
            // second, even though folder() gives the module folder for the first as well.
            QVERIFY(after.contains(("Path=\"" + modules() + "\"").toUtf8()));
            QCOMPARE(configuration[0]->folder(), modules());
            QCOMPARE(configuration[1]->GetHash(), QStringLiteral("4b3a6218bb3e3a7303e8a171a60fcf92"));
        }
    }

    void missingFileReadsAsDefaultsAndIsNotCreated()
    {
        CListConfigItem configuration(etc() + QStringLiteral("/absent.xml"));
        // A missing file is no error: there is no exception, the name and the list stay empty, and
        // reading does not create the file.
        configuration.ReadFromXML(false);
        QCOMPARE(configuration.name(), QString());
        QCOMPARE(configuration.count(), 0);
        QVERIFY(!QFileInfo::exists(etc() + QStringLiteral("/absent.xml")));
    }

    void tooLongPathIsRefused()
    {
        // The file name alone has 264 characters, 260 letters and the suffix. Reading throws,
        // while saving raises nothing and must leave no file behind, neither a shortened name nor
        // a partial one.
        const QString path
            = etc() + QLatin1Char('/') + QString(260, QLatin1Char('n')) + QStringLiteral(".xml");
        CListConfigItem configuration(path, QStringLiteral("Long"), QStringLiteral("t"), 1);
        QVERIFY_THROWS_EXCEPTION(CConfigTextError, configuration.ReadFromXML(false));
        configuration.SaveToXML();
        QCOMPARE(QDir(etc()).entryList(QDir::Files), QStringList());
    }

    void saveWritesModuleItemsOnly()
    {
        const QString path = etc() + QStringLiteral("/saved.xml");
        CListConfigItem configuration(path, QStringLiteral("Saved"), QStringLiteral("Title"), 1);
        configuration.setVersion(1, 2, 3);
        const MODULE_INFO d = descriptorOf("mod", 5, 6, 7);
        // Four items of three types go in so that the check below can show which of them are
        // stored.
        configuration.addConfigItem(
            new CConfigItem(modules(), QStringLiteral("libM.so"), ConfigItemModule, d, nullptr));
        configuration.addConfigItem(
            new CConfigItem(etc(), QStringLiteral("English.lng"), ConfigItemLanguage, d, nullptr));
        configuration.addConfigItem(
            new CConfigItem(etc(), QStringLiteral("Deutsch.lng"), ConfigItemLanguage, d, nullptr));
        configuration.addConfigItem(
            new CConfigItem(etc(), QStringLiteral("gm.cfg"), ConfigItemData, d, nullptr));
        configuration.SaveToXML();
        const QByteArray xml = readAll(path);
        // Language and data items stay in memory but are not written; of the four, libM.so is the
        // only one in the file.
        QCOMPARE(nameFiles(xml), QStringList { "libM.so" });
        QVERIFY2(xml.contains("Desc=\"mod\""), xml.constData());

        CListConfigItem back(path);
        back.ReadFromXML(false);
        QCOMPARE(back.name(), QStringLiteral("Saved"));
        QCOMPARE(back.title(), QStringLiteral("Title"));
        QCOMPARE(QVector<int>({ back.majorVersion(), back.middleVersion(), back.minorVersion() }),
            QVector<int>({ 1, 2, 3 }));
        QCOMPARE(back.count(), 1);
        // Reads the file back into a fresh object, so the name and version compared here come from
        // the XML and not from memory.
        QVERIFY(back[0]->isMyDescAndVersion(d));
        QCOMPARE(back[0]->folder(), modules());
    }

    void startGameModeSetting_data()
    {
        QTest::addColumn<QByteArray>("attribute");
        QTest::addColumn<bool>("on");
        // Only the value 1 switches the setting on. The value 2 reads as off, and the save that
        // follows drops the attribute from the file.
        QTest::newRow("set") << QByteArray(" StartGameMode=\"1\"") << true;
        QTest::newRow("another value") << QByteArray(" StartGameMode=\"2\"") << false;
        QTest::newRow("absent") << QByteArray() << false;
    }

    // The setting is read, kept through a save, and written only when it is on.
    void startGameModeSetting()
    {
        QFETCH(QByteArray, attribute);
        QFETCH(bool, on);
        const QString path = writeConfig(QStringLiteral("start.xml"),
            "<ConfigDlls><ListDlls InternalName=\"S\"" + attribute + "></ListDlls></ConfigDlls>");
        CListConfigItem configuration(path);
        configuration.ReadFromXML(false);
        QCOMPARE(configuration.startGameMode(), on);
        configuration.SaveToXML();
        // Saving must leave the attribute out when the setting is off, also in the row whose
        // original file contained it.
        QCOMPARE(readAll(path).contains("StartGameMode"), on);
        CListConfigItem back(path);
        back.ReadFromXML(false);
        QCOMPARE(back.startGameMode(), on);
    }

    void listOperations()
    {
        CListAllConfig all;
        auto* a = new CListConfigItem(
            etc() + QStringLiteral("/a.xml"), QStringLiteral("A"), QStringLiteral("t"), 1);
        auto* b = new CListConfigItem(
            etc() + QStringLiteral("/b.xml"), QStringLiteral("B"), QStringLiteral("t"), 1);
        // Returns the configuration that is in the list afterwards: the one passed in if its name
        // was new, otherwise the one already there.
        QCOMPARE(all.addConfig(a), a);
        QCOMPARE(all.addConfig(b), b);
        // Has the name of the first configuration but another path. addConfig() returns the
        // existing entry and does not take this one, so the test keeps it in a unique_ptr and
        // frees it itself.
        auto duplicate = std::make_unique<CListConfigItem>(
            etc() + QStringLiteral("/c.xml"), QStringLiteral("A"), QStringLiteral("t"), 1);
        QCOMPARE(all.addConfig(duplicate.get()), a);
        QCOMPARE(all.count(), 2);
        QVERIFY(!all[2]);
        // The name is refused when it could lead out of the configuration folder and when it is
        // empty.
        QVERIFY(!all.createUserConfig(etc() + QStringLiteral("/x.xml"), QStringLiteral("../x")));
        QVERIFY(!all.createUserConfig(etc() + QStringLiteral("/x.xml"), QString()));

        // The copy keeps the current configuration by name, never the source's.
        auto item = std::make_unique<CConfigItem>();
        // No configuration is current yet, so the call reports 1 and the item stays with the
        // caller.
        QCOMPARE(all.AddToCurrentConfig(item.get()), 1);
        all.addConfig(new CListConfigItem(
            etc() + QStringLiteral("/q1.xml"), QStringLiteral("QuorvelTerminal"), QString(), 1));
        CListAllConfig target;
        target.addConfig(new CListConfigItem(
            etc() + QStringLiteral("/q2.xml"), QStringLiteral("QuorvelTerminal"), QString(), 1));
        // Makes the configuration with the default name current, which gives the assignment below
        // something to preserve.
        QCOMPARE(target.ReadFromXML(), 0);
        QCOMPARE(target.current()->filePath(), etc() + QStringLiteral("/q2.xml"));
        // The current configuration is looked up again by name among the copies. The target's own
        // entry came from q2.xml, so after the assignment the match is the third copied entry,
        // from q1.xml. The source has no current configuration and still has none.
        target = all;
        QCOMPARE(target.count(), 3);
        QCOMPARE(target.current(), target[2]);
        QCOMPARE(target.current()->filePath(), etc() + QStringLiteral("/q1.xml"));
        QVERIFY(!all.current());
        CListAllConfig other;
        other.addConfig(
            new CListConfigItem(etc() + QStringLiteral("/q.xml"), QStringLiteral("Q"), QString(), 1));
        // The new content has no configuration with the remembered name, so there is no current
        // one; keeping the old pointer would leave it aimed at a deleted object.
        target = other;
        QVERIFY(!target.current());

        // A position past the end deletes nothing and is handed back as the result.
        QCOMPARE(target.deleteConfig(5), 5);
        QVERIFY(!all.deleteConfig(QStringLiteral("none"), false));
        CListAllConfig withCurrent;
        withCurrent.addConfig(new CListConfigItem(etc() + QStringLiteral("/e.xml"), QString(), QString(), 1));
        QCOMPARE(withCurrent.ReadFromXML(), 0);
        // Created so that the deletion with the flag set to true has a file to remove.
        QVERIFY(writeAll(etc() + QStringLiteral("/e.xml"), "x"));
        QVERIFY(withCurrent.deleteConfig(QString(), true));
        // Has to be null after the deletion, as a pointer kept to the removed configuration would
        // dangle. The same holds for freeAllData() below.
        QVERIFY(!withCurrent.current());
        QVERIFY(!QFileInfo::exists(etc() + QStringLiteral("/e.xml")));
        withCurrent.addConfig(new CListConfigItem(etc() + QStringLiteral("/f.xml"), QString(), QString(), 1));
        withCurrent.ReadFromXML();
        withCurrent.freeAllData();
        QVERIFY(!withCurrent.current());
    }

    void positionsGiveTheEndOutOfRange()
    {
        CListConfigItem configuration(etc() + QStringLiteral("/p.xml"));
        // The order of these two calls fixes the positions: the updater is at 0 and gm.cfg at 1.
        // Offsets 2 and -1 then lie just outside on either side.
        configuration.addUpdaterInConfig();
        configuration.addGMCongigInConfig();
        QVERIFY(configuration.getDataForOffset(1) != configuration.end());
        QCOMPARE((*configuration.getDataForOffset(1))->fileName(), QStringLiteral("gm.cfg"));
        QVERIFY(configuration.getDataForOffset(2) == configuration.end());
        QVERIFY(configuration.getDataForOffset(-1) == configuration.end());

        CListAllConfig all;
        all.addConfig(
            new CListConfigItem(etc() + QStringLiteral("/a.xml"), QStringLiteral("A"), QString(), 1));
        // The iterator refers to an owning pointer, so get() yields the same object as the index
        // operator.
        QCOMPARE(all.getDataForOffset(0)->get(), all[0]);
        QVERIFY(all.getDataForOffset(1) == all.end());
        QVERIFY(all.getDataForOffset(-1) == all.end());
    }

    void fixedItems_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("files present") << true;
        QTest::newRow("files missing") << false;
    }

    void fixedItems()
    {
        QFETCH(bool, present);
        const QString prefix = CConfigEnvironment::Folder(ZqFoldPrefix);
        const QString common = CConfigEnvironment::Folder(ZqFoldCommConf);
        // The common folder is the build's: its shipped gm.cfg is put back afterwards.
        const KeptFile keptConfig(common + QStringLiteral("/gm.cfg"));
        const KeptFile keptVersion(common + QStringLiteral("/v.qgf"));
        if (present) {
            // The row without files skips this block; the items are still added there, but with
            // major version 0.
            QVERIFY(QDir().mkpath(prefix + QStringLiteral("/GM")) && QDir().mkpath(common));
            QVERIFY(writeAll(prefix + QStringLiteral("/GM/GMData.qgf"), "x"));
            QVERIFY(writeAll(prefix + QStringLiteral("/gm.cfg"), "x"));
            // The game-mode version comes from the data file that the common gm.cfg names.
            QVERIFY(
                writeAll(common + QStringLiteral("/gm.cfg"), "<File><GMFile FileName=\"v.qgf\"/></File>"));
            // The length is passed explicitly because the text starts with zero bytes, and a
            // constructor that looks for the terminator would stop at once and give an empty
            // array. The four bytes 0, 0, 0, 7 become major version 7.
            QVERIFY(writeAll(common + QStringLiteral("/v.qgf"), QByteArray("\0\0\0\x07", 4)));
        }
        CListConfigItem configuration(etc() + QStringLiteral("/f.xml"));
        // The three calls give positions 0, 1 and 2, which the checks below index directly. An
        // item is added whether or not its file exists.
        configuration.addGMInConfig();
        configuration.addGMCongigInConfig();
        configuration.addUpdaterInConfig();
        QCOMPARE(configuration.count(), 3);

        const CConfigItem* data = configuration[0];
        QCOMPARE(data->getFullNameFile(), prefix + QStringLiteral("/GM/GMData.qgf"));
        QCOMPARE(data->type(), int(ConfigItemData));
        QCOMPARE(QByteArray(data->descriptor().name), QByteArray("GMData.qgf"));
        QCOMPARE(QByteArray(data->descriptor().description), QByteArray("GMData.qgf"));
        QCOMPARE(data->descriptor().majorVersion, present ? 7 : 0);
        QCOMPARE(data->descriptor().coreInterfaceVersion, 2);

        const CConfigItem* settings = configuration[1];
        QCOMPARE(settings->getFullNameFile(), prefix + QStringLiteral("/gm.cfg"));
        QCOMPARE(settings->type(), int(ConfigItemData));
        QCOMPARE(QByteArray(settings->descriptor().description), QByteArray("gm.cfg"));
        QCOMPARE(settings->descriptor().majorVersion, present ? 1 : 0);

        const CConfigItem* updater = configuration[2];
        QCOMPARE(updater->getFullNameFile(),
            CConfigEnvironment::Folder(ZqFoldBin) + QStringLiteral("/updater.exe"));
        QCOMPARE(updater->type(), int(ConfigItemProgram));
        QCOMPARE(QByteArray(updater->descriptor().name), QByteArray("Updater"));
        QCOMPARE(QByteArray(updater->descriptor().description), QByteArray("Updater Program"));
        QVERIFY(!updater->isVersionCorrect());
        QCOMPARE(updater->descriptor().coreInterfaceVersion, 2);

        // Only module items are stored: the file keeps none of the three.
        configuration.SaveToXML();
        QVERIFY(nameFiles(readAll(etc() + QStringLiteral("/f.xml"))).isEmpty());
    }

    // The digest is of the file the item named when it was made or read; a later folder change
    // or copy keeps it, and a missing file gives none.
    void hashFollowsTheNamedFile()
    {
        const QString other = m_root->path() + QStringLiteral("/other");
        // Both folders get a file of the same name with different content, so the digest reveals
        // which of the two was read.
        QVERIFY(QDir().mkpath(other));
        QVERIFY(writeAll(modules() + QStringLiteral("/m.so"), "abc"));
        QVERIFY(writeAll(other + QStringLiteral("/m.so"), "other bytes"));
        const MODULE_INFO d = descriptorOf("m", 1, 0, 0);
        const QString abc = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

        CConfigItem item(modules(), QStringLiteral("m.so"), ConfigItemModule, d, nullptr);
        // Changes the folder the item names but not its digest, which was taken from the first
        // file when the item was made.
        item.setPath(other);
        const CConfigItem copy = item;
        QCOMPARE(item.GetHash(), abc);
        QCOMPARE(copy.GetHash(), abc);
        coreNameModuleConfig record;
        std::memset(&record, 0, sizeof(record));
        // Hands the stored digest on, so the record received by a module also describes the first
        // file.
        copy.fillInfoData(record);
        QCOMPARE(QByteArray(record.hash), abc.toLatin1());

        // The one step that reads the file again, now from the other folder, which is why the
        // digest changes here.
        item.RecomputeHash();
        QCOMPARE(item.GetHash(), QStringLiteral("6eff3450105497cc2ce22ea267f564ba"));

        CConfigItem absent(modules(), QStringLiteral("absent.so"), ConfigItemModule, d, nullptr);
        // No file gives an empty string and not the digest of empty input, so a missing file can
        // be told from an empty one.
        QCOMPARE(absent.GetHash(), QString());
        QCOMPARE(CConfigItem().GetHash(), QString());
    }

    void qtVersionDescriptor()
    {
        MODULE_INFO d = descriptorOf("x", 9, 9, 9);
        // Fills the reserved bytes with a visible pattern, and the descriptor starts with a name
        // and version 9.9.9. Any field that fillQtVersion() left alone would show up in the
        // checks.
        std::memset(d.reserved, 0x5a, sizeof(d.reserved));
        CListConfigItem(etc() + QStringLiteral("/q.xml")).fillQtVersion(d);
        // Compares with the Qt library in use at run time, split at the dots, so the test does not
        // depend on one Qt release.
        const QStringList fields = QString::fromLatin1(qVersion()).split(QLatin1Char('.'));
        QCOMPARE(d.majorVersion, fields.value(0).toInt());
        QCOMPARE(d.middleVersion, fields.value(1).toInt());
        QCOMPARE(d.minorVersion, fields.value(2).toInt());
        QCOMPARE(d.coreInterfaceVersion, 2);
        QCOMPARE(QByteArray(d.name), QByteArray());
        // The size is given explicitly so that each reserved byte is compared and not just those
        // before the first zero.
        QCOMPARE(QByteArray(d.reserved, sizeof(d.reserved)), QByteArray(sizeof(d.reserved), '\0'));
    }

    void readListFromXML()
    {
        // The files are created out of order on purpose of the check: A.xml must be read before
        // b.xml. c.xml repeats the name of A.xml and is dropped because the first one read keeps
        // the name, and d.txt has the wrong suffix.
        writeConfig(QStringLiteral("b.xml"), "<ConfigDlls><ListDlls InternalName=\"Two\"/></ConfigDlls>");
        writeConfig(QStringLiteral("A.xml"), "<ConfigDlls><ListDlls InternalName=\"One\"/></ConfigDlls>");
        writeConfig(QStringLiteral("c.xml"), "<ConfigDlls><ListDlls InternalName=\"One\"/></ConfigDlls>");
        writeConfig(QStringLiteral("d.txt"), "<ConfigDlls><ListDlls InternalName=\"Three\"/></ConfigDlls>");
        CListAllConfig all;
        all.ReadListFromXML();
        QCOMPARE(all.count(), 2);
        QCOMPARE(all[0]->name(), QStringLiteral("One"));
        QCOMPARE(all[0]->filePath(), etc() + QStringLiteral("/A.xml"));
        QCOMPARE(all[1]->name(), QStringLiteral("Two"));
    }

    void listingMessages()
    {
        // Gives the current configuration two items, with libShellModule.so first because it is
        // one of the known names.
        addModules({ "FixtureAlpha:libA_alpha.so", "FixtureBeta:libShellModule.so" });
        m_core->ReadConfiguration();
        list().addConfig(new CListConfigItem(
            etc() + QStringLiteral("/o.xml"), QStringLiteral("Other"), QStringLiteral("t"), 1));

        QCOMPARE(send(CORE_GET_CONFIG_COUNT, 0), 1);
        int32_t n = -1;
        QCOMPARE(send(CORE_GET_CONFIG_COUNT, P(&n)), 0);
        QCOMPARE(n, 2);

        QCOMPARE(send(CORE_GET_CONFIG_LIST, 0), 1);
        // Room for three records while two configurations exist, so the handler has to report how
        // many it really filled.
        std::vector<coreNameConfig> configs(3);
        // On entry count is the capacity of the array and on return the number of records written.
        // A capacity of 0 is refused; 3 comes back as 2.
        coreGetAllConfig all { 0, configs.data() };
        QCOMPARE(send(CORE_GET_CONFIG_LIST, P(&all)), 1);
        all.count = 3;
        QCOMPARE(send(CORE_GET_CONFIG_LIST, P(&all)), 0);
        QCOMPARE(all.count, 2);
        QCOMPARE(QByteArray(configs[0].name), QByteArray("QuorvelTerminal"));
        QCOMPARE(QByteArray(configs[0].title), QByteArray("Solvane"));
        QCOMPARE(configs[0].itemCount, 2);
        QCOMPARE(configs[0].current, 1);
        QCOMPARE(configs[0].majorVersion, 2);
        QCOMPARE(configs[1].position, 1);
        QCOMPARE(configs[1].current, 0);
        // A capacity smaller than the list is no error: one record is written and the count stays
        // 1.
        all.count = 1;
        QCOMPARE(send(CORE_GET_CONFIG_LIST, P(&all)), 0);
        QCOMPARE(all.count, 1);

        std::vector<coreNameModuleConfig> items(2);
        // Asks for one item starting at position 0. The refused requests below are a start past
        // the two items, a negative start, a count of 0 and a null array.
        coreListConfigModule modules { 0, 1, items.data() };
        QCOMPARE(send(CORE_GET_ALL_MODULES_CONFIG, P(&modules)), 0);
        QCOMPARE(modules.count, 1);
        QCOMPARE(QByteArray(items[0].fileName), QByteArray("libShellModule.so"));
        QCOMPARE(QString::fromLocal8Bit(items[0].fullFileName),
            this->modules() + QStringLiteral("/libShellModule.so"));
        QCOMPARE(QByteArray(items[0].hash), list().current()->operator[](0)->GetHash().toLatin1());
        QCOMPARE(QByteArray(items[0].descriptor.name), QByteArray("beta"));
        QCOMPARE(items[0].type, 2);
        for (const coreListConfigModule refused :
            { coreListConfigModule { 2, 2, items.data() }, coreListConfigModule { -1, 2, items.data() },
                coreListConfigModule { 0, 0, items.data() }, coreListConfigModule { 0, 2, nullptr } }) {
            // The loop variable is const, while the handler receives a pointer through which it
            // may write, so it gets a copy.
            coreListConfigModule r = refused;
            QCOMPARE(send(CORE_GET_ALL_MODULES_CONFIG, P(&r)), 1);
        }
        QCOMPARE(send(CORE_GET_ALL_MODULES_CONFIG, 0), 1);

        coreNameModuleConfig find;
        std::memset(&find, 0, sizeof(find));
        find.descriptor = descriptorOf("alpha", 1, 0, 0);
        QCOMPARE(send(CORE_FIND_DESC_MODULE, P(&find)), 0);
        QCOMPARE(find.position, 0);
        QCOMPARE(QByteArray(find.fileName), QByteArray("libA_alpha.so"));
        // One step in the minor version is enough to miss: the name matches but the full version
        // does not, and the position is set to -1.
        find.descriptor = descriptorOf("alpha", 1, 0, 1);
        QCOMPARE(send(CORE_FIND_DESC_MODULE, P(&find)), 1);
        QCOMPARE(find.position, -1);
        QCOMPARE(send(CORE_FIND_DESC_MODULE, 0), 1);

        coreConfigFilePath path;
        // Fills the record with non-zero bytes before the name is set, so the terminator and the
        // zero in the last unit of the path must come from the handler.
        std::memset(&path, 0x55, sizeof(path));
        Common::CopyFixed(path.name, "QuorvelTerminal");
        QCOMPARE(send(CORE_GET_PATH_TO_CONFIG_FILE, P(&path)), 0);
        // The path field sits at an odd offset: read it unit by unit.
        QString got;
        // Bounded by the size of the field as well as by the terminator, so a path that was not
        // terminated cannot run past the record.
        for (int i = 0; i < kZqPathUnits && path.path[i]; ++i)
            got += QChar(path.path[i]);
        QCOMPARE(got, defaultFile());
        QCOMPARE(int(path.path[kZqPathUnits - 1]), 0);
        Common::CopyFixed(path.name, "Unknown");
        QCOMPARE(send(CORE_GET_PATH_TO_CONFIG_FILE, P(&path)), 1);
        QCOMPARE(send(CORE_GET_PATH_TO_CONFIG_FILE, 0), 1);
    }

    void importMessage()
    {
        m_core->ReadConfiguration();
        const QString source = m_root->path() + QStringLiteral("/import.xml");
        writeAll(source,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Marker
                + "\n<ConfigDlls><ListDlls InternalName=\"Imported\" MajorVersion=\"7\">"
                  "<ConfigItem NameFile=\"libI.so\" Path=\"/elsewhere\" Desc=\"i\"/>"
                  "</ListDlls></ConfigDlls>\n");
        QCOMPARE(send(CORE_ADD_EXIST_CONFIG, 0), 1);
        // An unreadable path is refused and leaves the list with its single configuration.
        QCOMPARE(send(CORE_ADD_EXIST_CONFIG, P("/no/such/file.xml")), 1);
        QCOMPARE(list().count(), 1);
        // Kept in a named variable because the message carries a bare pointer into it, and the
        // same pointer is sent again further down.
        const QByteArray local = source.toLocal8Bit();
        QCOMPARE(send(CORE_ADD_EXIST_CONFIG, P(local.constData())), 0);
        QCOMPARE(list().count(), 2);
        const CListConfigItem* imported = list().isExistName(QStringLiteral("Imported"));
        QVERIFY(imported);
        // The import gets a file of its own in the user's configuration folder, under the source's
        // file name.
        QCOMPARE(imported->filePath(), etc() + QStringLiteral("/import.xml"));
        // The source says /elsewhere, but an imported item is placed in this core's module folder.
        QCOMPARE((*imported)[0]->folder(), modules());
        QCOMPARE(nameFiles(readAll(etc() + QStringLiteral("/import.xml"))), QStringList { "libI.so" });

        // The same name again merges into the configuration that has it.
        writeAll(source,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Marker
                + "\n<ConfigDlls><ListDlls InternalName=\"Imported\" MajorVersion=\"8\">"
                  "<ConfigItem NameFile=\"LIBI.so\" Desc=\"i2\"/><ConfigItem NameFile=\"libJ.so\"/>"
                  "</ListDlls></ConfigDlls>\n");
        // The existing object is updated in place, so the pointer taken earlier stays usable. The
        // version goes from 7 to 8, LIBI.so replaces libI.so because names are matched without
        // regard to case, and libJ.so is added, which makes two items and not three.
        QCOMPARE(send(CORE_ADD_EXIST_CONFIG, P(local.constData())), 0);
        QCOMPARE(list().count(), 2);
        QCOMPARE(imported->majorVersion(), 8);
        QCOMPARE(fileNames(*imported), QStringList({ "LIBI.so", "libJ.so" }));
        QCOMPARE(QByteArray((*imported)[0]->descriptor().name), QByteArray("i2"));
    }

    void registerModuleMessage()
    {
        m_core->ReadConfiguration();
        list().addConfig(
            new CListConfigItem(etc() + QStringLiteral("/o.xml"), QStringLiteral("Other"), QString(), 1));
        coreAddModuleInConfig r;
        // Zeroing the record also ends its fixed-size texts and clears updateOnly, which the test
        // sets explicitly for each case.
        std::memset(&r, 0, sizeof(r));
        Common::CopyFixed(r.configName, "QuorvelTerminal");
        Common::CopyFixed(r.path, (modules() + QStringLiteral("/libNew.so")).toLocal8Bit().constData());
        r.descriptor = descriptorOf("new", 1, 2, 3);
        QCOMPARE(send(CORE_ADD_MODULE_IN_CONFIG, 0), 1);
        // With this flag the message may change a known module but not add one. The module is
        // still unknown here, so the request fails and the configuration stays empty.
        r.updateOnly = 1;
        QCOMPARE(send(CORE_ADD_MODULE_IN_CONFIG, P(&r)), 1);
        QCOMPARE(list().current()->count(), 0);
        r.updateOnly = 0;
        QCOMPARE(send(CORE_ADD_MODULE_IN_CONFIG, P(&r)), 0);
        QCOMPARE(fileNames(*list().current()), QStringList { "libNew.so" });
        // The change is written to the configuration file as part of handling the message, with no
        // separate save.
        QCOMPARE(nameFiles(readAll(defaultFile())), QStringList { "libNew.so" });

        // A known module gets the new descriptor in every configuration that lists it.
        CListConfigItem* other = list().isExistName(QStringLiteral("Other"));
        // Listed as libnew.so while the request says libNew.so, so the update has to find it
        // without regard to case.
        other->addConfigItem(new CConfigItem(
            modules(), QStringLiteral("libnew.so"), ConfigItemModule, descriptorOf("old", 0, 0, 1), nullptr));
        r.descriptor = descriptorOf("new", 2, 0, 0);
        r.updateOnly = 1;
        // The request names the default configuration, yet the other one is updated and saved too,
        // as the check of o.xml shows.
        QCOMPARE(send(CORE_ADD_MODULE_IN_CONFIG, P(&r)), 0);
        QCOMPARE((*list().current())[0]->descriptor().majorVersion, 2);
        QCOMPARE(QByteArray((*other)[0]->descriptor().name), QByteArray("new"));
        QVERIFY(readAll(etc() + QStringLiteral("/o.xml")).contains("Desc=\"new\""));

        Common::CopyFixed(r.configName, "Unknown");
        QCOMPARE(send(CORE_ADD_MODULE_IN_CONFIG, P(&r)), 1);
        Common::CopyFixed(r.configName, "QuorvelTerminal");
        // The path ends with a slash and so contains no file name; there is nothing to register
        // and the message reports 1.
        Common::CopyFixed(r.path, (modules() + QStringLiteral("/")).toLocal8Bit().constData());
        QCOMPARE(send(CORE_ADD_MODULE_IN_CONFIG, P(&r)), 1);
    }
};

QTEST_GUILESS_MAIN(tst_Configurations)
#include "tst_configurations.moc"
