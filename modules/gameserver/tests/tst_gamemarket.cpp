/*
 * Checks the generated market from three sides. The gamefilewriter tool is run with a seed and its
 * bytes are compared with the shipped game; the shipped game is read through GameMode and its
 * candles are examined; and GameMarket is driven directly for a day of minutes, whose returns feed
 * the statistical checks. Both the tool and the direct run take ZQ_GAME_SEED, so the outcome is
 * the same on each run, and the statistical bounds cannot fail by chance.
 */
#include "modules/gameserver/file/gamemode.h"
#include "modules/gameserver/tools/gamemarket.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// The shipped game's market: the same seed writes the same bytes, every instrument moves its
// own way within its price range, and the game does not repeat itself.
class tst_GameMarket : public QObject
{
    Q_OBJECT
private slots:
    void sameSeedSameBytes();
    void shippedCandlesAreWhole();
    void instrumentsMoveTheirOwnWay();
    void noCycleRepeats();
    void volatilityClusters();

private:
    using Returns = std::vector<std::vector<double>>;
    // A day of minute log returns of every instrument, from the shipped seed.
    static Returns DayOfReturns();
};

namespace {

const char* kShipped = ZQ_BUILD_DIR "/Resources/etc/GMData.qgf";

// Runs the tool for 270 steps, the length of the shipped game, and returns the bytes of the file.
// A timeout, an exit code other than 0 or a file that cannot be opened gives an empty array, which
// callers must tell from a real result.
QByteArray Written(const QString& path, const QString& seed)
{
    QProcess tool;
    tool.start(QStringLiteral(ZQ_BUILD_DIR "/bin/gamefilewriter"),
        { QStringLiteral("--out"), path, QStringLiteral("--steps"), QStringLiteral("270"),
            QStringLiteral("--seed"), seed });
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pearson correlation over the shorter of the two lengths. For {1, 2, 3} and {2, 4, 6} the sums
// are ab = 4, aa = 2 and bb = 8, and 4 / sqrt(16) gives 1. A series that never moves has no
// correlation, so 1.0 is returned, which breaks the upper bounds in instrumentsMoveTheirOwnWay.
double Correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    const size_t n = std::min(a.size(), b.size());
    double ma = 0;
    double mb = 0;
    for (size_t i = 0; i < n; ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= double(n);
    mb /= double(n);
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1.0;
}

// A common currency counts on either side: EUR against JPY and CHF against JPY share JPY. The
// names are C strings, so strcmp is needed; == would compare addresses.
bool ShareCurrency(const GameMarket::Instrument& a, const GameMarket::Instrument& b)
{
    for (const char* x : { a.base, a.quote })
        for (const char* y : { b.base, b.quote })
            if (std::strcmp(x, y) == 0)
                return true;
    return false;
}

} // namespace

void tst_GameMarket::sameSeedSameBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile shipped(QString::fromLatin1(kShipped));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray game = shipped.readAll();
    const QString seed = QStringLiteral(ZQ_GAME_SEED);
    const QByteArray first = Written(dir.filePath(QStringLiteral("a.qgf")), seed);
    // Without this check a failed run would show up only as a difference in bytes.
    QVERIFY(!first.isEmpty());
    QCOMPARE(first, game);
    QCOMPARE(Written(dir.filePath(QStringLiteral("b.qgf")), seed), game);
    const QByteArray other = Written(dir.filePath(QStringLiteral("c.qgf")), QStringLiteral("7"));
    // The seed changes the prices, not the number or width of the fields, so the length must stay
    // equal while the content differs.
    QCOMPARE(other.size(), game.size());
    QVERIFY(other != game);
}

