/*
 * Runs the helpers for files, folders, links, printing and instrument ordering against real files
 * in one temporary folder. A slot whose name ends in _data fills a table, and Qt Test then runs
 * the slot of the same base name once per row. Folder queries go to a fake core, and links go to a
 * catcher registered as the URL handler, so nothing is opened on the desktop. The cases share one
 * process, so handlers and loaded libraries outlive a case unless it undoes them.
 */
#include "api/alertrecords.h"
#include "api/coremessages.h"
#include "common/instruments/instrumentweight.h"
#include "framework/module/moduleexports.h"
#include "services/files/desktop.h"
#include "services/files/filenames.h"
#include "services/files/folders.h"
#include "services/files/instrumentorder.h"
#include "services/files/printer.h"
#include "services/files/processmemoryinfo.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class FilesTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("FilesTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

// Creates the file or truncates an existing one, but does not make its folder. A short write
// counts as failure, since write() returns the number of bytes taken, or -1.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so a comparison with non-empty text
// also proves that the file exists.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether a library whose file name holds `name` is mapped into this process.
bool Mapped(const char* name)
{
    // Linux lists the files mapped into the process here, with their paths, so part of a library's
    // name is enough to find it. If the list cannot be opened, the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

ZQ_DECLARE_MODULE(FilesTestModule)

// Records the links handed to the system, instead of opening them.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival, so comparing the whole list also checks the order and number of
    // the links.
    QList<QUrl> opened;
public slots:
    // Found by its name as a string in setUrlHandler, so it must stay a slot that takes one QUrl;
    // a rename would compile and fail only at run time.
    void open(const QUrl& url) { opened << url; }
};

// File names, folders, temporary files, instrument orderings and the links handed to the system.
class tst_Files : public QObject
{
    Q_OBJECT

private slots:
    void validNames_data();
    void validNames();
    void checkFileName_data();
    void checkFileName();
    void copyDirKeepsExistingFiles();
    void copyDirRecursive();
    void makePath();
    void temporaryFilesAreCreatedExclusively();
    void instrumentOrder_data();
    void instrumentOrder();
    void enabledAlerts();
    void folderOfKind();
    void linksOpenOnlyForWebAndMail_data();
    void linksOpenOnlyForWebAndMail();
    void localFilesOpenOnlyByAbsolutePath_data();
    void localFilesOpenOnlyByAbsolutePath();
    void platformAnswers();
    void printerComesWithThePrintLibrary();

private:
    // Lives as long as the test object and is then deleted with its contents. The cases share it,
    // so each one uses names of its own.
    QTemporaryDir m_dir;
};

void tst_Files::validNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "report.png" << true;
    // Accepted, although Windows forbids it in names: the forbidden set is just the four symbols
    // of the rows below.
    QTest::newRow("question mark") << "what?.txt" << true;
    QTest::newRow("star") << "a*b" << false;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
}

void tst_Files::validNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(Common::IsValidFileName(name), valid);
    // Does not depend on the row. The exact text is compared, so a change in the order or spacing
    // of the symbols fails too.
    QCOMPARE(Common::GetForbiddenFileNameSymbols(), QStringLiteral(": / \\ *"));
}

void tst_Files::checkFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    const QString dir = m_dir.path();
    QTest::newRow("existing folder") << dir + "/report.png" << true;
    QTest::newRow("trailing slash") << dir + "/report.png/" << false;
    // Linux itself allows a backslash in a name, so this refusal has to come from the helper's own
    // rules.
    QTest::newRow("trailing backslash") << dir + "/report.png\\" << false;
    QTest::newRow("missing folder") << dir + "/nope/report.png" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("colon in name") << dir + "/a:b.png" << false;
    QTest::newRow("star in name") << dir + "/a*.png" << false;
}

void tst_Files::checkFileName()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(Common::CheckFileName(path), accepted);
}

