/*
 * Drives the terminal log through real files and reads them back to check line format, threshold,
 * rotation, kept runs and folding of repeats. Each test starts in an emptied temporary folder made
 * the current one, so relative paths such as temp/terminal1.log land there. Most tests build their
 * own log object, whose destruction ends a run and writes the pending counts. Two use the shared
 * log from Create instead: one through a core message, the other in a child process started by the
 * special main at the end. Since repeated texts are folded into a count, the tests that fill files
 * append a running number to keep their lines distinct.
 */
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "core/host/ccore.h"
#include "core/log/zqterminallog.h"

#include <QtTest>

// The numbered log files in the folder the core names.
class tst_CoreLog : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole test object; init() empties it before each test, so files of one
    // test don't count in another.
    QTemporaryDir m_dir;
    // The folder that was current before the test. It is restored afterwards so that the process
    // doesn't stay inside a temporary folder that is deleted when the test object goes.
    QString m_previous;

    // Gives an empty list for a missing file as well as for an empty one, so a check that nothing
    // was written holds in both cases. Skipping empty parts drops the piece after the last line
    // break, so the size is the number of lines.
    static QStringList lines(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    // Removing the folder recursively takes the folder itself too, not just its contents. It
    // therefore has to be made again and entered a second time, or relative paths would refer to a
    // current folder that no longer exists.
    void init()
    {
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        QDir::setCurrent(m_dir.path());
    }
    void cleanup() { QDir::setCurrent(m_previous); }

    void lineFormat_data();
    void lineFormat();
    void rotation();
    void linesWaitForTheFolder();
    void missingFolderLosesTheLineOnly();
    void coreMessageBelowThreshold();
    void previousRunsAreKept();
    void aRunWritesItsFilesInTurn();
    void repeatedLinesAreWrittenOnceWithACount_data();
    void repeatedLinesAreWrittenOnceWithACount();
    void countAtExitHasItsTime();
};

void tst_CoreLog::lineFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expectedSource"); // empty: nothing written
    // This row leaves the threshold as a new log has it, which shows that even level 0 passes at
    // the start.
    QTest::newRow("level 0 at the start threshold") << 0 << "main"
                                                    << "main";
    QTest::newRow("at the threshold") << 4 << "main"
                                      << "main";
    // Source names are cut to eight characters: abcdefghij, ten long, comes out as abcdefgh.
    QTest::newRow("above, long source cut to eight") << 7 << "abcdefghij"
                                                     << "abcdefgh";
    QTest::newRow("below the threshold") << 3 << "main"
                                         << "";
}

void tst_CoreLog::lineFormat()
{
    QFETCH(int, level);
    QFETCH(QString, source);
    QFETCH(QString, expectedSource);
    ZqTerminalLog log(nullptr);
    log.SetFolder(QStringLiteral("temp"));
    QCOMPARE(log.fileName(), QStringLiteral("temp/terminal1.log"));
    // The other rows set the threshold to 4: levels 4 and 7 are written, 3 is not.
    if (level > 0)
        log.SetMessageLevel(4);
    // The answer is 1 for the row below the threshold too, so it doesn't tell whether a line was
    // written; the file has to be read for that.
    QCOMPARE(log.AddMessage(QStringLiteral("hello world"), source, 1, level), 1);
    const QStringList written = lines(QStringLiteral("temp/terminal1.log"));
    if (expectedSource.isEmpty()) {
        QVERIFY(written.isEmpty());
        return;
    }
    QCOMPARE(written.size(), 1);
    // Tab-separated fields: level, date, time with dots, source, text. Group 1 is the level, 3 the
    // month, 4 the year, 8 the source and 9 the text. The source may not hold a tab, while the
    // text takes the rest of the line.
    const QRegularExpression form(QStringLiteral(
        "^(\\d+)\\t(\\d\\d)/(\\d\\d)/(\\d{4})\\t(\\d\\d)\\.(\\d\\d)\\.(\\d\\d)\\t([^\\t]*)\\t(.*)$"));
    const QRegularExpressionMatch m = form.match(written[0]);
    QVERIFY2(m.hasMatch(), qPrintable(written[0]));
    QCOMPARE(m.captured(1).toInt(), level);
    // The expected date is taken in UTC, because the log stamps its lines in UTC and not in local
    // time.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    QCOMPARE(m.captured(4).toInt(), today.year());
    QCOMPARE(m.captured(3).toInt(), today.month());
    QCOMPARE(m.captured(8), expectedSource);
    QCOMPARE(m.captured(9), QStringLiteral("hello world"));
}

