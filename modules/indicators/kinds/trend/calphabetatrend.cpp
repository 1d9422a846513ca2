/*
 * Fits a straight line to the last closes at every bar and draws a channel of m_width deviations
 * around an exponential average. Each bar first stores x, x squared, y and x times y in four
 * helper lines; window sums over those lines then give the regression point. The abscissa x grows
 * by a fixed step per bar and lives in m_abscissa between runs, so updateLastValue must rewind it
 * before the last bar is computed again. Bars before the last go in blocks, the remainder and the
 * last bar singly, with the same formulas.
 */
#include "modules/indicators/kinds/trend/calphabetatrend.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/barwindows.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

#include <optional>

using namespace Common::DataArray;

namespace {

// Distance between neighbouring bars on the x axis. Apart from rounding, its size does not change
// the fitted value, since the slope scales inversely.
constexpr double kStep = 0.0001;

} // namespace

CAlphaBetaTrend::CAlphaBetaTrend(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::AlphaBetaTrend)
    , m_channelPeriod(10)
    , m_regressionPeriod(15)
    , m_width(1.2)
    , m_field(CandleMedian)
    , m_method(AveragingExponential)
    , m_abscissa(0)
    , m_resumeAbscissa(0)
{
    m_regression = CreateLine(owner, QStringLiteral("LR"));
    m_upper = CreateLine(owner, QStringLiteral("nb1"));
    m_lower = CreateLine(owner, QStringLiteral("nb2"));
    // These four lines only feed the window sums and are not added as output lines.
    m_xy = CreateLine(owner, QStringLiteral("no name"));
    m_x = CreateLine(owner, QStringLiteral("no name"));
    m_xx = CreateLine(owner, QStringLiteral("no name"));
    m_y = CreateLine(owner, QStringLiteral("no name"));
    AddOutLine(m_lower);
    AddOutLine(m_regression);
    AddOutLine(m_upper);
}

void CAlphaBetaTrend::GetParamsString(char16_t* text)
{
    // The regression period comes first: the defaults give "15/10/1.2".
    CopyParamsText(
        QStringLiteral("%1/%2/%3").arg(m_regressionPeriod).arg(m_channelPeriod).arg(m_width, 0, 'g', -1),
        text);
}

void CAlphaBetaTrend::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CAlphaBetaTrend*>(source);
    if (!other)
        return;
    // Only styles and settings are taken over; the abscissas belong to this object's own computed
    // lines and stay.
    CopyLineStyles(*other);
    m_channelPeriod = other->m_channelPeriod;
    m_regressionPeriod = other->m_regressionPeriod;
    m_width = other->m_width;
    m_field = other->m_field;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CAlphaBetaTrend::setPrecis()
{
    SetLinePrecision({ m_regression, m_upper, m_lower }, -1, true);
}

void CAlphaBetaTrend::SetLineDefaults()
{
    SetLineStyle(m_regression, 4, 0, 0, 0x00FF00, 1, 2, 0);
    SetLineStyle(m_upper, 4, 0, 0, 0xFF0000, 1, 1, 0);
    SetLineStyle(m_lower, 4, 0, 0, 0xFF0000, 1, 1, 0);
}

void CAlphaBetaTrend::ReadParams(CXMLWorkData& node)
{
    m_channelPeriod = node.readInteger("PeriodChan", 10);
    m_regressionPeriod = node.readInteger("PeriodRegr", 15);
    m_width = node.readDouble("PeriodWidth", 1.2);
    m_method = ReadAveragingType(&node, "Type", AveragingExponential);
    m_field = node.readInteger("Field", CandleMedian);
}

void CAlphaBetaTrend::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("PeriodChan", m_channelPeriod);
    node.writeInteger("PeriodRegr", m_regressionPeriod);
    node.writeDouble("PeriodWidth", m_width, 8);
    WriteAveragingType(&node, "Type", m_method);
    node.writeInteger("Field", m_field);
}

int CAlphaBetaTrend::updateLastValue()
{
    // The last bar keeps its abscissa when it is computed again.
    m_abscissa = m_resumeAbscissa;
    return CBaseIndicator::updateLastValue();
}

