#include "api/coremessages.h"
#include "api/corerecords.h"
#include "core/host/ccore.h"
#include "core/log/zqterminallog.h"

#include <QtTest>

// The numbered log files under ./temp.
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
        QDir().mkpath(m_dir.path() + QStringLiteral("/temp"));
        QDir::setCurrent(m_dir.path());
    }
    void cleanup() { QDir::setCurrent(m_previous); }

    void lineFormat_data();
    void lineFormat();
    void rotation();
    void missingFolderLosesTheLineOnly();
    void coreMessageBelowThreshold();
};

void tst_CoreLog::lineFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expectedSource"); // empty: nothing written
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
    QCOMPARE(log.fileName(), QStringLiteral("./temp/terminal1.log"));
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
    const QString text(200, QLatin1Char('x'));
    int written = 0;
    while (QFileInfo(QStringLiteral("temp/terminal1.log")).size() <= 102400) {
        log.AddMessage(text, QStringLiteral("main"), 1, 5);
        QVERIFY(++written < 2000);
    }
    QCOMPARE(log.fileName(), QStringLiteral("./temp/terminal2.log"));
    QVERIFY(!QFile::exists(QStringLiteral("temp/terminal2.log")));
    const qint64 size1 = QFileInfo(QStringLiteral("temp/terminal1.log")).size();
    QVERIFY(size1 > 102400 && size1 < 102400 + 400);
    log.AddMessage(QStringLiteral("next"), QStringLiteral("main"), 1, 5);
    QCOMPARE(lines(QStringLiteral("temp/terminal2.log")).size(), 1);
    QCOMPARE(QFileInfo(QStringLiteral("temp/terminal1.log")).size(), size1);
}

void tst_CoreLog::missingFolderLosesTheLineOnly()
{
    QDir(QStringLiteral("temp")).removeRecursively();
    ZqTerminalLog log(nullptr);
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
    coreLogMessage m { "from a module", "module" };
    QCOMPARE(::SendMessage(&core, CORE_OUT_TO_LOGFILE, reinterpret_cast<ZQ_WPARAM>(&m), 0), 1);
    QVERIFY(lines(QStringLiteral("temp/terminal1.log")).isEmpty());
    core.log()->SetMessageLevel(3);
    QCOMPARE(::SendMessage(&core, CORE_OUT_TO_LOGFILE, reinterpret_cast<ZQ_WPARAM>(&m), 0), 1);
    core.log()->SetMessageLevel(4);
    const QStringList written = lines(QStringLiteral("temp/terminal1.log"));
    QCOMPARE(written.size(), 1);
    QVERIFY(written[0].startsWith(QLatin1String("3\t")));
    QVERIFY(written[0].endsWith(QLatin1String("\tmodule\tfrom a module")));
}

QTEST_GUILESS_MAIN(tst_CoreLog)
#include "tst_corelog.moc"