// Fills the first file past 102400 bytes and checks when the log moves on. A line is about 230
// bytes here, 200 of them the x text, so some 445 lines are needed; the limit of 2000 ends the
// loop with a failure if the file never grows.
void tst_CoreLog::rotation()
{
    ZqTerminalLog log(nullptr);
    log.SetFolder(QStringLiteral("temp"));
    const QString text(200, QLatin1Char('x'));
    int written = 0;
    while (QFileInfo(QStringLiteral("temp/terminal1.log")).size() <= 102400) {
        log.AddMessage(text + QString::number(written), QStringLiteral("main"), 1, 5);
        QVERIFY(++written < 2000);
    }
    // The name changes as soon as the first file is over the limit, but the second file is made by
    // the next line written to it.
    QCOMPARE(log.fileName(), QStringLiteral("temp/terminal2.log"));
    QVERIFY(!QFile::exists(QStringLiteral("temp/terminal2.log")));
    const qint64 size1 = QFileInfo(QStringLiteral("temp/terminal1.log")).size();
    // The limit is checked after a line is written, so the file ends a little above it, by less
    // than the length of one line plus some room.
    QVERIFY(size1 > 102400 && size1 < 102400 + 420);
    log.AddMessage(QStringLiteral("next"), QStringLiteral("main"), 1, 5);
    QCOMPARE(lines(QStringLiteral("temp/terminal2.log")).size(), 1);
    // Once the log has moved on, the first file gets nothing more.
    QCOMPARE(QFileInfo(QStringLiteral("temp/terminal1.log")).size(), size1);
}

// Lines of the start wait for the folder, which is made when missing; nothing goes to the
// current folder meanwhile.
void tst_CoreLog::linesWaitForTheFolder()
{
    ZqTerminalLog log(nullptr);
    log.AddMessage(QStringLiteral("Start program"), QStringLiteral("main"), 1, 0);
    log.AddMessage(QStringLiteral("second"), QStringLiteral("core"), 1, 5);
    // The temporary folder is the current one here, so a file written too early would show up in
    // it.
    QVERIFY(QDir(m_dir.path()).isEmpty());
    const QString folder = m_dir.filePath(QStringLiteral("work/Temp"));
    log.SetFolder(folder);
    log.AddMessage(QStringLiteral("third"), QStringLiteral("core"), 1, 5);
    const QStringList written = lines(folder + QStringLiteral("/terminal1.log"));
    // The two waiting lines come before the third, in the order they were added, and the first
    // still has its level 0.
    QCOMPARE(written.size(), 3);
    QVERIFY(written[0].startsWith(QLatin1String("0\t")));
    QVERIFY(written[0].endsWith(QLatin1String("\tmain\tStart program")));
    QVERIFY(written[2].endsWith(QLatin1String("\tcore\tthird")));
}

// SetFolder made the folder, and it is then deleted behind the log's back. Writing a line doesn't
// make it again, and the failure doesn't stop later lines once the folder is back.
void tst_CoreLog::missingFolderLosesTheLineOnly()
{
    ZqTerminalLog log(nullptr);
    log.SetFolder(QStringLiteral("temp"));
    QDir(QStringLiteral("temp")).removeRecursively();
    log.AddMessage(QStringLiteral("lost"), QStringLiteral("main"), 1, 5);
    QVERIFY(!QFile::exists(QStringLiteral("temp")));
    QDir().mkpath(QStringLiteral("temp"));
    log.AddMessage(QStringLiteral("kept"), QStringLiteral("main"), 1, 5);
    const QStringList written = lines(QStringLiteral("temp/terminal1.log"));
    // One line, not two: the lost line isn't held back for later, unlike lines added before a
    // folder is set.
    QCOMPARE(written.size(), 1);
    QVERIFY(written[0].endsWith(QLatin1String("\tkept")));
}