// Positive prices of the instrument's digits near where it starts, each candle's high and low
// around its open and close, each minute opening at the close before it, and minutes that
// move about a spread: neither flat nor wild.
void tst_GameMarket::shippedCandlesAreWhole()
{
    FileProcess::MainHeader header;
    FileProcess::HeaderList list;
    std::vector<FileProcess::TimeObject> times;
    FileProcess::GameMode(QString::fromLatin1(kShipped)).Read(header, list, times);
    const std::vector<GameMarket::Instrument>& instruments = GameMarket::Instruments();
    QCOMPARE(list.rtHeads.size(), instruments.size());
    QCOMPARE(times.size(), size_t(270));
    // The outer loop goes by instrument and the inner one by time, because each open is compared
    // with the close carried over from the same instrument's previous minute.
    for (size_t i = 0; i < instruments.size(); ++i) {
        const GameMarket::Instrument& instrument = instruments[i];
        QCOMPARE(list.rtHeads[i].name, QString::fromLatin1(instrument.name));
        QCOMPARE(list.rtHeads[i].precision, instrument.digits);
        // Turns a price into points, its smallest step. With five digits 1.085 becomes 108500.
        const double scale = std::pow(10.0, instrument.digits);
        std::vector<double> ranges;
        // The first candle has no predecessor, so it must open at the instrument's starting price.
        double previousClose = instrument.start;
        for (const FileProcess::TimeObject& time : times) {
            QCOMPARE(time.rtBodies.size(), instruments.size());
            const FileProcess::RtBody& body = time.rtBodies[i];
            QCOMPARE(body.name, QString::fromLatin1(instrument.name));
            const coreCalcDpa c = body.candle;
            const QByteArray where
                = QByteArray(instrument.name) + " at " + QByteArray::number(qint64(c.time));
            QVERIFY2(c.high >= std::max(c.open, c.close) && c.low <= std::min(c.open, c.close), where);
            QVERIFY2(c.low > 0, where);
            // The low is already known to be above 0 here, and qFuzzyCompare needs that, as its
            // tolerance is relative.
            QVERIFY2(qFuzzyCompare(c.open, previousClose), where);
            for (double value : { c.open, c.high, c.low, c.close }) {
                const double points = value * scale;
                // A decimal price is rarely exact in binary, so the scaled value is compared with
                // the nearest whole number within a small tolerance.
                QVERIFY2(std::abs(points - std::round(points)) < 1e-6, where);
                // This range means five or six significant digits, whatever the instrument's
                // scale.
                QVERIFY2(points >= 1e4 && points < 1e6, where);
                // Within a tenth of the start: from 1.085 the price may move between 0.9765 and
                // 1.1935.
                QVERIFY2(value > instrument.start * 0.9 && value < instrument.start * 1.1, where);
            }
            ranges.push_back((c.high - c.low) * scale);
            previousClose = c.close;
        }
        // The dealing server's price field holds 65535 hundredths of gold.
        if (std::strcmp(instrument.name, "XAUUSD") == 0)
            for (const FileProcess::TimeObject& time : times)
                QVERIFY(time.rtBodies[i].candle.high * 100 <= 65535);
        std::sort(ranges.begin(), ranges.end());
        // The middle of the sorted ranges, index 135 of 270, so a few quiet or violent minutes do
        // not decide. A spread of 20 points allows a median from 5 to 400.
        const double median = ranges[ranges.size() / 2];
        QVERIFY2(median >= instrument.spread / 4.0 && median <= instrument.spread * 20.0,
            qPrintable(QStringLiteral("%1: median range %2 points").arg(instrument.name).arg(median)));
    }
}

// One market object runs through all 1440 minutes, so the returns form one continuous path per
// instrument. The result is indexed by instrument first, in the order of Instruments().
tst_GameMarket::Returns tst_GameMarket::DayOfReturns()
{
    GameMarket market(QByteArray(ZQ_GAME_SEED).toULongLong());
    Returns returns(GameMarket::Instruments().size());
    for (int minute = 0; minute < 1440; ++minute) {
        const std::vector<coreCalcDpa> candles = market.NextMinute(1704067200 + minute * 60);
        // As each minute opens at the previous close, open to close covers the whole move. A rise
        // from 1.00 to 1.01 gives about 0.00995.
        for (size_t i = 0; i < candles.size(); ++i)
            returns[i].push_back(std::log(candles[i].close / candles[i].open));
    }
    return returns;
}