int CAlphaBetaTrend::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    const Indicators::PassAverage exponential(
        *m_input, Common::DataArray::AveragingExponential, CandleClose, m_channelPeriod);
    // The order is regression, upper, lower, helpers, which differs from the order of the
    // AddOutLine calls. One position k serves all four helper lines, so they must receive a point
    // for every bar.
    int& r = positions[0];
    int& u = positions[1];
    int& l = positions[2];
    int& k = positions[3];
    const int n = m_regressionPeriod;
    Indicators::LineWriter xLine(m_x), xxLine(m_xx), yLine(m_y), xyLine(m_xy);
    Indicators::LineWriter upperLine(m_upper), lowerLine(m_lower), regressionLine(m_regression);
    // Past its warm-up the average runs with its state in locals; a bar it does not take goes to
    // the average's own step once the state is put back.
    std::optional<Indicators::PassAverage::Runner> run;
    // Hands the runner's local state back to work0 and drops the runner. It must run before
    // exponential.at() and before any return, or work0 would be out of date; a second call does
    // nothing.
    const auto putBack = [&] {
        if (run) {
            run->putBack();
            run.reset();
        }
    };
    // The regression's four lines and the channel of bar a, which has the abscissa x.
    const auto lines = [&](int a, double x) {
        const coreCalcDpa* bar = m_input->at(a);
        if (!xLine.Put(k, bar->time, x) || !xxLine.Put(k, bar->time, x * x)
            || !yLine.Put(k, bar->time, bar->close) || !xyLine.Put(k, bar->time, x * bar->close))
            return false;
        double average = 0;
        double deviation = 0;
        int noAverage = 1;
        if (run && run->ready() && run->takes(a)) {
            run->step(a, &average);
            noAverage = 0;
        } else {
            putBack();
            noAverage = exponential.at(a, work0, &average);
        }
        // The channel needs both the average and the deviation. If either is missing, neither edge
        // gets a point and this is no failure, so u and l stay equal to each other but can fall
        // behind k.
        if (noAverage == 0
            && Indicators::Deviation(*m_input, a, m_channelPeriod, CandleClose, average, &deviation) == 0) {
            if (!upperLine.Put(u, bar->time, average + m_width * deviation)
                || !lowerLine.Put(l, bar->time, average - m_width * deviation))
                return false;
            ++u;
            ++l;
        }
        return true;
    };
    // The regression's point of bar a from its window sums.
    const auto regression = [&](int a, double x, double sx, double sxx, double sy, double sxy) {
        // Least squares: with n = 3, x = 1, 2, 3 and y = 2, 4, 6 the sums are 6, 14, 12 and 28, so
        // the divisor is 42 - 36 = 6, the slope (84 - 72) / 6 = 2, and the value at x = 3 is 0 + 2
        // * 3 = 6.
        const double divisor = n * sxx - sx * sx;
        // One point has no slope: the line is its mean.
        const double slope = divisor != 0 ? (n * sxy - sx * sy) / divisor : 0.0;
        if (!regressionLine.Put(r, m_input->at(a)->time, (sy - slope * sx) / n + slope * x))
            return false;
        ++r;
        return true;
    };
    // A run from the first bar starts the abscissa anew; a later start goes on from the last one.
    if (start == 0)
        m_abscissa = 0;
    int a = start;
    // Bars before the last four at a time: their window sums run side by side.
    constexpr int K = Indicators::kSideBySide;
    // The bound keeps the last bar out of the blocks, as it needs its resume point. With 10 bars
    // and blocks of four, bars 0 to 7 go here and bars 8 and 9 below.
    for (; a + K - 1 < count - 1; a += K) {
        if (!run)
            run.emplace(exponential, work0);
        double x[K];
        for (int j = 0; j < K; ++j) {
            m_abscissa += kStep;
            x[j] = m_abscissa;
            if (!lines(a + j, x[j])) {
                putBack();
                return 1;
            }
            ++k;
        }
        double sx[K], sxx[K], sy[K], sxy[K];
        int rx[K], rxx[K], ry[K], rxy[K];
        // k has already moved past the block, so this is the helper position of bar a. All helper
        // points of the block must be written before the sums read them.
        const int first = k - K;
        Indicators::WindowSums<K>(*m_x, first, n, CandleClose, sx, rx);
        Indicators::WindowSums<K>(*m_xx, first, n, CandleClose, sxx, rxx);
        Indicators::WindowSums<K>(*m_y, first, n, CandleClose, sy, ry);
        Indicators::WindowSums<K>(*m_xy, first, n, CandleClose, sxy, rxy);
        for (int j = 0; j < K; ++j) {
            // A nonzero result from any sum means no regression point for that bar, and r stays
            // put.
            if (rx[j] == 0 && rxx[j] == 0 && ry[j] == 0 && rxy[j] == 0
                && !regression(a + j, x[j], sx[j], sxx[j], sy[j], sxy[j])) {
                putBack();
                return 1;
            }
        }
    }
    // The single-bar loop has no runner and averages through work0, so the state must be back
    // there first.
    putBack();
    for (; a < count; ++a) {
        if (a == count - 1) {
            MarkResume(positions);
            // Saved before the step is added, so that a repeated last bar arrives at the same x.
            m_resumeAbscissa = m_abscissa;
        }
        m_abscissa += kStep;
        const double x = m_abscissa;
        if (!lines(a, x))
            return 1;
        double sx = 0;
        double sxx = 0;
        double sy = 0;
        double sxy = 0;
        if (Indicators::WindowSum(*m_x, k, n, CandleClose, &sx) == 0
            && Indicators::WindowSum(*m_xx, k, n, CandleClose, &sxx) == 0
            && Indicators::WindowSum(*m_y, k, n, CandleClose, &sy) == 0
            && Indicators::WindowSum(*m_xy, k, n, CandleClose, &sxy) == 0
            && !regression(a, x, sx, sxx, sy, sxy))
            return 1;
        // Advanced only after the sums, whose windows end at the helper point just written at k.
        ++k;
    }
    m_processed = count;
    return 0;
}