void tst_CoreLog::coreMessageBelowThreshold()
{
    // A fresh log file: the process-wide log may already have written into another folder.
    CCore core;
    // Setting the folder again on the shared log makes it begin a new first file there, so the
    // counts below concern this test alone.
    ZqTerminalLog::Create(&core)->SetFolder(QStringLiteral("temp"));
    coreLogMessage m { "from a module", "module" };
    core.log()->SetMessageLevel(4);
    // A module's message is written at level 3, below the threshold of 4. The sender still gets 1,
    // as it does when the line is written.
    QCOMPARE(::SendMessage(&core, CORE_OUT_TO_LOGFILE, reinterpret_cast<ZQ_WPARAM>(&m), 0), 1);
    QVERIFY(lines(QStringLiteral("temp/terminal1.log")).isEmpty());
    core.log()->SetMessageLevel(0);
    // The same text again, now let through. It is written in full and not as a repeat, so a line
    // dropped by the threshold isn't remembered.
    QCOMPARE(::SendMessage(&core, CORE_OUT_TO_LOGFILE, reinterpret_cast<ZQ_WPARAM>(&m), 0), 1);
    const QStringList written = lines(QStringLiteral("temp/terminal1.log"));
    QCOMPARE(written.size(), 1);
    QVERIFY(written[0].startsWith(QLatin1String("3\t")));
    QVERIFY(written[0].endsWith(QLatin1String("\tmodule\tfrom a module")));
}

// Each start moves the last runs' files back by one run; the oldest kept goes.
void tst_CoreLog::previousRunsAreKept()
{
    // Two runs more than are kept, so that the first run drops out. Were PreviousRuns 3, five runs
    // would be made: run 5 in terminal1.log, runs 4, 3 and 2 in .1, .2 and .3, and run 1 gone.
    for (int run = 1; run <= ZqTerminalLog::PreviousRuns + 2; ++run) {
        // The log lives for one pass of the loop, so each pass counts as a start and an end of the
        // program.
        ZqTerminalLog log(nullptr);
        log.SetFolder(QStringLiteral("temp"));
        log.AddMessage(QStringLiteral("run %1").arg(run), QStringLiteral("main"), 1, 5);
        // A second file in the second run only: it follows its run and no other.
        if (run == 2)
            for (int i = 0; QFileInfo(QStringLiteral("temp/terminal1.log")).size() <= 102400; ++i)
                log.AddMessage(
                    QString(300, QLatin1Char('y')) + QString::number(i), QStringLiteral("main"), 1, 5);
        // The loop above leaves the name on the second file but doesn't create it; this line does.
        if (run == 2)
            log.AddMessage(QStringLiteral("run 2, second file"), QStringLiteral("main"), 1, 5);
    }
    const int last = ZqTerminalLog::PreviousRuns + 2;
    QVERIFY(
        lines(QStringLiteral("temp/terminal1.log")).first().endsWith(QStringLiteral("\trun %1").arg(last)));
    for (int back = 1; back <= ZqTerminalLog::PreviousRuns; ++back) {
        const QString path = QStringLiteral("temp/terminal1.log.%1").arg(back);
        QVERIFY2(!lines(path).isEmpty(), qPrintable(path));
        QVERIFY(lines(path).first().endsWith(QStringLiteral("\trun %1").arg(last - back)));
    }
    QVERIFY(!QFile::exists(QStringLiteral("temp/terminal1.log.%1").arg(ZqTerminalLog::PreviousRuns + 1)));
    // The second run's second file went back with it, and out with it.
    QVERIFY(!QFile::exists(QStringLiteral("temp/terminal2.log")));
    // The second run lies last - 2 runs back, which equals PreviousRuns, the oldest number kept.
    QCOMPARE(lines(QStringLiteral("temp/terminal2.log.%1").arg(last - 2)).size(), 1);
    // PreviousRuns older first files, the current first file and the one second file of run 2.
    QCOMPARE(QDir(QStringLiteral("temp")).entryList(QDir::Files).size(), ZqTerminalLog::PreviousRuns + 2);
}

