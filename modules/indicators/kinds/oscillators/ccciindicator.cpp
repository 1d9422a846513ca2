#include "modules/indicators/kinds/oscillators/ccciindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/barwindows.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

#include <cmath>
#include <optional>

#include <vector>

using namespace Common::DataArray;

CCciIndicator::CCciIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Cci)
    , m_period(14)
    , m_offset(0)
    , m_shiftY(0)
    , m_method(AveragingSimple)
    , m_field(CandleClose)
{
    m_cci = CreateLine(owner, QStringLiteral("CCI"));
    m_typical = CreateLine(owner, QStringLiteral("CCI"));
    AddOutLine(m_cci);
}

void CCciIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QString::number(m_period), text);
}

void CCciIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CCciIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_offset = other->m_offset;
    m_shiftY = other->m_shiftY;
    m_method = other->m_method;
    m_field = other->m_field;
    m_depth = other->m_depth;
}

void CCciIndicator::setPrecis()
{
    SetLinePrecision({ m_cci }, 2, true);
}

void CCciIndicator::SetLineDefaults()
{
    SetLineStyle(m_cci, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

void CCciIndicator::ReadParams(CXMLWorkData& node)
{
    m_period = node.readInteger("Should", 20);
    m_offset = node.readInteger("Offset", 0);
    m_shiftY = node.readDouble("ShiftY", 0);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CCciIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    node.writeInteger("Offset", m_offset);
    node.writeDouble("ShiftY", m_shiftY, 8);
    WriteAveragingType(&node, "TypeCalc", m_method);
    node.writeInteger("Field", int(m_field));
}

namespace {

// The series' dispCci(a, mean, n, io) for a pass's rising bars: the window's typical
// prices, summed as dispCci sums them ((close + low + high) / 3), are worked out once a bar and
// kept twice over in a ring, so that each window lies in one piece, newest last.
class WindowTypicals
{
public:
    WindowTypicals(Common::DataArray::CCandleDataPointArray& series, int n)
        : m_series(series)
        , m_n(n)
        , m_size(n > 0 ? n + kLanes : 1)
        , m_next(-1)
        , m_ring(size_t(2 * m_size))
    {
    }

    int deviation(int a, double mean, double* io)
    {
        if (!ready(a, a, io))
            return m_series.dispCci(a, mean, m_n, io);
        *io = Sum(newest(a), mean, *io) / m_n;
        return 0;
    }

    // deviation(a) .. deviation(a + K - 1), the K sums side by side.
    template <int K> void deviations(int a, const double mean[K], double io[K], int result[K])
    {
        static_assert(K <= kLanes, "the ring holds the windows of kLanes bars");
        if (!ready(a, a + K - 1, io)) {
            for (int j = 0; j < K; ++j)
                result[j] = deviation(a + j, mean[j], &io[j]);
            return;
        }
        const double* newestOf[K];
        double sums[K];
        for (int j = 0; j < K; ++j) {
            newestOf[j] = newest(a + j);
            sums[j] = io[j];
        }
        for (int k = 0; k < m_n; ++k)
            for (int j = 0; j < K; ++j)
                sums[j] += std::fabs(newestOf[j][-k] - mean[j]);
        for (int j = 0; j < K; ++j) {
            io[j] = sums[j] / m_n;
            result[j] = 0;
        }
    }

    // The most bars whose windows deviations() takes at once.
    static constexpr int kLanes = 8;

private:
    double Sum(const double* newest, double mean, double sum) const
    {
        for (int k = 0; k < m_n; ++k)
            sum += std::fabs(newest[-k] - mean);
        return sum;
    }

    // Whether the windows ending at a .. last are all in the ring (entering the bars up to last).
    bool ready(int a, int last, const double* io)
    {
        if (!io || m_n <= 0 || a < 0 || last >= m_series.getCount() || a - m_n + 1 < 0 || !m_series.at(last)
            || Indicators::GetterField(m_series, CandleClose) < 0)
            return false;
        if (a < m_next - 1 || m_next < a - m_n + 1)
            m_next = a - m_n + 1;
        for (; m_next <= last; ++m_next) {
            const coreCalcDpa* p = m_series.at(m_next);
            const double typical = (p->close + p->low + p->high) / 3;
            const size_t slot = size_t(m_next % m_size);
            m_ring[slot] = typical;
            m_ring[slot + size_t(m_size)] = typical;
        }
        return true;
    }
    // The window's newest typical price; the n - 1 before it lie just below.
    const double* newest(int a) const { return m_ring.data() + size_t(a % m_size) + size_t(m_size); }

    Common::DataArray::CCandleDataPointArray& m_series;
    int m_n;
    int m_size;
    int m_next;
    std::vector<double> m_ring;
};

} // namespace

int CCciIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages(*m_typical, AveragingSimple, m_field, m_period);
    int& p = positions[0];
    int& q = positions[1];
    WindowTypicals typicals(*m_input, m_period);
    std::optional<Indicators::PassAverage::Runner> run;
    const auto putBack = [&] {
        if (run) {
            run->putBack();
            run.reset();
        }
    };
    // The typical price of bar i into its line and the line's average; false when a point is not made.
    const auto typicalAt = [&](int i, double* typical, double* average, int* noAverage) {
        const coreCalcDpa* bar = m_input->at(i);
        if (!bar)
            return false;
        *typical = (bar->high + bar->low + bar->close) / 3;
        // Every value slot holds the typical price, whatever field the average reads.
        coreCalcDpa* point = Indicators::PutPoint(m_typical, q, bar->time, *typical);
        if (!point)
            return false;
        point->volume = *typical;
        // Past its warm-up the average runs with its state in locals (a point it does not take
        // goes to the average's own step once the state is put back).
        if (run && run->ready() && run->takes(q)) {
            run->step(q, average);
            *noAverage = 0;
        } else {
            putBack();
            *noAverage = averages.at(q, work0, average);
        }
        ++q;
        return true;
    };
    const auto put = [&](int i, double typical, double average, double deviation) {
        // A flat window has no deviation: its index is 0, not a division by (almost) nothing.
        const bool flat = deviation <= 1e-12 * std::fabs(average);
        if (!Indicators::PutPoint(
                m_cci, p, m_input->at(i)->time, flat ? 0.0 : (typical - average) / (0.015 * deviation)))
            return false;
        ++p;
        return true;
    };
    int i = start;
    // Bars before the last eight at a time: their deviations' sums run side by side.
    constexpr int K = WindowTypicals::kLanes;
    for (; i + K - 1 < count - 1; i += K) {
        if (!run)
            run.emplace(averages, work0);
        double typical[K] = {};
        double average[K] = {};
        double deviation[K] = {};
        int noAverage[K];
        int result[K];
        bool all = true;
        for (int j = 0; j < K; ++j) {
            noAverage[j] = 1;
            result[j] = 1;
            if (!typicalAt(i + j, &typical[j], &average[j], &noAverage[j])) {
                putBack();
                return 1;
            }
            all = all && !noAverage[j];
        }
        if (all) {
            typicals.deviations<K>(i, average, deviation, result);
        } else {
            for (int j = 0; j < K; ++j) {
                if (!noAverage[j])
                    result[j] = typicals.deviation(i + j, average[j], &deviation[j]);
            }
        }
        for (int j = 0; j < K; ++j) {
            if (!noAverage[j] && !result[j] && !put(i + j, typical[j], average[j], deviation[j])) {
                putBack();
                return 1;
            }
        }
    }
    putBack();
    for (; i < count; ++i) {
        if (i == count - 1)
            MarkResume(positions);
        double typical = 0;
        double average = 0;
        double deviation = 0;
        int noAverage = 1;
        if (!typicalAt(i, &typical, &average, &noAverage))
            return 1;
        if (!noAverage && typicals.deviation(i, average, &deviation) == 0
            && !put(i, typical, average, deviation))
            return 1;
    }
    m_processed = count;
    return 0;
}