// Instruments without a common currency are unrelated; currency pairs that share one move
// together (a metal's own swings outweigh its dollar), but no two alike.
void tst_GameMarket::instrumentsMoveTheirOwnWay()
{
    const Returns returns = DayOfReturns();
    const std::vector<GameMarket::Instrument>& instruments = GameMarket::Instruments();
    for (size_t a = 0; a < instruments.size(); ++a) {
        // Starting at a + 1 visits each pair once and never compares an instrument with itself; 13
        // instruments make 78 pairs.
        for (size_t b = a + 1; b < instruments.size(); ++b) {
            // The sign is dropped because a currency that is the base of one pair and the quote of
            // another drives the two in opposite directions.
            const double r = std::abs(Correlation(returns[a], returns[b]));
            const QString pair
                = QStringLiteral("%1 and %2: %3").arg(instruments[a].name, instruments[b].name).arg(r);
            // A metal is excused from the lower bound of 0.1 but still has to stay under 0.85.
            const bool metal = instruments[a].base[0] == 'X' || instruments[b].base[0] == 'X';
            if (ShareCurrency(instruments[a], instruments[b]))
                QVERIFY2((metal || r > 0.1) && r < 0.85, qPrintable(pair));
            else
                QVERIFY2(r < 0.15, qPrintable(pair));
        }
    }
}

// No instrument's closes step by the same amounts again after some period.
void tst_GameMarket::noCycleRepeats()
{
    FileProcess::MainHeader header;
    FileProcess::HeaderList list;
    std::vector<FileProcess::TimeObject> times;
    FileProcess::GameMode(QString::fromLatin1(kShipped)).Read(header, list, times);
    for (size_t i = 0; i < list.rtHeads.size(); ++i) {
        const double scale = std::pow(10.0, list.rtHeads[i].precision);
        std::vector<long long> steps;
        // Steps are kept as whole points so that two of them can be compared exactly.
        for (const FileProcess::TimeObject& time : times)
            steps.push_back(
                std::llround((time.rtBodies[i].candle.close - time.rtBodies[i].candle.open) * scale));
        // Periods beyond half the length would leave less than one full repetition to compare.
        for (size_t period = 1; period <= steps.size() / 2; ++period) {
            size_t same = 0;
            for (size_t k = 0; k + period < steps.size(); ++k)
                same += steps[k] == steps[k + period] ? 1 : 0;
            // At period 1 there are 269 pairs, of which at most 134 may match. A true cycle would
            // match them all, as would a price that stands still.
            QVERIFY2(same * 2 < steps.size() - period,
                qPrintable(
                    QStringLiteral("%1 repeats every %2 minutes").arg(list.rtHeads[i].name).arg(period)));
        }
    }
}

// Large moves follow large moves: the sizes of successive returns are correlated.
void tst_GameMarket::volatilityClusters()
{
    const Returns returns = DayOfReturns();
    double sum = 0;
    for (const std::vector<double>& r : returns) {
        std::vector<double> size;
        // Signs are removed because the direction of a move may be random even where its size is
        // not.
        for (double value : r)
            size.push_back(std::abs(value));
        // The same series is shifted by one minute: the first copy lacks the last value, the
        // second the first, so each of the 1439 pairs holds a minute and the one after it.
        sum += Correlation(std::vector<double>(size.begin(), size.end() - 1),
            std::vector<double>(size.begin() + 1, size.end()));
    }
    // The bound applies to the average over the instruments, so a single one may fall below it.
    QVERIFY2(sum / double(returns.size()) > 0.05, qPrintable(QString::number(sum / double(returns.size()))));
}

QTEST_MAIN(tst_GameMarket)
#include "tst_gamemarket.moc"