// A run that logs more than its files hold writes them in turn: the first again after the last.
void tst_CoreLog::aRunWritesItsFilesInTurn()
{
    // The name begins at terminal1.log, so movedOn is needed to tell the start from the return to
    // it. A file takes about 100 lines of this length, and the limit of 2000 lines is therefore
    // enough for roughly 20 files.
    ZqTerminalLog log(nullptr);
    log.SetFolder(QStringLiteral("temp"));
    const QString text(1000, QLatin1Char('z'));
    int written = 0;
    bool movedOn = false;
    while (!movedOn || log.fileName() != QStringLiteral("temp/terminal1.log")) {
        log.AddMessage(text + QString::number(written), QStringLiteral("main"), 1, 5);
        movedOn |= log.fileName() != QStringLiteral("temp/terminal1.log");
        QVERIFY(++written < 2000);
    }
    log.AddMessage(QStringLiteral("after the last file"), QStringLiteral("main"), 1, 5);
    QCOMPARE(QDir(QStringLiteral("temp")).entryList(QDir::Files).size(), ZqTerminalLog::RunFiles);
    // The first file is emptied when its turn comes again; otherwise the new line would follow
    // about 100 old ones.
    QCOMPARE(lines(QStringLiteral("temp/terminal1.log")).size(), 1);
    QVERIFY(lines(QStringLiteral("temp/terminal1.log"))
                .first()
                .endsWith(QStringLiteral("\tafter the last file")));
}

// The expected texts are beginnings of lines, since a count line goes on with a time that differs
// from run to run. Four times "a" gives the line itself and a count of 3. In the second case
// repeats are found although other lines stand between them, and the counts follow in the order of
// the first lines.
void tst_CoreLog::repeatedLinesAreWrittenOnceWithACount_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one line again and again")
        << QStringList { "a", "a", "a", "a" } << QStringList { "a", "a (3 more times since" };
    QTest::newRow("three lines in turn") << QStringList { "a", "b", "c", "a", "b", "c", "a", "b", "c" }
                                         << QStringList { "a", "b", "c", "a (2 more times since",
                                                "b (2 more times since", "c (2 more times since" };
    QTest::newRow("no repeats") << QStringList { "a", "b" } << QStringList { "a", "b" };
}

// The counts come when the log closes (or the minute is over).
void tst_CoreLog::repeatedLinesAreWrittenOnceWithACount()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    {
        // The inner block ends the log before the file is read; until then the counts are still
        // pending.
        ZqTerminalLog log(nullptr);
        log.SetFolder(QStringLiteral("temp"));
        for (const QString& text : texts)
            log.AddMessage(text, QStringLiteral("link"), 1, 4);
    }
    const QStringList written = lines(QStringLiteral("temp/terminal1.log"));
    QCOMPARE(written.size(), expected.size());
    // Field 4 on, counted from 0, is the text after level, date, time and source.
    for (int i = 0; i < written.size(); ++i)
        QVERIFY2(written[i].section(QLatin1Char('\t'), 4).startsWith(expected[i]), qPrintable(written[i]));
}

// The process's one log lives until the process ends: its counts are written after the
// application object and Qt's locale data are gone. A run of this test program in its child
// mode logs a line twice and ends.
void tst_CoreLog::countAtExitHasItsTime()
{
    // The folder is handed over as an absolute path and used directly, so the child's file is
    // terminal1.log in it and not in a temp folder below.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--log-at-exit"), m_dir.path() });
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList written = lines(m_dir.path() + QStringLiteral("/terminal1.log"));
    // Two equal lines give one written line and one count of 1. The pattern is anchored at the end
    // to show that the time was formatted completely, even that late.
    QCOMPARE(written.size(), 2);
    const QRegularExpression counted(
        QStringLiteral("\\ta \\(1 more times since \\d\\d\\.\\d\\d\\.\\d\\d\\)$"));
    QVERIFY2(counted.match(written[1]).hasMatch(), qPrintable(written[1]));
}

// Written out instead of using a QTest main macro, because the child mode must make the log before
// the application object.
int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--log-at-exit") == 0) {
        // Made first, as the terminal makes it: it outlives what Qt builds after it.
        const std::shared_ptr<ZqTerminalLog> log = ZqTerminalLog::Create(nullptr);
        {
            // Ends with this inner block, before main returns. The count of the second "a" is
            // still pending at that point and gets written without an application.
            QCoreApplication app(argc, argv);
            // A time formatted during the run, as the modules do, makes Qt's formatting data
            // younger than the log, so that they are gone when the log ends.
            if (QDateTime::currentDateTimeUtc().toString(QStringLiteral("hh.mm.ss")).isEmpty())
                return 1;
            log->SetFolder(QString::fromLocal8Bit(argv[2]));
            log->AddMessage(QStringLiteral("a"), QStringLiteral("main"), 1, 4);
            log->AddMessage(QStringLiteral("a"), QStringLiteral("main"), 1, 4);
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_CoreLog test;
    // Records the source folder for finding test data, which the QTest main macros would otherwise
    // do.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_corelog.moc"
