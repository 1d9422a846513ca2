/*
 * Checks how folder kinds become paths, first on the Linux and macOS managers directly and then
 * through a CCore that answers messages by filling the sender's record. The test functions share
 * one temporary home, and initTestCase() points HOME and XDG_DATA_HOME at it before any manager is
 * initialised. Files that one function leaves there are visible to the cores that later functions
 * start, which is why some of them delete files before or after their work. In this file a core
 * gets setCurrentDir() before its first message.
 */
#include "api/coremessages.h"
#include "core/folders/linuxfoldermanager.h"
#include "core/folders/macosfoldermanager.h"
#include "core/host/ccore.h"
#include "core/xml/ccorexml.h"

#include <QtTest>
#include <cstring>
#include <memory>
#include <xercesc/util/PlatformUtils.hpp>

namespace {
// Rules are written with A (executable folder), P (its parent), D (P/Resources),
// U (user data folder) and L (language) at the start.
QString expand(const QString& rule, const QString& u, const QString& language)
{
    // Turns a rule into the expected path, computed here apart from the managers under test. For
    // example, "D/help/{L}" with "Deutsch" splits into the head "D" and the rest "/help/{L}", and
    // gives the parent of the executable's folder followed by "/Resources/help/Deutsch". A rule of
    // one letter has an empty rest and gives the bare folder.
    const QString a = QCoreApplication::applicationDirPath();
    QDir up(a);
    up.cdUp();
    const QString p = up.absolutePath();
    const QString head = rule.left(1);
    QString rest = rule.mid(1);
    rest.replace(QStringLiteral("{L}"), language);
    if (head == QLatin1String("A"))
        return a + rest;
    if (head == QLatin1String("P"))
        return p + rest;
    if (head == QLatin1String("D"))
        return p + QStringLiteral("/Resources") + rest;
    // Any other first letter lands here, so a mistyped rule is resolved against the user data
    // folder instead of being reported.
    return u + rest;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString pathOf(const coreGetTypeFolder& r)
{
    // The length is counted by hand and stops at kZqPathUnits, so a record without a terminating
    // zero is not read past its end.
    int n = 0;
    while (n < kZqPathUnits && r.path[n])
        ++n;
    return QString::fromUtf16(r.path, n);
}
} // namespace

// Folder kinds resolved by the platform managers and answered by the core, under a
// temporary home.
class tst_FolderManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // The two user folders hang on different variables: this one on XDG_DATA_HOME, the macOS one
    // on HOME. Both must match what initTestCase() sets.
    QString linuxUser() const { return m_home.path() + QStringLiteral("/xdg/Solvane"); }
    QString macUser() const { return m_home.path() + QStringLiteral("/Library/Application Support/Solvane"); }

private slots:
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void initTestCase()
    {
        xercesc::XMLPlatformUtils::Initialize();
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/xdg")).toLocal8Bit());
    }

    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("linuxRule");
        QTest::addColumn<QString>("macRule");
        // The platforms differ in kinds 0 and 1 and in the rows where Linux reads from the user's
        // etc and macOS from the one in Resources. Kind 50 is the user's etc on both. The last
        // row, -1, pins the answer for a number that is no kind of the table: the same folder as
        // kind 11.
        const struct
        {
            int kind;
            const char* linuxRule;
            const char* macRule;
        } rows[] = {
            { 0, "P/bin", "P/MacOS" },
            { 1, "P/PlugIns", "P/MacOS" },
            { 2, "D/etc", "D/etc" },
            { 3, "U/ombrel", "U/ombrel" },
            { 4, "D/snd", "D/snd" },
            { 5, "U/desktops", "U/desktops" },
            { 6, "D/l10n", "D/l10n" },
            { 7, "D/pic", "D/pic" },
            { 8, "D/font", "D/font" },
            { 9, "D/help/{L}", "D/help/{L}" },
            { 10, "D/docs/{L}", "D/docs/{L}" },
            { 11, "U/etc", "D/etc" },
            { 12, "U/etc", "D/etc" },
            { 20, "A/../PlugIns", "A/../PlugIns" },
            { 21, "A/../PlugIns/imageformats", "A/../PlugIns/imageformats" },
            { 22, "A/../PlugIns/styles", "A/../PlugIns/styles" },
            { 23, "U/etc", "D/etc" },
            { 50, "U/etc", "U/etc" },
            { 51, "U/desktops", "U/desktops" },
            { 52, "U/ombrel", "U/ombrel" },
            { 100, "U/data", "U/data" },
            { 101, "U/download", "U/download" },
            { 102, "U/log", "U/log" },
            { 103, "D/Solvane/data", "D/Solvane/data" },
            { 104, "D/skins", "D/skins" },
            { 150, "U/etc", "D/etc" },
            { 151, "P", "P" },
            { 152, "U", "U" },
            { 153, "U/etc", "D/etc" },
            { 154, "U/etc", "D/etc" },
            { 155, "U/strategy", "U/strategy" },
            { 156, "U/templates", "U/templates" },
            { 157, "U/etc", "D/etc" },
            { 158, "U/temp", "U/temp" },
            { 159, "U/temp", "U/temp" },
            { 160, "D/help/", "D/help/" },
            { 161, "U/users", "U/users" },
            { 162, "U/etc", "D/etc" },
            { 163, "D/asm", "D/asm" },
            { 164, "U/Temp", "U/Temp" },
            { 165, "U/etc", "D/etc" },
            { -1, "U/etc", "D/etc" },
        };
        // Rows are named by their number, so a failure shows the kind at once.
        for (const auto& r : rows)
            QTest::addRow("%d", r.kind)
                << r.kind << QString::fromLatin1(r.linuxRule) << QString::fromLatin1(r.macRule);
    }

    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, linuxRule);
        QFETCH(QString, macRule);
        CoreModule::LinuxFolderManager linux;
        linux.Initialize();
        CoreModule::MacOsFolderManager mac;
        mac.Initialize();
        const QString english = QStringLiteral("English");
        // No language has been set yet, so this also pins English as the language a manager starts
        // with.
        QCOMPARE(linux.GetFolder(ZQ_FOLDERS(kind)), expand(linuxRule, linuxUser(), english));
        QCOMPARE(mac.GetFolder(ZQ_FOLDERS(kind)), expand(macRule, macUser(), english));

        // The branch switch moves nothing; the language moves only the help and documents.
        linux.SetBranch(true);
        linux.SetLocalization(QStringLiteral("Deutsch"));
        QCOMPARE(
            linux.GetFolder(ZQ_FOLDERS(kind)), expand(linuxRule, linuxUser(), QStringLiteral("Deutsch")));

        // The real core answers what its manager answers, and the module receives it whole.
        CCore core;
        // The core is asked for English paths although the manager above now speaks Deutsch, so a
        // language set on one manager must not reach another.
        core.folders().setCurrentDir();
        coreGetTypeFolder record;
        // The filler is not zero, so the zeros expected behind the path must have been written by
        // the core. With a cleared record the loop below would pass even if the tail were left
        // alone.
        std::memset(&record, 0x55, sizeof(record));
        record.kind = kind;
        QCOMPARE(
            core.ReceiveMessageCore(&core, CORE_GET_TYPE_FOLDER, reinterpret_cast<ZQ_WPARAM>(&record), 0), 0);
        QCOMPARE(pathOf(record), expand(linuxRule, linuxUser(), english));
        for (int i = pathOf(record).size(); i < kZqPathUnits; ++i)
            QCOMPARE(int(record.path[i]), 0);
    }

    void userDataFolder_data()
    {
        // An empty value stands for an unset variable, and the expected paths are relative to the
        // temporary home.
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << QByteArray() << QStringLiteral("/.local/share/Solvane");
        QTest::newRow("relative is ignored")
            << QByteArray("relative/data") << QStringLiteral("/.local/share/Solvane");
        QTest::newRow("absolute") << QByteArray("/xdg") << QStringLiteral("/xdg/Solvane");
    }

    void userDataFolder()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        // An earlier start may have made it: the resolving below is to make nothing.
        QDir(m_home.path() + expected).removeRecursively();
        // The variable is put back before the first comparison, because a failing QCOMPARE returns
        // at once and would leave the changed value to the later tests. That works because the
        // folder is settled in Initialize(): the answers below must still follow the row's value,
        // not the restored one. A value with a leading slash is placed under the temporary home,
        // while "relative/data" is passed on as it is and must fall back to .local/share.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        if (xdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg.startsWith('/') ? (m_home.path().toLocal8Bit() + xdg) : xdg);
        CoreModule::LinuxFolderManager m;
        m.Initialize();
        qputenv("XDG_DATA_HOME", saved);
        QCOMPARE(m.GetFolder(ZqFoldHome), m_home.path() + expected);
        // Resolving creates nothing.
        QVERIFY(!QFileInfo::exists(m.GetFolder(ZqFoldHome)));
        QVERIFY(!QFileInfo::exists(m.GetFolder(ZqFoldUserConf)));
    }

    void baseFoldersAnswerAtOnce()
    {
        // Before Initialize() a manager answers with an empty path, so callers must initialise it
        // first.
        CoreModule::LinuxFolderManager m;
        QVERIFY(m.GetFolder(ZqFoldHome).isEmpty());
        m.Initialize();
        // An override holds only until the rules run again, so it has to come after Initialize().
        // The common desktop folder answers for two kinds, ZqFoldCommDesk and ZqFoldUserDesk, and
        // both must follow it.
        m.SetCommonDesk(QStringLiteral("/elsewhere/desk"));
        m.SetFoldUsers(QStringLiteral("/elsewhere/users"));
        QCOMPARE(m.GetFolder(ZqFoldCommDesk), QStringLiteral("/elsewhere/desk"));
        QCOMPARE(m.GetFolder(ZqFoldUserDesk), QStringLiteral("/elsewhere/desk"));
        QCOMPARE(m.GetFolder(ZqFoldUsers), QStringLiteral("/elsewhere/users"));
        // Running the rules again recomputes every base folder.
        m.SetBranch(false);
        QCOMPARE(m.GetFolder(ZqFoldCommDesk), linuxUser() + QStringLiteral("/desktops"));
    }

    void refusals()
    {
        CCore core;
        core.folders().setCurrentDir();
        // The result 0 means answered and 1 means refused. A null record must give 1 and must not
        // be written through.
        QCOMPARE(core.ReceiveMessageCore(&core, CORE_GET_TYPE_FOLDER, 0, 0), 1);
        QCOMPARE(core.ReceiveMessageCore(&core, CORE_GET_WORK_FOLDER, 0, 0), 1);
        QCOMPARE(core.ReceiveMessageCore(&core, CORE_IS_PROGRAM_FIRST_RUN, 0, 0), 1);

        // A path that does not fit the record is refused, not cut.
        core.folders().manager().SetHomeTavrin(QString(kZqPathUnits, QLatin1Char('x')));
        // The record goes in cleared, so a zero first unit afterwards shows that no cut path was
        // left in it. The home folder is exactly kZqPathUnits long here, which is one too many, as
        // the terminator needs a unit as well.
        coreGetTypeFolder record {};
        record.kind = ZqFoldHome;
        QCOMPARE(
            core.ReceiveMessageCore(&core, CORE_GET_TYPE_FOLDER, reinterpret_cast<ZQ_WPARAM>(&record), 0), 1);
        QCOMPARE(int(record.path[0]), 0);
        coreGetWorkFolder work {};
        QCOMPARE(
            core.ReceiveMessageCore(&core, CORE_GET_WORK_FOLDER, reinterpret_cast<ZQ_WPARAM>(&work), 0), 1);
        QCOMPARE(int(work.path[0]), 0);
    }

    void userDirsMessages()
    {
        // A fresh home: the user's folder is not there yet.
        QVERIFY(QDir(linuxUser()).removeRecursively());
        // Cores started by earlier tests may have stored this file in the same home, and the check
        // below must see the one that this start writes.
        const QString file = linuxUser() + QStringLiteral("/userDirs.cfg");
        CCore core;
        QStringList failures;
        CCoreXml::SetFailureLog([&failures](const QString& text) { failures << text; });
        core.folders().setCurrentDir();
        // A single-user start stores the current folders, and says nothing of it.
        QVERIFY(readFile(file).contains(("Desktops=\"" + linuxUser() + "/desktops\"").toUtf8()));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));

        QCOMPARE(core.ReceiveMessageCore(&core, CORE_SAVE_USER_DIRS, 0, 0), 1);
        auto record = std::make_unique<coreUserDirs>();
        // Clearing the record supplies the terminators, since the copies below take only the
        // characters of each path.
        std::memset(record.get(), 0, sizeof(coreUserDirs));
        // The keys stand in the order of the record's dirs array, so dirs[3] has to be stored as
        // Templates="/chosen/3".
        const char* const keys[] = { "Desktops", "Indicators", "Strategies", "Templates", "Data",
            "TradingReports", "TesterReports" };
        for (int i = 0; i < coreUserDirCount; ++i) {
            const QString path = QStringLiteral("/chosen/%1").arg(i);
            std::memcpy(record->dirs[i], path.utf16(), size_t(path.size()) * sizeof(char16_t));
        }
        QCOMPARE(
            core.ReceiveMessageCore(&core, CORE_SAVE_USER_DIRS, reinterpret_cast<ZQ_WPARAM>(record.get()), 0),
            0);
        const QByteArray saved = readFile(file);
        for (int i = 0; i < coreUserDirCount; ++i)
            QVERIFY2(saved.contains(
                         QStringLiteral("%1=\"/chosen/%2\"").arg(QLatin1String(keys[i])).arg(i).toUtf8()),
                saved.constData());

        // Proposed folders equal to the current ones come back empty; the others stay.
        auto current = std::make_unique<coreUserDirs>();
        auto proposed = std::make_unique<coreUserDirs>();
        std::memset(proposed.get(), 0, sizeof(coreUserDirs));
        // These are still the folders from start-up: saving the chosen ones above writes the file
        // but does not move the folders of the running core. The last two entries are equal
        // because both report folders lie in temp.
        const QStringList now = { linuxUser() + "/desktops", linuxUser() + "/ombrel",
            linuxUser() + "/strategy", linuxUser() + "/templates", linuxUser() + "/data",
            linuxUser() + "/temp", linuxUser() + "/temp" };
        for (int i = 0; i < coreUserDirCount; ++i) {
            // Only entry 2, the strategies, differs from its current folder, so it alone must
            // survive while the other entries come back empty.
            const QString path = i == 2 ? QStringLiteral("/elsewhere") : now[i];
            std::memcpy(proposed->dirs[i], path.utf16(), size_t(path.size()) * sizeof(char16_t));
        }
        QCOMPARE(core.ReceiveMessageCore(&core, CORE_GET_CHANGES_AND_CURRENT_DIRS,
                     reinterpret_cast<ZQ_WPARAM>(proposed.get()), reinterpret_cast<ZQ_LPARAM>(current.get())),
            0);
        for (int i = 0; i < coreUserDirCount; ++i) {
            QCOMPARE(QString::fromUtf16(current->dirs[i]), now[i]);
            QCOMPARE(
                QString::fromUtf16(proposed->dirs[i]), i == 2 ? QStringLiteral("/elsewhere") : QString());
        }
        // One missing record is enough for a refusal, even though the other pointer is good.
        QCOMPARE(core.ReceiveMessageCore(
                     &core, CORE_GET_CHANGES_AND_CURRENT_DIRS, 0, reinterpret_cast<ZQ_LPARAM>(current.get())),
            1);
        // Left in place, the file would offer the /chosen folders to the cores that the next test
        // starts.
        QVERIFY(QFile::remove(file));
    }

    void workFolderAndFirstRun()
    {
        CCore core;
        core.folders().setCurrentDir();
        coreGetWorkFolder work;
        // The filler holds no zero, so reading the path back as a string works only if the core
        // wrote the terminator itself. This record carries bytes in the local encoding, not the
        // UTF-16 units of the folder record.
        std::memset(&work, 0x55, sizeof(work));
        QCOMPARE(
            core.ReceiveMessageCore(&core, CORE_GET_WORK_FOLDER, reinterpret_cast<ZQ_WPARAM>(&work), 0), 0);
        QCOMPARE(QString::fromLocal8Bit(work.path), linuxUser());

        // The answer is fixed at start-up: a marker that arrives later changes nothing.
        int32_t first = -1;
        QCOMPARE(
            core.ReceiveMessageCore(&core, CORE_IS_PROGRAM_FIRST_RUN, reinterpret_cast<ZQ_WPARAM>(&first), 0),
            0);
        QCOMPARE(first, 1);
        QVERIFY(QDir().mkpath(linuxUser() + QStringLiteral("/etc")));
        QFile marker(linuxUser() + QStringLiteral("/etc/transport.cfg"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(
            core.ReceiveMessageCore(&core, CORE_IS_PROGRAM_FIRST_RUN, reinterpret_cast<ZQ_WPARAM>(&first), 0),
            0);
        QCOMPARE(first, 1);

        // A second core meets the marker when it starts, so it must answer 0 where the first core
        // keeps answering 1.
        CCore next;
        next.folders().setCurrentDir();
        QCOMPARE(
            next.ReceiveMessageCore(&next, CORE_IS_PROGRAM_FIRST_RUN, reinterpret_cast<ZQ_WPARAM>(&first), 0),
            0);
        QCOMPARE(first, 0);
        QVERIFY(QFile::remove(marker.fileName()));
    }
};

// expand() asks QCoreApplication for the executable's folder, which needs the application object
// that this main creates.
QTEST_MAIN(tst_FolderManager)
#include "tst_foldermanager.moc"
