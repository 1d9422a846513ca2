/*
 * Kills a child process while it writes a bar file and checks what is left on disk. The program
 * plays both parts: main runs the tests or, when started as a writer, enters one of three endless
 * loops picked by the end of the file's name. The rewrite and header tests build the two whole
 * images a file may hold and hand them to KilledWriter::verify, while the append test starts,
 * kills and checks its writers itself. Each loop signals readiness after its second round, so two
 * writes are complete by then.
 */
#include "common/tests/killedwriter.h"
#include "modules/datastore/file/csymbol.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kPoints = 20000;

// Times depend only on the index, running from 86400 in daily steps, so two calls with different
// closes describe the same points and the second insert replaces the first.
std::vector<coreCalcDpa> bars(double close)
{
    std::vector<coreCalcDpa> out;
    for (int i = 0; i < kPoints; ++i)
        out.push_back({ int64_t(86400) * (i + 1), 1.0, 2.0, 0.5, close, double(i) });
    return out;
}

// A pure function of the index, so the test can recompute any stored point without talking to the
// writer: index 0 gives time 60 and close 0, index 499 gives time 30000 and close 499.
coreCalcDpa appended(int64_t i)
{
    return { 60 * (i + 1), 1.0, 2.0, 0.5, double(i), 1.0 };
}

// Appends points in blocks of 500 after those the file holds.
int runAppender(const QString& path)
{
    CSymbol series(true, path);
    series.LoadProperties();
    series.Open();
    for (int round = 1;; ++round) {
        // The count is read from the series in each round, so a new writer carries on where a
        // killed one stopped and the index stays in step with the position in the file.
        const int64_t stored = series.GetDataPointCount();
        std::vector<coreCalcDpa> points;
        for (int64_t i = stored; i < stored + 500; ++i)
            points.push_back(appended(i));
        series.InsertData(int(points.size()), points.data());
        if (round == 2)
            KilledWriter::announceReady();
    }
}

// The caller owns the result. Everything but the source is the same in each call, so two headers
// made this way differ only by that name.
CSymbol* sourced(const char* source)
{
    return new CSymbol(true, QStringLiteral("EURUSD"), SYMBOL_PERIOD { 'D', 0, 0 }, QStringLiteral("EURUSD"),
        QByteArray("EURUSD"), QString::fromLatin1(source));
}

// Writes the header over the file's again and again, its source alternating between two names.
int runHeaderWriter(const QString& path)
{
    const std::unique_ptr<CSymbol> series[2]
        = { std::unique_ptr<CSymbol>(sourced("QUORVEL")), std::unique_ptr<CSymbol>(sourced("QUORVAX")) };
    for (int round = 1;; ++round) {
        // Round 1 writes QUORVAX and round 2 QUORVEL, so both headers have been written once
        // before the ready signal.
        CSDTFile file(series[round % 2].get(), path);
        file.Open(false);
        file.WriteHeaderData();
        if (round == 2)
            KilledWriter::announceReady();
    }
}

// Rewrites every point of the file, its close alternating between 0 and 1.
int runWriter(const QString& path)
{
    CSymbol series(true, path);
    series.LoadProperties();
    series.Open();
    for (int round = 1;; ++round) {
        const std::vector<coreCalcDpa> points = bars(round % 2);
        series.InsertData(kPoints, points.data());
        if (round == 2)
            KilledWriter::announceReady();
    }
}

} // namespace

class tst_BarFileKill : public QObject
{
    Q_OBJECT

private slots:
    void killedRewriteLeavesOldOrNewFile();
    void killedAppendLosesAtMostTheBarsBeingWritten();
    void killedHeaderRewriteLeavesOldOrNewHeader();
};

void tst_BarFileKill::killedRewriteLeavesOldOrNewFile()
{
    QTemporaryDir dir;
    // The name must end in neither append.cjd nor header.cjd, or main would pick another loop than
    // runWriter.
    const QString path = dir.filePath("bars.cjd");
    QByteArray zero, one;
    {
        CSymbol series(true, QStringLiteral("EURUSD"), SYMBOL_PERIOD { 'D', 0, 0 }, QStringLiteral("EURUSD"),
            QByteArray("EURUSD"), QStringLiteral("QUORVEL"));
        series.Create(dir.path());
        series.Open();
        std::vector<coreCalcDpa> points = bars(0);
        series.InsertData(kPoints, points.data());
        zero = KilledWriter::readAll(series.GetFile()->GetPath());
        points = bars(1);
        series.InsertData(kPoints, points.data());
        one = KilledWriter::readAll(series.GetFile()->GetPath());
    }
    // A header of 1302 bytes and 48 bytes for each point, 961302 in all.
    QCOMPARE(zero.size(), 1302 + 48 * kPoints);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(zero) == zero.size());
    out.close();
    KilledWriter::verify(path, zero, one);
}

