/*
 * Computes a moving average of the chosen price field and places two bands around it at m_width
 * deviations. recalcData handles most of a long series in blocks and the remaining bars, always
 * including the last, one at a time. Both ways use the same averaging state in m_work[0] and the
 * same write index, so the bars must pass through them in order. A bar that lacks a mean or a
 * deviation gets no point on any of the three lines.
 */
#include "modules/indicators/kinds/volatility/cbolingerindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/barwindows.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"


using namespace Common::DataArray;

CBolingerIndicator::CBolingerIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Bollinger)
    , m_period(20)
    , m_width(2.5)
    , m_method(AveragingSimple)
    , m_field(CandleClose)
{
    m_up = CreateLine(owner, QStringLiteral("Bollinger Up"));
    m_middle = CreateLine(owner, QStringLiteral("Bollinger Middle"));
    m_down = CreateLine(owner, QStringLiteral("Bollinger Dw"));
    AddOutLine(m_up);
    AddOutLine(m_middle);
    AddOutLine(m_down);
}

void CBolingerIndicator::GetParamsString(char16_t* text)
{
    // With the defaults the text starts "20/2.5/", followed by the field and the averaging method.
    CopyParamsText(QStringLiteral("%1/%2/").arg(m_period).arg(m_width, 0, 'g', -1) + GetFieldForCode(m_field)
            + QLatin1Char('/') + GetMovCode(m_method),
        text);
}

void CBolingerIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CBolingerIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_width = other->m_width;
    m_method = other->m_method;
    m_field = other->m_field;
    m_depth = other->m_depth;
}

void CBolingerIndicator::setPrecis()
{
    SetLinePrecision({ m_up, m_middle, m_down }, -1, true);
}

void CBolingerIndicator::SetLineDefaults()
{
    SetLineStyle(m_up, 4, 0, 0, 0xFF0000, 1, 1, 0);
    SetLineStyle(m_middle, 4, 0, 0, 0x00FF00, 1, 1, 0);
    SetLineStyle(m_down, 4, 0, 0, 0xFF0000, 1, 1, 0);
}

void CBolingerIndicator::ReadParams(CXMLWorkData& node)
{
    m_period = node.readInteger("Should", 20);
    m_width = node.readDouble("Deliv", 2.5);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

// Unlike ReadParams, a missing period or width keeps its current value here; the method and the
// field still fall back to fixed defaults.
void CBolingerIndicator::ReadDesktopParams(CXMLWorkData& node)
{
    m_period = node.readInteger("Should", m_period);
    m_width = node.readDouble("Deliv", m_width);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CBolingerIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    node.writeDouble("Deliv", m_width, 8);
    WriteAveragingType(&node, "TypeCalc", m_method);
    node.writeInteger("Field", int(m_field));
}

int CBolingerIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages(*m_input, m_method, m_field, m_period);
    int& p = positions[0];
    Indicators::LineWriter up(m_up);
    Indicators::LineWriter middle(m_middle);
    Indicators::LineWriter down(m_down);
    // One index serves all three lines and moves only after all three writes succeed, which keeps
    // them in step. A mean of 100 and a deviation of 2 at width 2.5 give 105, 100 and 95.
    const auto put = [&](int a, double mean, double dev) {
        const long long time = m_input->at(a)->time;
        if (!up.Put(p, time, mean + m_width * dev) || !middle.Put(p, time, mean)
            || !down.Put(p, time, mean - m_width * dev))
            return false;
        ++p;
        return true;
    };
    constexpr int K = 2 * Indicators::kSideBySide;
    // The deviations and the points of the K bars from a whose means are in (noMean[j] == 0).
    const auto block = [&](int a, const double mean[K], const int noMean[K]) {
        double dev[K] = {};
        int result[K];
        bool all = true;
        for (int j = 0; j < K; ++j)
            all = all && !noMean[j];
        // The joint calculation needs a mean for every bar of the block; with one missing, the
        // bars are done singly and those without a mean are marked 1 so that they are passed over
        // below.
        if (all) {
            Indicators::Deviations<K>(*m_input, a, m_period, m_field, mean, dev, result);
        } else {
            for (int j = 0; j < K; ++j)
                result[j] = noMean[j]
                    ? 1
                    : Indicators::Deviation(*m_input, a + j, m_period, m_field, mean[j], &dev[j]);
        }
        for (int j = 0; j < K; ++j) {
            if (noMean[j] == 0 && result[j] == 0 && !put(a + j, mean[j], dev[j]))
                return false;
        }
        return true;
    };
    int a = start;
    // Bars before the last eight at a time: their deviations' sums run side by side (eight chains
    // of additions for the processor to overlap), and the average, past its warm-up, runs with its
    // state in locals; from a bar it does not take the block's averages are the average's own, and
    // a runner starts again after the block.
    while (a + K - 1 < count - 1) {
        // Cleared for each round, because the runner's path sets only mean and relies on noMean
        // being 0 for the bars it takes.
        double mean[K] = {};
        int noMean[K] = {};
        Indicators::PassAverage::Runner run(averages, work0);
        // While the average is still warming up, the whole block goes through averages.at further
        // down.
        if (run.ready()) {
            int taken = K;
            for (; a + K - 1 < count - 1; a += K) {
                for (int j = 0; j < K; ++j) {
                    // A refusal at j = 3 leaves means 0 to 2 from the runner and bars 3 to 7 of
                    // the block for averages.at.
                    if (!run.step(a + j, &mean[j])) {
                        taken = j;
                        break;
                    }
                }
                if (taken < K)
                    break;
                if (!block(a, mean, noMean)) {
                    // The state goes back to work0 on this early way out too.
                    run.putBack();
                    return 1;
                }
            }
            // Must precede the averages.at calls below, which carry on from work0 where the runner
            // stopped.
            run.putBack();
            // The runner refused nothing, so the inner loop ended for lack of a full block; the
            // outer condition is the same and ends as well.
            if (taken == K)
                continue;
            for (int j = taken; j < K; ++j)
                noMean[j] = averages.at(a + j, work0, &mean[j]);
        } else {
            for (int j = 0; j < K; ++j)
                noMean[j] = averages.at(a + j, work0, &mean[j]);
        }
        if (!block(a, mean, noMean))
            return 1;
        a += K;
    }
    // With 20 bars from 0 and blocks of eight, bars 16 to 19 are left for this loop.
    for (; a < count; ++a) {
        // Comes before averages.at, so neither work0 nor p has yet been moved by the last bar.
        if (a == count - 1)
            MarkResume(positions);
        double mean = 0;
        double dev = 0;
        // The deviation is asked for only when there is a mean to measure from.
        if (averages.at(a, work0, &mean) != 0
            || Indicators::Deviation(*m_input, a, m_period, m_field, mean, &dev) != 0)
            continue;
        if (!put(a, mean, dev))
            return 1;
    }
    // A pass that failed has returned earlier and leaves the old count in place.
    m_processed = count;
    return 0;
}