void tst_Files::copyDirKeepsExistingFiles()
{
    const QString from = m_dir.filePath("from1");
    const QString to = m_dir.filePath("to1/deep");
    QVERIFY(QDir().mkpath(from + "/sub"));
    // The target is made beforehand because it must already hold an a.txt that differs from the
    // source's; the text left in it shows which file won.
    QVERIFY(QDir().mkpath(to));
    QVERIFY(WriteFile(from + "/a.txt", "new a"));
    QVERIFY(WriteFile(from + "/b.txt", "new b"));
    QVERIFY(WriteFile(from + "/skip.txt", "skip"));
    QVERIFY(WriteFile(from + "/sub/c.txt", "c"));
    QVERIFY(WriteFile(to + "/a.txt", "old a"));
    // The arguments after the folders are the name filters, whether to go into subfolders, and the
    // names to leave out. With false, sub is not even created, although the star matches it.
    Common::CopyDir(from, to, { "*" }, false, { "skip.txt" });
    QCOMPARE(ReadFile(to + "/a.txt"), QByteArray("old a"));
    QCOMPARE(ReadFile(to + "/b.txt"), QByteArray("new b"));
    QVERIFY(!QFile::exists(to + "/skip.txt"));
    QVERIFY(!QFile::exists(to + "/sub"));
}

void tst_Files::copyDirRecursive()
{
    const QString from = m_dir.filePath("from2");
    const QString to = m_dir.filePath("to2");
    QVERIFY(QDir().mkpath(from + "/sub/inner"));
    QVERIFY(WriteFile(from + "/sub/inner/d.cfg", "d"));
    QVERIFY(WriteFile(from + "/e.cfg", "e"));
    QVERIFY(WriteFile(from + "/f.txt", "f"));
    // The target to2 does not exist yet, so the copy has to make it. The folder inner matches
    // neither filter, yet d.cfg below it must arrive; f.txt matches neither and stays behind.
    Common::CopyDir(from, to, { "*.cfg", "sub" }, true, {});
    QCOMPARE(ReadFile(to + "/sub/inner/d.cfg"), QByteArray("d"));
    QCOMPARE(ReadFile(to + "/e.cfg"), QByteArray("e"));
    QVERIFY(!QFile::exists(to + "/f.txt"));
}

void tst_Files::makePath()
{
    const QString path = m_dir.filePath("m/n/o");
    QVERIFY(Common::MakePath(path));
    QVERIFY(QDir(path).exists());
    // A folder that is already there counts as success, so callers need not check first.
    QVERIFY(Common::MakePath(path));
    // A plain file where a parent folder should be makes the path impossible whatever the user's
    // rights are, so the failure does not depend on permissions.
    QVERIFY(WriteFile(m_dir.filePath("blocker"), "x"));
    QVERIFY(!Common::MakePath(m_dir.filePath("blocker/under")));
}

void tst_Files::temporaryFilesAreCreatedExclusively()
{
    const QString first = Common::GetTempFileName(m_dir.path(), "rep");
    // Same folder and prefix while the first file still exists, so the helper has to come up with
    // another name.
    const QString second = Common::GetTempFileName(m_dir.path(), "rep");
    QVERIFY(!first.isEmpty());
    QVERIFY(first != second);
    // The prefix has 3 characters and 6 more are added: 3 + 6 = 9, with no suffix unless one is
    // asked for.
    QCOMPARE(QFileInfo(first).fileName().size(), 9);
    QVERIFY(QFileInfo(first).fileName().startsWith("rep"));
    // The name is taken by an empty file as soon as it is given out.
    QVERIFY(QFile::exists(first));
    QCOMPARE(QFileInfo(first).size(), 0);
    const QString withSuffix = Common::GetTempFileName(m_dir.path(), "rep", ".html");
    QVERIFY(withSuffix.endsWith(".html"));
    QVERIFY(QFile::exists(withSuffix));
    // The folder is not created on demand; an empty name reports the failure.
    QVERIFY(Common::GetTempFileName(m_dir.filePath("missing"), "rep").isEmpty());
}

// In both columns -1 means that the name is not known. Here single codes have a weight but no
// width, and pairs a width but no weight. As 0 is a real weight (EUR), a caller must compare with
// -1 and not test for zero. The lookup respects case: eur is not EUR.
void tst_Files::instrumentOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("width");
    QTest::newRow("EUR") << "EUR" << 0 << -1;
    QTest::newRow("XAU") << "XAU" << 4 << -1;
    QTest::newRow("lower case") << "eur" << -1 << -1;
    QTest::newRow("EUR/JPY") << "EUR/JPY" << -1 << 14;
    QTest::newRow("USD/CAD") << "USD/CAD" << -1 << 10;
}

