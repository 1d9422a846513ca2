#include "common/tests/killedwriter.h"
#include "modules/datastore/file/csymbol.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

constexpr int kPoints = 20000;

std::vector<coreCalcDpa> bars(double close)
{
    std::vector<coreCalcDpa> out;
    for (int i = 0; i < kPoints; ++i)
        out.push_back({ int64_t(86400) * (i + 1), 1.0, 2.0, 0.5, close, double(i) });
    return out;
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
};

void tst_BarFileKill::killedRewriteLeavesOldOrNewFile()
{
    QTemporaryDir dir;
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
    QCOMPARE(zero.size(), 1302 + 48 * kPoints);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(zero) == zero.size());
    out.close();
    KilledWriter::verify(path, zero, one);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (KilledWriter::isWriter(argc, argv))
        return runWriter(QString::fromLocal8Bit(argv[2]));
    tst_BarFileKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_barfilekill.moc"