void tst_BarFileKill::killedAppendLosesAtMostTheBarsBeingWritten()
{
    QTemporaryDir dir;
    QString path;
    {
        CSymbol series(true, QStringLiteral("EURUSD"), SYMBOL_PERIOD { 'I', 1, 0 }, QStringLiteral("EURUSD"),
            QByteArray("EURUSD"), QStringLiteral("QUORVEL"));
        series.Create(dir.path());
        path = series.GetFile()->GetPath();
    }
    // The series is already destroyed here; the new name is what makes main choose runAppender.
    QFile::rename(path, dir.filePath("append.cjd"));
    path = dir.filePath("append.cjd");
    int interrupted = 0;
    int64_t before = 0;
    for (int round = 0; round < 20; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), { "--writer", path });
        QVERIFY(writer.waitForReadyRead(60000));
        // A random wait of 1 to 39 ms lets the kill fall at a different place in the writer's loop
        // each round.
        QThread::msleep(QRandomGenerator::global()->bounded(1, 40));
        writer.kill();
        QVERIFY(writer.waitForFinished(60000));
        if (writer.exitStatus() == QProcess::CrashExit)
            ++interrupted;
        CSymbol series(false, path);
        QCOMPARE(series.LoadProperties(), 0);
        series.Open();
        const int64_t count = series.GetDataPointCount();
        // Two blocks of 500 were inserted before the ready signal, so they must survive: after a
        // round that left 3700 points, the next must show at least 4700.
        QVERIFY2(count >= before + 1000, qPrintable(QString("round %1: %2 points").arg(round).arg(count)));
        std::vector<coreCalcDpa> points(static_cast<size_t>(count));
        GET_SYMBOL_DATA_REQUEST request = { nullptr, DataStoreReadFirst, 0, 0, int32_t(count), points.data(),
            nullptr, 0, int32_t(count) };
        series.GetData(request);
        QCOMPARE(int64_t(request.count), count);
        // The message is made only for a point that differs: a round checks every stored point.
        for (int64_t i = 0; i < count; ++i) {
            const coreCalcDpa expected = appended(i);
            if (points[size_t(i)].time != expected.time || points[size_t(i)].close != expected.close)
                QFAIL(qPrintable(QString("round %1: point %2").arg(round).arg(i)));
        }
        before = count;
    }
    QVERIFY(interrupted > 0);
}

void tst_BarFileKill::killedHeaderRewriteLeavesOldOrNewHeader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("header.cjd");
    QByteArray zero, one;
    {
        std::unique_ptr<CSymbol> series(sourced("QUORVAX"));
        series->Create(dir.path());
        series->Open();
        const std::vector<coreCalcDpa> points = bars(0);
        series->InsertData(kPoints, points.data());
        series->Close();
        QVERIFY(QFile::rename(series->GetFile()->GetPath(), path));
        zero = KilledWriter::readAll(path);
        std::unique_ptr<CSymbol> other(sourced("QUORVEL"));
        // This series only supplies the header contents; the bars in the file stay those of the
        // first series.
        CSDTFile file(other.get(), path);
        file.Open(false);
        QCOMPARE(file.WriteHeaderData(), 0);
        one = KilledWriter::readAll(path);
    }
    QCOMPARE(one.size(), zero.size());
    QFile out(path);
    // The file holds the QUORVEL header at this point, so the first image is put back before the
    // writers start.
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(zero) == zero.size());
    out.close();
    KilledWriter::verify(path, zero, one);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Decided before any test runs, since the tests start this same executable as their writer.
    if (KilledWriter::isWriter(argc, argv)) {
        const QString path = QString::fromLocal8Bit(argv[2]);
        if (path.endsWith("append.cjd"))
            return runAppender(path);
        if (path.endsWith("header.cjd"))
            return runHeaderWriter(path);
        return runWriter(path);
    }
    tst_BarFileKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_barfilekill.moc"