void tst_Files::instrumentOrder()
{
    QFETCH(QString, name);
    QFETCH(int, weight);
    QFETCH(int, width);
    QCOMPARE(Common::GetWeightForInstrumentId(name), weight);
    QCOMPARE(Common::getWidthForName(name), width);
}

void tst_Files::enabledAlerts()
{
    auto record = std::make_unique<alertItem>();
    // Leaves a record with a null alerts pointer and a count of 0, which must read as having no
    // enabled alert.
    std::memset(record.get(), 0, sizeof(alertItem));
    QVERIFY(!Common::existEnableAlert(nullptr));
    QVERIFY(!Common::existEnableAlert(record.get()));
    std::vector<unsigned char> alerts(3 * kAlertBytes, 0);
    // The record only borrows the buffer: the vector owns the bytes and has to outlive the checks.
    record->alerts = alerts.data();
    record->count = 3;
    QVERIFY(!Common::existEnableAlert(record.get()));
    const int32_t enabled = 1;
    // Sets the flag, the first four bytes of an alert, in the third one only, at offset 2 *
    // kAlertBytes. The search must therefore pass two disabled alerts before it finds it.
    std::memcpy(alerts.data() + 2 * kAlertBytes, &enabled, sizeof(enabled));
    QVERIFY(Common::existEnableAlert(record.get()));
    // The enabled alert is still in the buffer, but a count of 0 puts it out of range.
    record->count = 0;
    QVERIFY(!Common::existEnableAlert(record.get()));
}

// Two kinds of fallback are checked: GetPathByFolderType gives the program's own folder, while
// GetUserDir and GetWorkFolderFromMain give an empty string, which a caller can tell from a real
// folder.
void tst_Files::folderOfKind()
{
    ZqTest::FakeCore core;
    core.setFolder(ZqFoldUsers, QStringLiteral("/srv/folder161"));
    QCOMPARE(Common::GetPathByFolderType(core.send(), core.handle(), ZqFoldUsers),
        QStringLiteral("/srv/folder161"));
    // The core cannot name the folder.
    core.answer(CORE_GET_TYPE_FOLDER, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
    QCOMPARE(Common::GetPathByFolderType(core.send(), core.handle(), ZqFoldUsers),
        QCoreApplication::applicationDirPath());
    QCOMPARE(Common::GetPathByFolderType(*GetModule(), nullptr, ZqFoldUsers),
        QCoreApplication::applicationDirPath());
    // A module that has no core to ask gets no user folder.
    QCOMPARE(Common::GetUserDir(GetModule()), QString());
    QCOMPARE(Common::GetWorkFolderFromMain(GetModule(), nullptr), QString());
}

// An empty second column means that the link must not be opened at all.
void tst_Files::linksOpenOnlyForWebAndMail_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "https://example.com/a"
                           << "https://example.com/a";
    // A mail link reaches the mail program with its address, subject and body only.
    QTest::newRow("mail with an attachment")
        << "mailto:desk@example.com?subject=Hi%20there&attach=/etc/passwd&body=Line"
        << "mailto:desk@example.com?subject=Hi%20there&body=Line";
    // Field names match in any case and keep their spelling. Of two bodies the first stays, so
    // body=B is kept and body=C dropped; cc, both attachment fields and the fragment after # go as
    // well.
    QTest::newRow("mail fields of any case, repeated")
        << "mailto:desk@example.com?ATTACH=%2Fetc%2Fshadow&Subject=A&cc=x@example.org&body=B&body=C&"
           "attachment=f#x"
        << "mailto:desk@example.com?Subject=A&body=B";
    // When no field is left, the question mark goes too.
    QTest::newRow("mail with nothing else") << "mailto:desk@example.com?attach=a"
                                            << "mailto:desk@example.com";
    // %26 and %3D are an encoded & and =, so this is plain body text. Decoding the link before
    // splitting it into fields would turn the text into an attach field of its own.
    QTest::newRow("mail body holding a field") << "mailto:desk@example.com?body=a%26attach%3D%2Fetc%2Fpasswd"
                                               << "mailto:desk@example.com?body=a%26attach%3D%2Fetc%2Fpasswd";
    QTest::newRow("typed host") << "www.example.com"
                                << "http://www.example.com";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("local path") << "/etc/passwd"
                                << "";
    QTest::newRow("custom scheme") << "smb://host/share"
                                   << "";
}

