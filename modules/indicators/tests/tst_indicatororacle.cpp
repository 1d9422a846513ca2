#include "modules/indicators/module/cstudycalcmodule.h"
#include "modules/indicators/tests/barseries.h"
#include "modules/indicators/tests/indicatorfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

using namespace IndicatorsTest;

namespace {

int Item[16];

struct Config
{
    const char* kind;
    Params params;
    bool useMacd; // against tulind's macd itself rather than its ema
};

// Several periods and every signal method, both kinds; the whole history of 5,000 bars.
const Config kConfigs[] = {
    { "MACD", { 12, 26, 9, 3, -1 }, false },
    { "MACD", { 5, 35, 5, 3, -1 }, true },
    { "MACD", { 8, 17, 9, 1, -1 }, false },
    { "MACD", { 12, 26, 9, 2, -1 }, false },
    { "MACD", { 10, 30, 14, 4, -1 }, false },
    { "MACD histogram", { 5, 7, 3, 1, -1 }, false },
    { "MACD histogram", { 12, 26, 9, 3, -1 }, false },
    { "MACD histogram", { 9, 21, 6, 3, -1 }, true },
    { "MACD histogram", { 6, 19, 7, 4, -1 }, false },
};

} // namespace

// Our MACD against tulind's ema, sma, wma, cmo and macd on the same bars (tulind's macd smooths
// 12/26 with constants of its own, so that pair is checked against its ema). Our exponential average
// seeds itself with the mean of its first N-1 values, tulind's with the first value; the difference
// starts at the size of a price step and fades by a factor 1 - 2/(N+1) a bar. Ten times the longest
// period on it is still about 1e-8 of a MACD value (a thousand times smaller than the prices), so
// values are compared from twenty times the longest period on, to 1e-9 of their size.
class tst_IndicatorOracle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void agreesWithTulind_data();
    void agreesWithTulind();

private:
    ZqTest::FakeCore m_core;
    QTemporaryDir m_dir;
    BarSeries m_bars { 5000 };
    QJsonArray m_oracle;
};

void tst_IndicatorOracle::initTestCase()
{
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty())
        QSKIP("node is not installed (scripts/setup installs it)");
    const QString modules = QStringLiteral(ZQ_ORACLE_DIR "/node_modules");
    if (!QFile::exists(modules + "/tulind/package.json"))
        QSKIP("tulind is not built in " ZQ_ORACLE_DIR " (scripts/setup builds it)");
    QFile csv(m_dir.filePath("bars.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(m_bars.csv().toUtf8());
    csv.close();
    QJsonArray configs;
    for (const Config& c : kConfigs)
        configs.append(QJsonObject { { "short", c.params.shortPeriod }, { "long", c.params.longPeriod },
            { "signal", c.params.signal }, { "method", c.params.method }, { "useMacd", c.useMacd } });
    QFile json(m_dir.filePath("configs.json"));
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(configs).toJson());
    json.close();

    QProcess oracle;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NODE_PATH", modules);
    oracle.setProcessEnvironment(env);
    oracle.start(node, { QStringLiteral(ZQ_ORACLE_SCRIPT), csv.fileName(), json.fileName() });
    QVERIFY(oracle.waitForFinished(60000));
    QVERIFY2(oracle.exitCode() == 0, oracle.readAllStandardError().constData());
    m_oracle = QJsonDocument::fromJson(oracle.readAllStandardOutput()).array();
    QCOMPARE(m_oracle.size(), int(std::size(kConfigs)));
    StartModule(m_core);
}

void tst_IndicatorOracle::agreesWithTulind_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kConfigs)); ++i) {
        const Params& p = kConfigs[i].params;
        QTest::newRow(QString("%1 %2/%3/%4 method %5")
                          .arg(kConfigs[i].kind)
                          .arg(p.shortPeriod)
                          .arg(p.longPeriod)
                          .arg(p.signal)
                          .arg(p.method)
                          .toLatin1())
            << i;
    }
}

void tst_IndicatorOracle::agreesWithTulind()
{
    QFETCH(int, index);
    const Config& c = kConfigs[index];
    CBaseIndicator* ours = Make(m_core, c.kind, c.params, &Item[index]);
    QVERIFY(ours);
    Bind(ours, m_bars.array());
    const QJsonObject reference = m_oracle[index].toObject();
    const bool histogram = QByteArray(c.kind) == "MACD histogram";
    // tulind's own macd, or the MACD from its ema and the signal from its ema, sma, wma or (for
    // VMA) cmo.
    const QJsonObject source
        = reference.contains("oracleMacd") ? reference["oracleMacd"].toObject() : reference;
    struct Pair
    {
        const CBaseIndicator::Line* line;
        QJsonArray expected;
    };
    std::vector<Pair> pairs;
    if (histogram) {
        pairs.push_back({ ours->GetOutLines()[0], source["hist"].toArray() });
    } else {
        pairs.push_back({ ours->GetOutLines()[0], source["macd"].toArray() });
        pairs.push_back({ ours->GetOutLines()[1], source["signal"].toArray() });
    }
    const int from = 20 * std::max({ c.params.shortPeriod, c.params.longPeriod, c.params.signal });
    for (const Pair& pair : pairs) {
        // Relative to the line's typical size, so values crossing zero are not held to nothing.
        double scale = 0;
        int n = 0;
        for (const auto& v : pair.expected) {
            if (!v.isNull()) {
                scale += std::fabs(v.toDouble());
                ++n;
            }
        }
        QVERIFY(n > 0);
        scale /= n;
        int compared = 0;
        int j = 0;
        for (int bar = from; bar < m_bars.count(); ++bar) {
            const QJsonValue expected = pair.expected[bar];
            if (expected.isNull())
                continue;
            const long long time = m_bars.bar(bar).time;
            while (j < pair.line->getCount() && pair.line->at(j)->time < time)
                ++j;
            QVERIFY2(j < pair.line->getCount() && pair.line->at(j)->time == time,
                qPrintable(QStringLiteral("no point at bar %1").arg(bar)));
            const double got = pair.line->at(j)->close;
            const double want = expected.toDouble();
            const double error = std::fabs(got - want) / std::max(std::fabs(want), scale);
            QVERIFY2(error <= 1e-9,
                qPrintable(QStringLiteral("bar %1: %2 against %3")
                               .arg(bar)
                               .arg(got, 0, 'g', 17)
                               .arg(want, 0, 'g', 17)));
            ++compared;
        }
        QVERIFY(compared > 4000 - from);
    }
    Drop(ours);
}

QTEST_MAIN(tst_IndicatorOracle)
#include "tst_indicatororacle.moc"
