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
    QTemporaryDir m_dir;
    QString m_previous;

    static QStringList lines(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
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
};

void tst_CoreLog::lineFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expectedSource"); // empty: nothing written
    QTest::newRow("level 0 at the start threshold") << 0 << "main"
                                                    << "main";
    QTest::newRow("at the threshold") << 4 << "main"
                                      << "main";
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
    if (level > 0)
        log.SetMessageLevel(4);
    QCOMPARE(log.AddMessage(QStringLiteral("hello world"), source, 1, level), 1);
    const QStringList written = lines(QStringLiteral("temp/terminal1.log"));
    if (expectedSource.isEmpty()) {
        QVERIFY(written.isEmpty());
        return;
    }
    QCOMPARE(written.size(), 1);
    const QRegularExpression form(QStringLiteral(
        "^(\\d+)\\t(\\d\\d)/(\\d\\d)/(\\d{4})\\t(\\d\\d)\\.(\\d\\d)\\.(\\d\\d)\\t([^\\t]*)\\t(.*)$"));
    const QRegularExpressionMatch m = form.match(written[0]);
    QVERIFY2(m.hasMatch(), qPrintable(written[0]));
    QCOMPARE(m.captured(1).toInt(), level);
    const QDate today = QDateTime::currentDateTimeUtc().date();
    QCOMPARE(m.captured(4).toInt(), today.year());
    QCOMPARE(m.captured(3).toInt(), today.month());
    QCOMPARE(m.captured(8), expectedSource);
    QCOMPARE(m.captured(9), QStringLiteral("hello world"));
}

void tst_CoreLog::rotation()
{
    ZqTerminalLog log(nullptr);
    log.SetFolder(QStringLiteral("temp"));
    const QString text(200, QLatin1Char('x'));
    int written = 0;
    while (QFileInfo(QStringLiteral("temp/terminal1.log")).size() <= 102400) {
        log.AddMessage(text, QStringLiteral("main"), 1, 5);
        QVERIFY(++written < 2000);
    }
    QCOMPARE(log.fileName(), QStringLiteral("temp/terminal2.log"));
    QVERIFY(!QFile::exists(QStringLiteral("temp/terminal2.log")));
    const qint64 size1 = QFileInfo(QStringLiteral("temp/terminal1.log")).size();
    QVERIFY(size1 > 102400 && size1 < 102400 + 400);
    log.AddMessage(QStringLiteral("next"), QStringLiteral("main"), 1, 5);
    QCOMPARE(lines(QStringLiteral("temp/terminal2.log")).size(), 1);
    QCOMPARE(QFileInfo(QStringLiteral("temp/terminal1.log")).size(), size1);
}

// Lines of the start wait for the folder, which is made when missing; nothing goes to the
// current folder meanwhile.
void tst_CoreLog::linesWaitForTheFolder()
{
    ZqTerminalLog log(nullptr);
    log.AddMessage(QStringLiteral("Start program"), QStringLiteral("main"), 1, 0);
    log.AddMessage(QStringLiteral("second"), QStringLiteral("core"), 1, 5);
    QVERIFY(QDir(m_dir.path()).isEmpty());
    const QString folder = m_dir.filePath(QStringLiteral("work/Temp"));
    log.SetFolder(folder);
    log.AddMessage(QStringLiteral("third"), QStringLiteral("core"), 1, 5);
    const QStringList written = lines(folder + QStringLiteral("/terminal1.log"));
    QCOMPARE(written.size(), 3);
    QVERIFY(written[0].startsWith(QLatin1String("0\t")));
    QVERIFY(written[0].endsWith(QLatin1String("\tmain\tStart program")));
    QVERIFY(written[2].endsWith(QLatin1String("\tcore\tthird")));
}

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
    QCOMPARE(written.size(), 1);
    QVERIFY(written[0].endsWith(QLatin1String("\tkept")));
}

void tst_CoreLog::coreMessageBelowThreshold()
{
    // A fresh log file: the process-wide log may already have written into another folder.
    CCore core;
    ZqTerminalLog::Create(&core)->SetFolder(QStringLiteral("temp"));
    coreLogMessage m { "from a module", "module" };
    core.log()->SetMessageLevel(4);
    QCOMPARE(::SendMessage(&core, CORE_OUT_TO_LOGFILE, reinterpret_cast<ZQ_WPARAM>(&m), 0), 1);
    QVERIFY(lines(QStringLiteral("temp/terminal1.log")).isEmpty());
    core.log()->SetMessageLevel(0);
    QCOMPARE(::SendMessage(&core, CORE_OUT_TO_LOGFILE, reinterpret_cast<ZQ_WPARAM>(&m), 0), 1);
    const QStringList written = lines(QStringLiteral("temp/terminal1.log"));
    QCOMPARE(written.size(), 1);
    QVERIFY(written[0].startsWith(QLatin1String("3\t")));
    QVERIFY(written[0].endsWith(QLatin1String("\tmodule\tfrom a module")));
}

QTEST_GUILESS_MAIN(tst_CoreLog)
#include "tst_corelog.moc"