void tst_Files::linksOpenOnlyForWebAndMail()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    LinkCatcher catcher;
    // The schemes that must be refused get a handler too; otherwise a link let through by mistake
    // would go to the desktop and the catcher would not see it.
    for (const char* scheme : { "http", "https", "mailto", "file", "smb" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    Common::OpenBrowser(link);
    // Opened on every row, so even a refused link leaves exactly one entry, which proves that the
    // catcher was working.
    Common::OpenEmail(QStringLiteral("desk@example.com"));
    // Handlers are global to the process while the catcher is local. They are removed before the
    // comparison, because a failing QCOMPARE returns from the slot at once.
    for (const char* scheme : { "http", "https", "mailto", "file", "smb" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    QList<QUrl> expected;
    if (!opened.isEmpty())
        expected << QUrl(opened);
    expected << QUrl(QStringLiteral("mailto:desk@example.com"));
    QCOMPARE(catcher.opened, expected);
}

void tst_Files::localFilesOpenOnlyByAbsolutePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("opened");
    QTest::newRow("absolute") << "/tmp/reports/rep_1.html"
                              << "file:///tmp/reports/rep_1.html";
    // The dots are resolved before the link is made: reports/.. cancels out, which leaves
    // /tmp/rep_1.html.
    QTest::newRow("with dots") << "/tmp/reports/../rep_1.html"
                               << "file:///tmp/rep_1.html";
    QTest::newRow("relative") << "reports/rep_1.html"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
    // Taken as a path, this does not begin with a slash, so it is not absolute.
    QTest::newRow("a link, not a path") << "file:///etc/passwd"
                                        << "";
    QTest::newRow("web link") << "https://example.com/a"
                              << "";
}

void tst_Files::localFilesOpenOnlyByAbsolutePath()
{
    QFETCH(QString, path);
    QFETCH(QString, opened);
    LinkCatcher catcher;
    for (const char* scheme : { "file", "https" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    // Kept for later, so that no check can leave the slot while the handlers are still set.
    const bool answer = Common::OpenLocalFile(path);
    for (const char* scheme : { "file", "https" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // The result must agree with what the catcher saw: true just when a link was handed over.
    QCOMPARE(answer, !opened.isEmpty());
    QCOMPARE(catcher.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
}

void tst_Files::platformAnswers()
{
    QCOMPARE(Common::GetInfoOS(), QStringLiteral("Linux"));
    QCOMPARE(Common::GetCtrlKeyName(), QStringLiteral("CMD"));
    QCOMPARE(Common::SendMailTo("a", "b"), -1);
    auto memory = Common::ProcessMemoryInfo::CreateProcessMemoryInfo();
    // A real size is not negative, so -1 can mark a figure that is not available.
    QCOMPARE(memory->GetPrivateBytes(), qint64(-1));
    QCOMPARE(memory->GetWorkingSet(), qint64(-1));
    memory->AddControlPoint("start");
    QCOMPARE(memory->GetReport(), QString());
}

// The print library, and Qt Print Support with it, is mapped with the first printer, which it
// makes; its dialog is Qt's print dialog over the given window.
void tst_Files::printerComesWithThePrintLibrary()
{
    // Must stay ahead of NewPrinter, and holds only while neither the test program nor an earlier
    // case has loaded the library; otherwise the later checks would prove nothing.
    QVERIFY(!Mapped("libZqPrint"));
    const std::unique_ptr<QPrinter> printer = Common::NewPrinter();
    QVERIFY(printer);
    QVERIFY(Mapped("libZqPrint"));
    QVERIFY(Mapped("libQt6PrintSupport"));
    // Declared after the printer, so it is destroyed first and takes its child dialog along while
    // the printer that the dialog refers to still exists.
    QWidget window;
    QDialog* dialog = Common::NewPrintDialog(*printer, &window);
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), &window);
    // Compares the class by name, so the test needs no reference to QPrintDialog that could itself
    // bring in Qt Print Support.
    QVERIFY(dialog->inherits("QPrintDialog"));
}

// Creates the application object before the tests run; the widgets and applicationDirPath() need
// it.
QTEST_MAIN(tst_Files)
#include "tst_files.moc"
